#pragma once
// Wrong way: the bottom layer reaching up to scene content.
#include "content/SceneCatalog.h"
#include "platform/Log.h"
