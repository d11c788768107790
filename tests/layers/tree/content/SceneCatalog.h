#pragma once
// Downward includes are fine.
#include <vector>
#include "core/Money.h"
#include "trading/AuctionManager.h"
