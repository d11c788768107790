#pragma once
#include "core/Money.h"
