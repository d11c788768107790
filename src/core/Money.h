#pragma once

#include <cstdint>

// Checked arithmetic for the player's balance (an unsigned 64-bit count) and the 32-bit prices and
// offers around it: nothing wraps into a huge or negative amount.
class Money {
  public:
    // balance + amount, held within [0, UINT64_MAX]; a negative amount subtracts.
    static uint64_t Add(uint64_t balance, int64_t amount);
    static uint64_t Add(uint64_t balance, uint64_t amount);
    // Takes price from balance only when it is covered; false leaves balance as it was.
    static bool TrySpend(uint64_t& balance, uint64_t price);
    static bool TrySpend(uint64_t& balance, int64_t price);
    // What lies above price (the spendable part above the next wreck's price); 0 when short.
    static uint64_t Above(uint64_t balance, uint64_t price);
    // balance − price as a signed amount (negative when short), held within the int64 range.
    static int64_t Difference(uint64_t balance, uint64_t price);

    // 32-bit price arithmetic held at the int32 limits.
    static int32_t AddInt32(int32_t a, int32_t b);
    static int32_t MulInt32(int32_t a, int32_t b);
    static int32_t ToInt32(int64_t value);
    static int32_t ToInt32(uint64_t value);
    static int64_t ToInt64(uint64_t value);
    // Nearest integer, halves to the even neighbour (850.5 → 850), held at the int32 limits; NaN
    // gives 0.
    static int32_t RoundToInt32(double value);
};
