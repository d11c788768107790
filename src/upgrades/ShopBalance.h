#pragma once

#include <cstdint>
#include <functional>

struct GameData;

// The spendable money of the hub the shop sits in: the hub's `Credi` (money above the next wreck's
// price), the money the shop's video pays, and the hub's refresh of its money texts. The hub hands
// the shop pointers to its own fields, so both always see the same amounts.
struct ShopBalance {
    uint64_t* credi = nullptr;
    const float* levelRewardMoney = nullptr;
    std::function<void()> refresh;  // CrediImport, then ImportInfo

    bool connected() const { return credi != nullptr; }
    // What the shop may spend: never more than the money above the next wreck's price. A player
    // short of that price has nothing to spend, whether the hub kept its Credi at 0 or let the
    // unsigned subtraction wrap into a huge number (a Credi above the money itself is such a wrap).
    uint64_t Spendable(const GameData& data) const;
    bool Covers(const GameData& data, uint64_t price) const { return Spendable(data) >= price; }
    // After the record's money changed by a purchase or a gain: Credi is again the money above the
    // next wreck's price, so a deficit shrinks by a gain instead of turning into spendable money.
    void Sync(const GameData& data);
    // The shop's video money for this car, as a whole amount.
    uint64_t RewardMoney() const;
    void Refresh() const;
};
