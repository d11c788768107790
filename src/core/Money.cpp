/*
 * Does saturating arithmetic: each sum, difference or narrowing is tested against the room left
 * before it is carried out. Signed overloads settle the sign and then use unsigned values, while
 * the 32-bit operations compute in 64 bits and narrow through ToInt32.
 */
#include "core/Money.h"

#include <cmath>
#include <limits>

namespace {
constexpr uint64_t kMaxU64 = std::numeric_limits<uint64_t>::max();
constexpr int64_t kMaxI64 = std::numeric_limits<int64_t>::max();
constexpr int32_t kMaxI32 = std::numeric_limits<int32_t>::max();
constexpr int32_t kMinI32 = std::numeric_limits<int32_t>::min();

// |v| of a negative int64 without overflowing at INT64_MIN.
uint64_t Magnitude(int64_t v) {
    // Adding 1 before negating keeps the value in range: -5 gives 4 + 1 = 5, and INT64_MIN gives
    // INT64_MAX, with the last 1 added unsigned.
    return static_cast<uint64_t>(-(v + 1)) + 1;
}
}  // namespace

uint64_t Money::Add(uint64_t balance, int64_t amount) {
    if (amount >= 0) return Add(balance, static_cast<uint64_t>(amount));
    uint64_t take = Magnitude(amount);
    // A balance of 100 with an amount of -150 ends at 0.
    return take >= balance ? 0 : balance - take;
}

uint64_t Money::Add(uint64_t balance, uint64_t amount) {
    // Compares with the remaining room, because the sum itself could already have wrapped.
    return amount > kMaxU64 - balance ? kMaxU64 : balance + amount;
}

bool Money::TrySpend(uint64_t& balance, uint64_t price) {
    if (price > balance) return false;
    balance -= price;
    return true;
}

bool Money::TrySpend(uint64_t& balance, int64_t price) {
    // A negative price would be a gain dressed as a purchase.
    if (price < 0) return false;
    return TrySpend(balance, static_cast<uint64_t>(price));
}

uint64_t Money::Above(uint64_t balance, uint64_t price) {
    return price >= balance ? 0 : balance - price;
}

int64_t Money::Difference(uint64_t balance, uint64_t price) {
    if (balance >= price) return ToInt64(balance - price);
    uint64_t shortBy = price - balance;
    // The larger value is always the one subtracted from. A shortfall beyond INT64_MAX becomes
    // INT64_MIN, written so that no literal overflows.
    return shortBy > static_cast<uint64_t>(kMaxI64) ? -kMaxI64 - 1 : -static_cast<int64_t>(shortBy);
}

int32_t Money::AddInt32(int32_t a, int32_t b) {
    return ToInt32(static_cast<int64_t>(a) + b);
}

int32_t Money::MulInt32(int32_t a, int32_t b) {
    // Widening one factor first makes the product 64-bit, which holds any product of two int32
    // values.
    return ToInt32(static_cast<int64_t>(a) * b);
}

int32_t Money::ToInt32(int64_t value) {
    if (value > kMaxI32) return kMaxI32;
    if (value < kMinI32) return kMinI32;
    return static_cast<int32_t>(value);
}

int32_t Money::ToInt32(uint64_t value) {
    return value > static_cast<uint64_t>(kMaxI32) ? kMaxI32 : static_cast<int32_t>(value);
}

int64_t Money::ToInt64(uint64_t value) {
    return value > static_cast<uint64_t>(kMaxI64) ? kMaxI64 : static_cast<int64_t>(value);
}

int32_t Money::RoundToInt32(double value) {
    if (std::isnan(value)) return 0;
    // The limits are tested before the cast, since casting an out-of-range double is undefined.
    if (value >= static_cast<double>(kMaxI32)) return kMaxI32;
    if (value <= static_cast<double>(kMinI32)) return kMinI32;
    return static_cast<int32_t>(std::nearbyint(value));
}
