/*
 * Checks the record of one car's parts: finding an entry by part type, and the trip through
 * PlayerPrefs that ModifiedDataStore makes under the record's saveName. The fixture gives each
 * test an empty in-memory store and an empty log, and the tests read both directly to see what
 * Save and Load did. Whole records are compared as JSON text, so a change in any written member
 * shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ModifiedData.h"
#include "core/ModifiedDataStore.h"
#include "platform/JsonRecord.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace {

using engine::Log;
using engine::PlayerPrefs;
using T = type_ModifiedData;

info_ModifiedData Part(T type, int selected, std::vector<bool> owned) {
    info_ModifiedData part;
    part.modifiedType = type;
    part.currentSelectID = selected;
    part.isActive = std::move(owned);
    return part;
}

// Log and PlayerPrefs are shared by the whole process, so the constructor resets them and the
// destructor closes the store and turns the echo back on for whatever test runs next.
class ModifiedDataTest : public ::testing::Test {
  protected:
    ModifiedDataTest() {
        Log::SetEcho(false);
        Log::Clear();
        PlayerPrefs::OpenInMemory();
    }
    ~ModifiedDataTest() override {
        PlayerPrefs::Close();
        Log::SetEcho(true);
    }

    // Builds a new stock record on each call, so it serves both as the starting value and as the
    // untouched value to compare with.
    static ModifiedData Record() { return ModifiedData::WithStockParts("Car1", {T::exhaust, T::wheel}); }
};

TEST_F(ModifiedDataTest, GetModifiedDataTakesTheLastEntryOfTheType) {
    ModifiedData record;
    record.modifiedDatas = {Part(T::hood, 1, {true, true}), Part(T::wheel, 2, {true, false, true}),
                            Part(T::hood, 4, {true, false, false, false, true})};
    // Two hood entries exist, at index 0 and 2, and the later one with variant 4 wins. The result
    // is a reference into the record: writing 0 through it changes index 2 and leaves index 0 at
    // 1.
    EXPECT_EQ(record.GetModifiedData(int(T::hood)).currentSelectID, 4);
    record.GetModifiedData(int(T::hood)).currentSelectID = 0;
    EXPECT_EQ(record.modifiedDatas[2].currentSelectID, 0);
    EXPECT_EQ(record.modifiedDatas[0].currentSelectID, 1);
}

TEST_F(ModifiedDataTest, AMissingTypeGivesAnEmptyEntryThatBelongsToNoRecord) {
    ModifiedData record = Record();
    info_ModifiedData& none = record.GetModifiedData(int(T::siren));
    EXPECT_EQ(none.modifiedType, T::none);
    EXPECT_EQ(none.currentSelectID, 0);
    EXPECT_TRUE(none.isActive.empty());
    // The entry handed out for a missing type can be written to, but the writes must not reach the
    // record's list or show up in the next lookup of that type.
    none.currentSelectID = 5;
    none.isActive = {true, true, true, true, true, true};
    EXPECT_EQ(record.GetModifiedData(int(T::siren)).currentSelectID, 0);
    EXPECT_EQ(record.modifiedDatas.size(), 2u);
    EXPECT_EQ(engine::JsonRecord::WriteText(record), engine::JsonRecord::WriteText(Record()));
}

TEST_F(ModifiedDataTest, TheSavedFormHasTheFourMembersAndReadsBack) {
    ModifiedData record = Record();
    record.price = 25000;
    record.isBuy = true;
    // Owning variant 3 has to go with fitting it: a record that fits a variant it does not own is
    // refused by Load.
    record.GetModifiedData(int(T::wheel)).isActive[3] = true;
    record.GetModifiedData(int(T::wheel)).currentSelectID = 3;
    ModifiedDataStore::Save(record);
    EXPECT_TRUE(Log::Contains(ModifiedDataStore::kSavedLine));
    // The exact text pins the member names, their order, and the numbers that stand for the part
    // types: 1 for exhaust and 8 for wheel.
    EXPECT_EQ(
        PlayerPrefs::GetString("Car1"),
        R"({"saveName":"Car1","price":25000,"isBuy":true,"modifiedDatas":[)"
        R"({"modifiedType":1,"currentSelectID":0,"isActive":[true,false,false,false,false,false,false]},)"
        R"({"modifiedType":8,"currentSelectID":3,"isActive":[true,false,false,true,false,false,false]}]})");
    // Starts from stock values, so price, isBuy and the wheel choice can only match if Load took
    // them from the stored text.
    ModifiedData loaded = Record();
    ModifiedDataStore::Load(loaded);
    EXPECT_EQ(engine::JsonRecord::WriteText(loaded), engine::JsonRecord::WriteText(record));
}

TEST_F(ModifiedDataTest, ANewRecordIsLoggedAndStoredWithItsDefaults) {
    ModifiedData record = Record();
    // With nothing stored under "Car1", Load leaves the record as it was, logs the fact once and
    // writes the defaults to the store.
    ModifiedDataStore::Load(record);
    EXPECT_EQ(Log::Count(ModifiedDataStore::kNoRecordLine), 1);
    EXPECT_EQ(PlayerPrefs::GetString("Car1"), engine::JsonRecord::WriteText(Record()));
}

// What a damaged or hostile stored record may hold; each is reported once, kept aside, and
// unlocks nothing.
TEST_F(ModifiedDataTest, ADamagedRecordIsReportedKeptAsideAndUnlocksNothing) {
    // Seven flags with only the first set: variants 0 to 6 exist and only 0 is owned. So 9 and -1
    // lie outside the list, while 4 lies inside it but is not owned.
    const std::string stock = R"("isActive":[true,false,false,false,false,false,false])";
    // Builds a list of 20001 flags. Variant 0 is fitted and owned, so the length is the only thing
    // wrong with it.
    std::string huge = R"({"modifiedDatas":[{"modifiedType":8,"currentSelectID":0,"isActive":[true)";
    for (int i = 0; i < 20000; ++i) huge += ",true";
    huge += "]}]}";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not JSON", "{\"saveName\":"},
        {"wrong type", R"({"price":"free","modifiedDatas":[]})"},
        {"fitted beyond the variants",
         R"({"modifiedDatas":[{"modifiedType":8,"currentSelectID":9,)" + stock + "}]}"},
        {"negative variant", R"({"modifiedDatas":[{"modifiedType":8,"currentSelectID":-1,)" + stock + "}]}"},
        {"fitted but not owned",
         R"({"modifiedDatas":[{"modifiedType":8,"currentSelectID":4,)" + stock + "}]}"},
        {"no such type", R"({"modifiedDatas":[{"modifiedType":42,"currentSelectID":0,)" + stock + "}]}"},
        {"huge isActive list", huge},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        PlayerPrefs::DeleteAll();
        Log::Clear();
        PlayerPrefs::SetString("Car1", text);
        ModifiedData record = Record();
        ModifiedDataStore::Load(record);
        EXPECT_EQ(engine::JsonRecord::WriteText(record), engine::JsonRecord::WriteText(Record()));
        // The refused text is kept unchanged under the car's key with the suffix added.
        EXPECT_EQ(PlayerPrefs::GetString(std::string("Car1") + ModifiedDataStore::kDamagedSuffix), text);
        // The stock record takes its place: the next reader of the car finds it in silence.
        ModifiedData again = Record();
        ModifiedDataStore::Load(again);
        int errors = 0;
        // The comparison adds 1 for an error line and 0 for any other, and the count covers both
        // loads.
        for (const engine::LogLine& line : Log::Lines()) errors += line.level == engine::LogLevel::Error;
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(engine::JsonRecord::WriteText(again), engine::JsonRecord::WriteText(Record()));
    }
}

// Save uses saveName as its key. If Load took over the name "data" from the text, the next Save
// would write this car under that key instead of "Car1".
TEST_F(ModifiedDataTest, TheStoredKeyNamesTheRecordWhateverItsTextSays) {
    PlayerPrefs::SetString("Car1", R"({"saveName":"data","isBuy":true})");
    ModifiedData record = Record();
    ModifiedDataStore::Load(record);
    EXPECT_TRUE(record.isBuy);
    EXPECT_EQ(record.saveName, "Car1");
}

}  // namespace
