/*
 * Table tests for Money's arithmetic, which stops at the limits of the result type where plain
 * integer arithmetic would wrap or overflow. Spending either takes the full price or leaves the
 * balance alone. The calls depend only on their arguments, so the cases can stand in any order.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/Money.h"

namespace {

constexpr uint64_t kMaxU64 = std::numeric_limits<uint64_t>::max();
constexpr int64_t kMaxI64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kMinI64 = std::numeric_limits<int64_t>::min();

TEST(MoneyTest, AddingNeverWrapsAround) {
    struct Case {
        uint64_t balance;
        int64_t amount;
        uint64_t expected;
    };
    // 100 - 101 stops at 0 and kMaxU64 - 5 + 10 stops at kMaxU64. kMinI64 is listed because its
    // negation does not fit in int64_t.
    for (Case c : {Case{100, 50, 150},
                   {100, -50, 50},
                   {100, -100, 0},
                   {100, -101, 0},
                   {0, kMinI64, 0},
                   {kMaxU64 - 5, 10, kMaxU64},
                   {kMaxU64, kMaxI64, kMaxU64},
                   {kMaxU64, -1, kMaxU64 - 1}}) {
        EXPECT_EQ(Money::Add(c.balance, c.amount), c.expected) << c.balance << " + " << c.amount;
    }
    // Here the amount is unsigned too; a plain sum of 1 and the maximum would wrap to 0.
    EXPECT_EQ(Money::Add(uint64_t{1}, kMaxU64), kMaxU64);
}

TEST(MoneyTest, SpendingIsRefusedWhenNotCovered) {
    struct Case {
        uint64_t balance;
        int64_t price;
        bool spent;
        uint64_t after;
    };
    // A price equal to the balance is covered and leaves 0. A price of -20 is refused, since
    // subtracting it would add money, while a price of 0 succeeds.
    for (Case c : {Case{1000, 850, true, 150},
                   {850, 850, true, 0},
                   {849, 850, false, 849},
                   {0, 1, false, 0},
                   {100, -20, false, 100},
                   {100, 0, true, 100}}) {
        // TrySpend changes the balance it is given, so it works on a copy and c.balance stays
        // right for the messages.
        uint64_t balance = c.balance;
        EXPECT_EQ(Money::TrySpend(balance, c.price), c.spent) << c.balance << " - " << c.price;
        EXPECT_EQ(balance, c.after) << c.balance << " - " << c.price;
    }
}

TEST(MoneyTest, TheSpendablePartAboveAPriceIsNeverHuge) {
    EXPECT_EQ(Money::Above(1000, 850), 150u);
    EXPECT_EQ(Money::Above(850, 850), 0u);
    // In unsigned arithmetic 200 - 850 would wrap to a huge number; Above gives 0, and Difference
    // gives the signed -650.
    EXPECT_EQ(Money::Above(200, 850), 0u);
    EXPECT_EQ(Money::Difference(200, 850), -650);
    EXPECT_EQ(Money::Difference(kMaxU64, 0), kMaxI64);
    EXPECT_EQ(Money::Difference(0, kMaxU64), kMinI64);
}

TEST(MoneyTest, ThirtyTwoBitArithmeticStopsAtTheLimits) {
    // The true product is 3,000,000,000, above the 32-bit limit of 2,147,483,647.
    EXPECT_EQ(Money::MulInt32(1'000'000'000, 3), INT32_MAX);
    EXPECT_EQ(Money::MulInt32(-1'000'000'000, 3), INT32_MIN);
    EXPECT_EQ(Money::MulInt32(5000, 3), 15000);
    EXPECT_EQ(Money::AddInt32(INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(Money::ToInt32(uint64_t{5'000'000'000}), INT32_MAX);
    EXPECT_EQ(Money::ToInt32(int64_t{-5'000'000'000}), INT32_MIN);
    EXPECT_EQ(Money::ToInt64(kMaxU64), kMaxI64);
}

TEST(MoneyTest, RoundingGoesToTheEvenNeighbourAndStaysInRange) {
    struct Case {
        double value;
        int32_t expected;
    };
    // Exact halves go to the even neighbour, so 850.5 goes down and 851.5 goes up. Values beyond
    // int32_t stop at its limits and NaN becomes 0, as a plain cast of either is undefined.
    for (Case c : {Case{850.5, 850},
                   {851.5, 852},
                   {-2.5, -2},
                   {2.4999, 2},
                   {3e10, INT32_MAX},
                   {-3e10, INT32_MIN},
                   {std::numeric_limits<double>::quiet_NaN(), 0},
                   {std::numeric_limits<double>::infinity(), INT32_MAX}}) {
        EXPECT_EQ(Money::RoundToInt32(c.value), c.expected) << c.value;
    }
}

}  // namespace
