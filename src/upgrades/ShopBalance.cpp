/*
 * Works out what the shop may spend by taking the lower of the hub's figure and the record's money
 * above the next wreck's price.
 */
#include "upgrades/ShopBalance.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GameData.h"
#include "core/Money.h"

namespace {

uint64_t AboveNextWreck(const GameData& data) {
    int32_t price = data.carInfo.carBuyPrice;
    return Money::Above(data.money, price < 0 ? 0 : static_cast<uint64_t>(price));
}

}  // namespace

uint64_t ShopBalance::Spendable(const GameData& data) const {
    uint64_t above = AboveNextWreck(data);
    if (!credi) return above;
    uint64_t hub = *credi > data.money ? 0 : *credi;
    return std::min(hub, above);
}

void ShopBalance::Sync(const GameData& data) {
    if (credi) *credi = AboveNextWreck(data);
}

uint64_t ShopBalance::RewardMoney() const {
    // The negated comparison also turns away NaN, which a plain <= 0 test would let through to the
    // cast.
    if (!levelRewardMoney || !(*levelRewardMoney > 0)) return 0;
    double amount = std::floor(static_cast<double>(*levelRewardMoney));
    if (amount >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<uint64_t>(amount);
}

void ShopBalance::Refresh() const {
    if (refresh) refresh();
}
