#pragma once
// The engine layer includes no game header.
#include "core/Money.h"
