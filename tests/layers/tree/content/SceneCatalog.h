#pragma once
// Downward includes are fine.
#include "core/Money.h"
#include "trading/AuctionManager.h"
#include <vector>
