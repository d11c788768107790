/*
 * Checks how the player's record travels between a GameData in memory and the JSON text kept in
 * the preferences. The tests save or plant a record, load it, and then look at the fields, the
 * stored text and the log. They cover a missing, partial or damaged record and the renumbering of
 * offer cars, which runs once per store and is guarded by a flag. Each test starts with an empty
 * in-memory store and a cleared log, so line counts and key checks concern that test alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/PrefKeys.h"
#include "platform/JsonRecord.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace {

using engine::Log;
using engine::PlayerPrefs;

class DataManagerTest : public ::testing::Test {
  protected:
    DataManagerTest() {
        Log::SetEcho(false);
        Log::Clear();
        PlayerPrefs::OpenInMemory();
    }
    ~DataManagerTest() override {
        PlayerPrefs::Close();
        Log::SetEcho(true);
    }
};

TEST_F(DataManagerTest, LoadingWithNoRecordLogsOnceAndStoresTheRecordInMemory) {
    GameData d;
    d.money = 420;
    DataManager::Load(d);
    EXPECT_EQ(Log::Count(DataManager::kNoRecordLine), 1);
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::data), engine::JsonRecord::WriteText(d));

    // The first load stored the record, so this one finds it. The count therefore stays at 1 and
    // the money comes back unchanged.
    DataManager::Load(d);
    EXPECT_EQ(Log::Count(DataManager::kNoRecordLine), 1);
    EXPECT_EQ(d.money, 420u);
}

TEST_F(DataManagerTest, LoadOverwritesUnsavedChangesWithTheStoredRecord) {
    GameData d;
    d.money = 1000;
    DataManager::Save(d);
    d.money = 5;
    d.level = 3;
    DataManager::Load(d);
    EXPECT_EQ(d.money, 1000u);
    // The level was still 0 when the record was saved, so the later 3 is lost along with the
    // changed money.
    EXPECT_EQ(d.level, 0);
}

TEST_F(DataManagerTest, ARecordMissingAKeyKeepsThatFieldsValue) {
    PlayerPrefs::SetString(PrefKeys::data, R"({"money": 3000, "level": 7})");
    GameData d;
    // Neither field is in the stored text. Their values differ from the defaults, so a load that
    // reset missing fields would show.
    d.selectLanguage = 2;
    d.currentCarID = 9;
    DataManager::Load(d);
    EXPECT_EQ(d.money, 3000u);
    EXPECT_EQ(d.level, 7);
    EXPECT_EQ(d.selectLanguage, 2);
    EXPECT_EQ(d.currentCarID, 9);
    EXPECT_EQ(Log::Count(DataManager::kNoRecordLine), 0);
}

// A damaged record must change nothing in memory, stay recoverable, and be replaced by the next save.
TEST_F(DataManagerTest, ADamagedRecordIsKeptAsideAndNothingOfItIsApplied) {
    const char* damaged[] = {
        "{\"money\": 10, \"level\": ",                       // cut short
        "not json at all",                                   //
        R"({"money": 50, "level": "seven"})",                // a text where a number belongs
        R"({"money": -5})",                                  // money cannot be negative
        R"({"carInfo": {"carID": 2, "offers": [1, "x"]}})",  // wrong type deep inside
        R"({"physicsPrice": [{"currentPrice": 1}]})",        // one tool instead of eight
        R"([1, 2, 3])",                                      // not an object
        R"({"currentCarID": -3})",                           // a garage slot that does not exist
        R"({"currentCarID": 201})",                          // 200 follows the sale of the last car
        R"({"level": -1})",                                  // no car could ever be bought
        R"({"carSoldInfo": [true, false]})",                 // fewer slots than the garage holds
        R"({"carInfo": {"carID": -1}})",                     // prices of a car that does not exist
        "",                                                  //
    };
    for (const char* text : damaged) {
        Log::Clear();
        // Clears the copy kept aside for the previous text, so the checks below can only see what
        // this round stored.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString(PrefKeys::data, text);
        GameData d;
        d.money = 777;
        d.level = 2;
        // The whole record is compared as text, which also catches a partial load. With money 50
        // and level \"seven\", the valid money must not slip in before the bad level is found.
        std::string before = engine::JsonRecord::WriteText(d);

        DataManager::Load(d);
        EXPECT_EQ(engine::JsonRecord::WriteText(d), before) << text;
        EXPECT_TRUE(PlayerPrefs::HasKey(PrefKeys::dataDamaged)) << text;
        EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::dataDamaged), text) << text;
        ASSERT_FALSE(Log::Lines().empty()) << text;
        EXPECT_EQ(Log::Lines().back().level, engine::LogLevel::Error) << text;
        // A damaged record must be reported as an error and not mistaken for a first run.
        EXPECT_EQ(Log::Count(DataManager::kNoRecordLine), 0) << text;

        // The values in memory survived the failed load, so saving them replaces the damaged text
        // with a readable record.
        DataManager::Save(d);
        GameData reread;
        ASSERT_TRUE(engine::JsonRecord::ReadText(PlayerPrefs::GetString(PrefKeys::data), reread)) << text;
        EXPECT_EQ(reread.money, 777u) << text;
    }
}

// The value has the wrong storage type rather than bad text. It is kept aside in its text form,
// \"5\", and the defaults in memory stay.
TEST_F(DataManagerTest, ARecordStoredAsAnIntegerIsKeptAsideToo) {
    PlayerPrefs::SetInt(PrefKeys::data, 5);
    GameData d;
    DataManager::Load(d);
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::dataDamaged), "5");
    EXPECT_EQ(d.money, 0u);
}

TEST_F(DataManagerTest, RenumberingGivesOwnedOfferCarsPlacesInIndexOrderOnce) {
    GameData d;
    d.offerCarInfo = {false, true, false, true, true, false};
    d.offerCarUnlockCounter = {9, 9, 9, 9, 9, 9};
    DataManager::Save(d);

    DataManager::RenumberOldSave(d);
    // Cars 1, 3 and 4 are owned and get places 0, 1 and 2 in that order. The others keep their 9,
    // so a place says nothing unless its car is owned.
    EXPECT_EQ(d.offerCarUnlockCounter, (std::vector<int32_t>{9, 0, 9, 1, 2, 9}));
    EXPECT_TRUE(PlayerPrefs::HasKey(PrefKeys::OldUserUnlockControl));
    GameData stored;
    // A fresh object is loaded to show that the new places were stored and not just changed in
    // memory.
    DataManager::Load(stored);
    EXPECT_EQ(stored.offerCarUnlockCounter, d.offerCarUnlockCounter);

    // The flag is set by now, so a second call changes nothing: car 0 keeps its 9 although it is
    // now owned. Without the flag it would get place 0 and push the others along.
    d.offerCarInfo[0] = true;
    DataManager::RenumberOldSave(d);
    EXPECT_EQ(d.offerCarUnlockCounter[0], 9);
}

// With no stored record there is nothing old to renumber. The flag is still set, so a record saved
// later is left alone, and the call itself must not create one.
TEST_F(DataManagerTest, RenumberingOnAFirstRunOnlySetsTheFlag) {
    GameData d;
    d.offerCarInfo[2] = true;
    DataManager::RenumberOldSave(d);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::OldUserUnlockControl), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::data));
    EXPECT_EQ(d.offerCarUnlockCounter[2], 0);
}

TEST_F(DataManagerTest, RenumberingAnOldRecordWithFewerPlacesThanCarsGrowsThePlaces) {
    GameData d;
    d.offerCarInfo = {true, false, true};
    d.offerCarUnlockCounter = {};
    DataManager::Save(d);
    DataManager::RenumberOldSave(d);
    // The empty list grows to three places filled with 0. Owned cars 0 and 2 then get 0 and 1,
    // while car 1 keeps the filler.
    EXPECT_EQ(d.offerCarUnlockCounter, (std::vector<int32_t>{0, 0, 1}));
}

}  // namespace
