/*
 * Pins the game's prices, offers and money texts to fixed numbers, so a change in a formula or in
 * rounding shows up at once. The price tests check the formula both directly by level and through
 * the chain of Sync calls that a running game makes. The converter tests cover grouping, suffixes,
 * rounding and the decimal separator, which is shared state that the fixture sets back to a point
 * before each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/CarInf.h"
#include "core/Economy.h"
#include "core/ValueConverter.h"
#include "core/ValueConverter2.h"

namespace {

TEST(EconomyTest, BasePricesOfTheFirstLevels) {
    EXPECT_EQ(Economy::GetCarPrice(0), 0.0f);
    EXPECT_EQ(Economy::GetCarPrice(1), 0.0f);
    EXPECT_EQ(Economy::GetCarPrice(-3), 0.0f);
    struct Case {
        int level;
        float price;
    };
    // The expected prices are written to two decimals, so the tolerance is just over half a cent.
    for (Case c : {Case{2, 1012.45f}, Case{3, 1228.22f}, Case{4, 1492.12f}, Case{5, 1800.64f}})
        EXPECT_NEAR(Economy::GetCarPrice(c.level), c.price, 0.006f) << "level " << c.level;
}

// The prices a player pays from a restart on, car by car.
TEST(EconomyTest, PriceSequenceFromARestart) {
    // A new CarInf is car 1 at 850. Each round prices the next car from the current one and moves
    // on to it, so five rounds end at car 6.
    CarInf car;
    std::vector<int> paid{car.carBuyPrice};
    for (int i = 0; i < 5; ++i) {
        car.Sync(Economy::CarPriceFormula(car.floatPrice, car.carID));
        paid.push_back(car.carBuyPrice);
        // Exact equality shows that the chain runs on the unrounded price. Car 5 costs 1800.64 and
        // is sold at 1801, but 1800.64 feeds the next step.
        EXPECT_EQ(car.floatPrice, Economy::GetCarPrice(car.carID)) << "car " << car.carID;
    }
    EXPECT_EQ(paid, (std::vector<int>{850, 1012, 1228, 1492, 1801, 2151}));
    EXPECT_EQ(car.LevelName, "Level 6");
}

TEST(EconomyTest, OffersOfTheFirstCars) {
    struct Case {
        int carID;
        std::vector<int32_t> offers;
    };
    // Offers start just above the price of the following car: those of car 1 begin at 1017 against
    // 1012 for car 2, and those of car 2 at 1233 against 1228 for car 3.
    for (const Case& c : {Case{0, {20, 51, 202}}, Case{1, {1017, 1023, 1056}}, Case{2, {1233, 1241, 1281}}}) {
        std::vector<int32_t> offers{0, 0, 0};
        EXPECT_EQ(Economy::OffersFormula(c.carID, offers), c.offers) << "car " << c.carID;
    }
}

TEST(EconomyTest, OffersGrowAShortListAndKeepLaterEntries) {
    std::vector<int32_t> none;
    EXPECT_EQ(Economy::OffersFormula(1, none), (std::vector<int32_t>{1017, 1023, 1056}));
    std::vector<int32_t> longer{0, 0, 0, 7};
    // Three entries are written; a fourth one already in the list stays as it was.
    EXPECT_EQ(Economy::OffersFormula(1, longer)[3], 7);
}

class ValueConverterTest : public ::testing::Test {
  protected:
    ValueConverterTest() { ValueConverter::SetDecimalSeparator('.'); }
};

// Below a million the digits are grouped by thousands. From there on the value is scaled to two
// decimals with a suffix, so 1234567 becomes 1.23M. The largest 64-bit value, about 18.45 times
// ten to the eighteenth, must still fit.
TEST_F(ValueConverterTest, MoneyTexts) {
    struct Case {
        uint64_t value;
        const char* text;
    };
    for (Case c :
         {Case{0, "0"}, Case{7, "7"}, Case{950, "950"}, Case{999, "999"}, Case{1000, "1.000"},
          Case{1017, "1.017"}, Case{123456, "123.456"}, Case{999999, "999.999"}, Case{1234567, "1.23M"},
          Case{123456789, "123.46M"}, Case{1000000000, "1.00B"}, Case{15000000000000, "15.00T"},
          Case{1000000000000000, "1.00Qa"}, Case{15000000000000000, "15.00Qa"},
          Case{1000000000000000000, "1.00Qi"}, Case{UINT64_MAX, "18.45Qi"}})
        EXPECT_EQ(ValueConverter::Convert(c.value), c.text) << c.value;
}

// 1125000 is 1.125 exactly in binary: the half goes to the even digit.
TEST_F(ValueConverterTest, ExactHalvesGoToTheEvenDigit) {
    EXPECT_EQ(ValueConverter::Convert(1125000), "1.12M");
    EXPECT_EQ(ValueConverter::Convert(1375000), "1.38M");
}

TEST_F(ValueConverterTest, DecimalSeparatorOfTheDevice) {
    ValueConverter::SetDecimalSeparator(',');
    EXPECT_EQ(ValueConverter::Convert(1017), "1,017");
    EXPECT_EQ(ValueConverter::Convert(1234567), "1,23M");
    // The separator was set through ValueConverter alone, and ValueConverter2 has to follow it.
    EXPECT_EQ(ValueConverter2::Convert(1234567), "1,23M");
}

TEST(ValueConverterDigitsTest, Digits) {
    // Zero counts as having no digits, unlike its one-character text.
    EXPECT_EQ(ValueConverter::GetNumberOfDigits(0), 0u);
    EXPECT_EQ(ValueConverter::GetNumberOfDigits(9), 1u);
    EXPECT_EQ(ValueConverter::GetNumberOfDigits(10), 2u);
    EXPECT_EQ(ValueConverter::GetNumberOfDigits(UINT64_MAX), 20u);
    EXPECT_EQ(ValueConverter2::GetNumberOfDigits(1000), 4u);
}

}  // namespace
