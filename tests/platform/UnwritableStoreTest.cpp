#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "FaultyDisk.h"
#include "TempFolder.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/PrefsStore.h"
#include "platform/PrefsTool.h"

namespace {

using engine::PrefsOpenReport;
using engine::PrefsStore;
using testing_support::FaultyDisk;
using testing_support::ReadFile;
using testing_support::TempFolder;
namespace fs = std::filesystem;

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

int LinesSaying(const std::string& words) {
    int n = 0;
    for (const engine::LogLine& line : engine::Log::Lines()) n += line.text.find(words) != std::string::npos;
    return n;
}

// A store a game wrote and left as it is after a clean stop.
void WriteSoundStore(const std::string& path) {
    auto store = PrefsStore::Open(path);
    store->SetInt("level", 7);
    store->SetString("data", R"({"money":1250})");
}

// A sound store that cannot be written is the player's progress, not damage: it is never moved
// aside nor emptied, the game plays on with what it holds, and one line says nothing is saved.
TEST(UnwritableStoreTest, ASoundStoreThatCannotBeWrittenIsReadAndLeftAsItIs) {
    const struct {
        const char* name;
        FaultyDisk::Fault fault;
    } cases[] = {
        {"full disk", FaultyDisk::Fault::Full},
        {"read-only media", FaultyDisk::Fault::ReadOnlyMedia},
        {"write-protected file", FaultyDisk::Fault::WriteProtectedFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const std::string path = dir.File("prefs.sqlite");
        WriteSoundStore(path);
        const std::string bytes = ReadFile(path);
        engine::Log::Clear();
        {
            FaultyDisk disk(c.fault);
            PrefsOpenReport report;
            auto store = PrefsStore::Open(path, &report);
            EXPECT_EQ(report.outcome, PrefsOpenReport::Outcome::ReadOnly) << report.message;
            EXPECT_TRUE(report.keptAs.empty());
            EXPECT_EQ(report.message.find('\n'), std::string::npos) << "one line";
            EXPECT_NE(report.message.find(path), std::string::npos) << report.message;
            EXPECT_NE(report.message.find("progress is not being saved"), std::string::npos)
                << report.message;
            EXPECT_TRUE(engine::Log::Contains(report.message));
            EXPECT_EQ(store->GetInt("level"), 7);
            EXPECT_EQ(store->GetString("data"), R"({"money":1250})");
            EXPECT_FALSE(store->Saving());
            EXPECT_EQ(store->NotSavingLine(), report.message);
            // Play goes on in memory.
            store->SetInt("level", 8);
            EXPECT_EQ(store->GetInt("level"), 8);
        }
        for (const std::string& name : FilesIn(dir.Path()))
            EXPECT_EQ(name.find("damaged"), std::string::npos) << "nothing is moved aside: " << name;
        EXPECT_TRUE(fs::exists(path));
        EXPECT_TRUE(ReadFile(path) == bytes) << "the file is as it was";
        PrefsOpenReport later;
        auto store = PrefsStore::Open(path, &later);
        EXPECT_TRUE(later.ok()) << later.message;
        EXPECT_EQ(store->GetInt("level"), 7);
        EXPECT_TRUE(store->Saving());
    }
}

// A disk that fills during play: each write that fails keeps the value in memory, the store says
// it is not saving until every such key reached the file, and once space is free again the next
// write of the key stores it.
TEST(UnwritableStoreTest, ADiskThatFillsDuringPlaySaysSoAndSavesAgainOnceFreed) {
    TempFolder dir;
    const std::string path = dir.File("prefs.sqlite");
    WriteSoundStore(path);
    FaultyDisk disk(FaultyDisk::Fault::None);
    {
        auto store = PrefsStore::Open(path);
        ASSERT_TRUE(store->Saving());
        disk.Set(FaultyDisk::Fault::Full);
        engine::Log::Clear();
        EXPECT_FALSE(store->SetString("data", R"({"money":2000})"));
        EXPECT_FALSE(store->Saving());
        EXPECT_NE(store->NotSavingLine().find("progress is not being saved"), std::string::npos);
        EXPECT_EQ(LinesSaying("progress is not being saved"), 1);
        EXPECT_EQ(store->GetString("data"), R"({"money":2000})");
        EXPECT_FALSE(store->SetInt("level", 8));
        EXPECT_EQ(LinesSaying("progress is not being saved"), 1) << "said once per run of failures";

        disk.Set(FaultyDisk::Fault::None);
        EXPECT_TRUE(store->SetInt("level", 8));
        EXPECT_FALSE(store->Saving()) << "the record is still not in the file";
        EXPECT_TRUE(store->SetString("data", R"({"money":2000})")) << "the same value is written again";
        EXPECT_TRUE(store->Saving());
        EXPECT_EQ(store->NotSavingLine(), "");
    }
    auto store = PrefsStore::Open(path);
    EXPECT_EQ(store->GetString("data"), R"({"money":2000})");
    EXPECT_EQ(store->GetInt("level"), 8);
}

// The real SQLite limit, without the simulated disk: a store that reaches its largest size fails
// its writes the same way.
TEST(UnwritableStoreTest, AStoreAtItsSizeLimitIsNotSavingUntilItHasRoom) {
    TempFolder dir;
    auto store = PrefsStore::Open(dir.File("prefs.sqlite"));
    std::string pages = store->Database()->PragmaValue("page_count");
    ASSERT_TRUE(store->Database()->Exec("PRAGMA max_page_count = " + pages));
    EXPECT_FALSE(store->SetString("data", std::string(20000, 'x')));
    EXPECT_FALSE(store->Saving());
    ASSERT_TRUE(store->Database()->Exec("PRAGMA max_page_count = 100000"));
    EXPECT_TRUE(store->SetString("data", std::string(20000, 'x')));
    EXPECT_TRUE(store->Saving());
}

// A store nothing can be read from either still lets the run play, saying nothing is kept.
TEST(UnwritableStoreTest, ANewStoreOnReadOnlyMediaIsInMemoryAndSaysSo) {
    TempFolder dir;
    FaultyDisk disk(FaultyDisk::Fault::ReadOnlyMedia);
    PrefsOpenReport report;
    auto store = PrefsStore::Open(dir.File("prefs.sqlite"), &report);
    EXPECT_EQ(report.outcome, PrefsOpenReport::Outcome::InMemory) << report.message;
    EXPECT_FALSE(store->Saving());
    EXPECT_FALSE(store->NotSavingLine().empty());
    EXPECT_TRUE(FilesIn(dir.Path()).empty());
}

// The prefs tool must not report a change it could not store.
TEST(UnwritableStoreTest, ThePrefsToolFailsAChangeItCannotStore) {
    TempFolder dir;
    WriteSoundStore(dir.File(engine::PlayerPrefs::kFileName));
    FaultyDisk disk(FaultyDisk::Fault::Full);
    for (std::vector<std::string> args :
         std::vector<std::vector<std::string>>{{"set", "level", "9"}, {"delete", "level"}, {"clear"}}) {
        SCOPED_TRACE(args[0]);
        std::ostringstream out, err;
        EXPECT_EQ(engine::PrefsTool::Run(args, dir.Path(), out, err), 1);
    }
    std::ostringstream out, err;
    EXPECT_EQ(engine::PrefsTool::Run({"get", "level"}, dir.Path(), out, err), 0);
    EXPECT_EQ(out.str(), "7\n");
}

}  // namespace
