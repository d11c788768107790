/*
 * Checks, on real files in throwaway folders, that preferences survive closing, killing and file
 * damage, and that the data folder is chosen, created and locked as expected. The store tests
 * write through one PrefsStore, destroy it at the end of a block, and read through a second one,
 * so a value must have passed through the file. Damage tests spoil the bytes between those two
 * steps and hand the outcome to a shared checker. PlayerPrefs, the folder lock and the log are
 * process-wide state, so tests using them clear or release it themselves. The command-line tool
 * runs in-process and is judged by its exit code and streams.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/PrefsStore.h"
#include "platform/PrefsTool.h"
#include "platform/SqliteDatabase.h"

namespace {

using engine::PlayerPrefs;
using engine::PrefsOpenReport;
using engine::PrefsStore;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;
namespace fs = std::filesystem;

// A read with a default must not create the key: HasKey is still false after GetInt handed back 7.
TEST(PrefsTest, MissingKeysReadAsDefaults) {
    auto store = PrefsStore::OpenInMemory();
    EXPECT_EQ(store->GetInt("sound"), 0);
    EXPECT_EQ(store->GetInt("sound", 7), 7);
    EXPECT_EQ(store->GetString("data"), "");
    EXPECT_EQ(store->GetString("data", "none"), "none");
    EXPECT_FALSE(store->HasKey("sound"));
}

TEST(PrefsTest, SetHasDeleteAndDeleteAll) {
    auto store = PrefsStore::OpenInMemory();
    store->SetInt("sound", 1);
    store->SetInt("expertiseAB", 0);  // presence is what counts for some flags
    store->SetString("data", "{\"money\":5}");
    EXPECT_EQ(store->GetInt("sound"), 1);
    EXPECT_TRUE(store->HasKey("expertiseAB"));
    EXPECT_EQ(store->GetString("data"), "{\"money\":5}");

    store->DeleteKey("sound");
    EXPECT_FALSE(store->HasKey("sound"));
    EXPECT_EQ(store->GetInt("sound"), 0);
    // Deleting an absent key has to be harmless; there is nothing to assert beyond getting past
    // it.
    store->DeleteKey("never-there");

    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("expertiseAB"));
    EXPECT_FALSE(store->HasKey("data"));
    EXPECT_TRUE(store->Entries().empty());
}

// Setting replaces both value and kind, and reads never convert. The text "5" reads as int 0
// rather than 5, and once the int 5 is stored a string read falls back to "dflt".
TEST(PrefsTest, AKeyHoldsOneKindAtATime) {
    auto store = PrefsStore::OpenInMemory();
    store->SetString("k", "5");
    EXPECT_EQ(store->GetInt("k"), 0);
    EXPECT_EQ(store->GetString("k"), "5");
    store->SetInt("k", 5);
    EXPECT_EQ(store->GetInt("k"), 5);
    EXPECT_EQ(store->GetString("k", "dflt"), "dflt");
}

TEST(PrefsTest, ValuesSurviveClosingAndReopening) {
    TempFolder dir;
    std::string path = dir.File("prefs.sqlite");
    // The money value is 2^64 - 1, too large for a signed 64-bit integer, so the save comes back
    // equal only if it is kept as plain text.
    const std::string save = R"({"carInfo":{"LevelName":"Level 3"},"money":18446744073709551615})";
    {
        PrefsOpenReport report;
        auto store = PrefsStore::Open(path, &report);
        ASSERT_TRUE(report.ok()) << report.message;
        EXPECT_TRUE(store->Persistent());
        store->SetInt("sound", 1);
        // The lowest int is written as a subtraction because 2147483648 does not fit in an int, so
        // negating that literal would give a wider type.
        store->SetInt("negative", -2147483647 - 1);
        store->SetInt("max", 2147483647);
        store->SetString("data", save);
        store->SetString("empty", "");
        store->SetString("unicode", "Kayit bulunamadi yeni kayıt oluşturuluyor..");
        store->SetInt("deleted", 3);
        store->DeleteKey("deleted");
    }
    PrefsOpenReport report;
    auto store = PrefsStore::Open(path, &report);
    ASSERT_TRUE(report.ok()) << report.message;
    EXPECT_EQ(store->GetInt("sound"), 1);
    EXPECT_EQ(store->GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(store->GetInt("max"), 2147483647);
    EXPECT_EQ(store->GetString("data"), save);
    EXPECT_TRUE(store->HasKey("empty"));
    // An empty string is a stored value, not a missing one, so the default "x" must not come back.
    EXPECT_EQ(store->GetString("empty", "x"), "");
    EXPECT_EQ(store->GetString("unicode"), "Kayit bulunamadi yeni kayıt oluşturuluyor..");
    EXPECT_FALSE(store->HasKey("deleted"));
    // Six keys remain: sound, negative, max, data, empty and unicode. A seventh would mean the
    // deleted key came back from the file.
    EXPECT_EQ(store->Entries().size(), 6u);
}

TEST(PrefsTest, DeleteAllIsDurableToo) {
    TempFolder dir;
    std::string path = dir.File("prefs.sqlite");
    {
        auto store = PrefsStore::Open(path);
        store->SetInt("GameLoop", 1);
        store->SetString("data", "{}");
        store->DeleteAll();
        store->SetInt("GameLoop", 1);  // the restart after the last level sets it again
    }
    auto store = PrefsStore::Open(path);
    EXPECT_EQ(store->Entries().size(), 1u);
    EXPECT_EQ(store->GetInt("GameLoop"), 1);
}

// The child sets a value and tells the parent at once; the parent kills it with SIGKILL (no
// destructors, no close, no checkpoint) and opens the file itself. This shows that a set is
// committed to the file before it returns; surviving a power cut as well is synchronous=FULL's
// fsync of the journal on every commit, which a test cannot show.
TEST(PrefsTest, AStoreKilledRightAfterASetKeepsTheValue) {
    // All ten rounds share one file, so from the second on the store opens what a killed process
    // left behind. The value changes with the round, so a lost set shows up as the previous
    // number.
    TempFolder dir;
    std::string path = dir.File("prefs.sqlite");
    for (int round = 0; round < 10; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            auto store = PrefsStore::Open(path);
            store->SetInt("round", round);
            store->SetString("data", "save " + std::to_string(round));
            char done = 1;
            // _exit leaves without running the parent's inherited test cleanup. The parent then
            // reads end-of-file instead of a byte and fails its read check.
            if (write(pipeFds[1], &done, 1) != 1) _exit(3);
            // The store must stay open until the kill; returning from here would run its
            // destructor and close the file normally. The loop is needed because pause returns
            // after a handled signal.
            for (;;) pause();
        }
        // With the parent's copy of the write end closed, a child that dies early gives
        // end-of-file at once rather than a wait for the full ten seconds.
        close(pipeFds[1]);
        pollfd ready{pipeFds[0], POLLIN, 0};
        if (poll(&ready, 1, 10000) != 1) {  // never hang the suite on a stuck child
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            FAIL() << "the child did not report its set";
        }
        char done = 0;
        ASSERT_EQ(read(pipeFds[0], &done, 1), 1);
        close(pipeFds[0]);
        kill(child, SIGKILL);
        int status = 0;
        // Reaping the child before opening the file makes sure the process, and with it its open
        // files and locks, is gone.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        PrefsOpenReport report;
        auto store = PrefsStore::Open(path, &report);
        ASSERT_TRUE(report.ok()) << report.message;
        // The default is -1 because round 0 stores 0, which a missing key would otherwise match.
        EXPECT_EQ(store->GetInt("round", -1), round);
        EXPECT_EQ(store->GetString("data"), "save " + std::to_string(round));
    }
}

// Enough rows for several pages, in one transaction to keep the test quick.
void FillWithManyKeys(PrefsStore& store) {
    // The sets below join this transaction because they go through the same connection. The values
    // alone take 2000 * 60 = 120000 bytes, about 29 pages of 4096. A failed ASSERT here leaves
    // only this helper, not the calling test.
    ASSERT_TRUE(store.Database()->Exec("BEGIN"));
    for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(60, 'v'));
    ASSERT_TRUE(store.Database()->Exec("COMMIT"));
}

// Expects the path to hold a fresh, empty, file-backed store, and the old bytes to sit unchanged
// under the name given in keptAs. damagedBytes must be read or built before the store is opened,
// since opening moves the file.
void ExpectReportedAndKeptAside(const std::string& path, const std::string& damagedBytes,
                                const PrefsOpenReport& report, PrefsStore& store) {
    EXPECT_EQ(report.outcome, PrefsOpenReport::Outcome::Recovered) << report.message;
    EXPECT_EQ(report.message.find('\n'), std::string::npos) << "one line";
    EXPECT_NE(report.message.find(path), std::string::npos) << report.message;
    EXPECT_NE(report.message.find(report.keptAs), std::string::npos) << report.message;
    EXPECT_TRUE(engine::Log::Contains(report.message));
    // An empty name would be found in any message, so the search above proves something only
    // together with this check.
    ASSERT_FALSE(report.keptAs.empty());
    // Compared inside EXPECT_TRUE so that a mismatch does not print whole binary files.
    EXPECT_TRUE(ReadFile(report.keptAs) == damagedBytes) << "the damaged file is kept as it was";
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_TRUE(store.Persistent());
}

TEST(PrefsTest, AFileThatIsNotADatabaseIsReportedAndKeptAside) {
    TempFolder dir;
    std::string path = dir.File("prefs.sqlite");
    std::string garbage = "this is no database, just some text that was written over the preferences file\n";
    garbage += std::string(5000, 'x');
    WriteFile(path, garbage);

    PrefsOpenReport report;
    auto store = PrefsStore::Open(path, &report);
    ExpectReportedAndKeptAside(path, garbage, report, *store);
    EXPECT_NE(report.message.find("not a database"), std::string::npos) << report.message;

    // The new file works and keeps values; the damaged one stays where it was put.
    store->SetInt("sound", 1);
    // The first store is destroyed before the next Open; a plain assignment would open the second
    // connection while the old one was still alive.
    store.reset();
    PrefsOpenReport again;
    store = PrefsStore::Open(path, &again);
    // Recovery happens once: the replacement file opens as an ordinary store.
    EXPECT_TRUE(again.ok()) << again.message;
    EXPECT_EQ(store->GetInt("sound"), 1);
    EXPECT_TRUE(fs::exists(report.keptAs));
}

TEST(PrefsTest, ADatabaseWithDamagedPagesIsReportedAndKeptAside) {
    TempFolder dir;
    std::string path = dir.File("prefs.sqlite");
    {
        auto store = PrefsStore::Open(path);
        FillWithManyKeys(*store);
    }
    std::string bytes = ReadFile(path);
    // Also keeps the loop below in range, as it writes up to byte 12287 and this guarantees more
    // than 16384.
    ASSERT_GT(bytes.size(), 4u * 4096);
    // Overwrites the third 4096-byte block and leaves the file header alone, so the file still
    // looks like a database from its start and the damage has to be found further in.
    for (size_t i = 2 * 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
    WriteFile(path, bytes);

    PrefsOpenReport report;
    auto store = PrefsStore::Open(path, &report);
    ExpectReportedAndKeptAside(path, bytes, report, *store);
}

TEST(PrefsTest, ATruncatedDatabaseIsReportedAndKeptAside) {
    TempFolder dir;
    std::string path = dir.File("prefs.sqlite");
    {
        auto store = PrefsStore::Open(path);
        FillWithManyKeys(*store);
    }
    std::string bytes = ReadFile(path);
    // The header survives in the first half but still describes the full-size database, so the
    // file is shorter than it claims.
    bytes.resize(bytes.size() / 2);
    WriteFile(path, bytes);

    PrefsOpenReport report;
    auto store = PrefsStore::Open(path, &report);
    ExpectReportedAndKeptAside(path, bytes, report, *store);
}

TEST(PrefsTest, AFileFromANewerSchemaIsKeptAsideNotOverwritten) {
    TempFolder dir;
    std::string path = dir.File("prefs.sqlite");
    {
        // Opened below the store's level so the test can set the version number itself. The block
        // closes the connection before the bytes are read.
        auto db = engine::SqliteDatabase::Open(path, nullptr);
        ASSERT_TRUE(
            db->Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('a', 1);"
                     "PRAGMA user_version = 9;"));
    }
    std::string bytes = ReadFile(path);
    PrefsOpenReport report;
    auto store = PrefsStore::Open(path, &report);
    // The byte comparison also shows that opening wrote nothing to the newer file before setting
    // it aside.
    ExpectReportedAndKeptAside(path, bytes, report, *store);
    EXPECT_NE(report.message.find("newer version"), std::string::npos) << report.message;
}

TEST(PrefsTest, AFolderInThePlaceOfTheFileIsMovedAside) {
    TempFolder dir;
    std::string path = dir.File("prefs.sqlite");
    // The inner folder shows that the contents move along. The shared checker compares file bytes,
    // so it cannot be used for a folder.
    fs::create_directories(path + "/inside");
    PrefsOpenReport report;
    auto store = PrefsStore::Open(path, &report);
    EXPECT_EQ(report.outcome, PrefsOpenReport::Outcome::Recovered) << report.message;
    EXPECT_TRUE(fs::is_directory(report.keptAs + "/inside"));
    store->SetInt("a", 1);
    EXPECT_TRUE(fs::is_regular_file(path));
}

TEST(PrefsTest, AnUncreatableFileGivesAnInMemoryStoreAndOneLine) {
    TempFolder dir;
    // The missing parent folders are not created by the store, unlike DataFolder, which creates
    // its path. The set below still works but lasts only as long as the store.
    std::string path = dir.File("no/such/folder/prefs.sqlite");
    PrefsOpenReport report;
    auto store = PrefsStore::Open(path, &report);
    EXPECT_EQ(report.outcome, PrefsOpenReport::Outcome::InMemory);
    EXPECT_EQ(report.message.find('\n'), std::string::npos);
    EXPECT_NE(report.message.find(path), std::string::npos);
    EXPECT_FALSE(store->Persistent());
    store->SetInt("a", 4);
    EXPECT_EQ(store->GetInt("a"), 4);
}

TEST(PrefsTest, PlayerPrefsWorksBeforeAnyFileIsOpened) {
    // Drops whatever store an earlier test left open, so the first read starts from nothing.
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt("sound"), 0);
    PlayerPrefs::SetInt("sound", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("sound"), 1);
    EXPECT_FALSE(PlayerPrefs::Store().Persistent());
    PlayerPrefs::Close();
    // Close discards the in-memory store, and the next call starts with a new empty one.
    EXPECT_FALSE(PlayerPrefs::HasKey("sound"));
}

TEST(PrefsTest, PlayerPrefsOpenedOnAFileKeepsValues) {
    TempFolder dir;
    std::string path = dir.File(PlayerPrefs::kFileName);
    ASSERT_TRUE(PlayerPrefs::Open(path).ok());
    PlayerPrefs::SetInt("haptic", 1);
    PlayerPrefs::SetString("data", "{}");
    PlayerPrefs::Save();
    ASSERT_TRUE(PlayerPrefs::Open(path).ok());  // reopening the same file closes the old connection first
    EXPECT_EQ(PlayerPrefs::GetInt("haptic"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("data"), "{}");
    PlayerPrefs::DeleteAll();
    // Closed before the temporary folder goes away, and so that the last line reads the file
    // through a connection of its own.
    PlayerPrefs::Close();
    EXPECT_TRUE(PrefsStore::Open(path)->Entries().empty());
}

// ---- data folder ----

class EnvGuard {
  public:
    // The value is copied because a later setenv may invalidate the pointer from getenv. The name
    // is kept as a pointer only, so it must outlive the guard; a literal does.
    explicit EnvGuard(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
    }
    ~EnvGuard() {
        // An empty old_ is taken to mean the variable was not set. Being in the destructor, the
        // restore also runs when a failed ASSERT leaves the test early.
        if (old_.empty())
            unsetenv(name_);
        else
            setenv(name_, old_.c_str(), 1);
    }

  private:
    const char* name_;
    std::string old_;
};

// Two games on one data folder would save over each other's record: the second is refused while
// the first holds the folder, and may start once it is gone.
TEST(DataFolderLockTest, AFolderHeldByAnotherGameIsRefusedUntilItIsFree) {
    TempFolder dir;
    const std::string lockFile = dir.File(engine::DataFolderLock::kFileName);
    int other = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0644);  // another process's hold
    ASSERT_GE(other, 0);
    // flock belongs to the open file, not the process, so this separate descriptor conflicts with
    // Acquire just as a second process would. LOCK_NB makes a refused lock fail at once instead of
    // hanging.
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    std::string error;
    EXPECT_FALSE(engine::DataFolderLock::Acquire(dir.Path(), &error));
    EXPECT_EQ(error, "another Scrapyard is playing with the data folder " + dir.Path() + "; close it first");
    ::close(other);
    EXPECT_TRUE(engine::DataFolderLock::Acquire(dir.Path(), &error)) << error;
    // Opened without O_CREAT, since the file exists by now. The same descriptor is refused first
    // and succeeds after Release, so only the hold has changed between the two tries.
    int late = ::open(lockFile.c_str(), O_RDWR);
    EXPECT_NE(::flock(late, LOCK_EX | LOCK_NB), 0) << "the game's hold keeps others out";
    engine::DataFolderLock::Release();
    EXPECT_EQ(::flock(late, LOCK_EX | LOCK_NB), 0) << "released";
    ::close(late);
}

TEST(DataFolderTest, TheOptionWinsAndIsCreated) {
    TempFolder dir;
    std::string error;
    // None of the three nested levels exists beforehand; all are created, and the result is
    // remembered for CurrentDataFolder.
    std::string folder = engine::DataFolder(dir.File("a/b/data"), &error);
    EXPECT_EQ(folder, dir.File("a/b/data")) << error;
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(engine::CurrentDataFolder(), folder);
}

TEST(DataFolderTest, XdgDataHomeThenHome) {
    TempFolder dir;
    // The guards must exist before the setenv calls, or they would save the test's own values.
    EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
    setenv("XDG_DATA_HOME", dir.File("xdg").c_str(), 1);
    setenv("HOME", dir.File("home").c_str(), 1);
    EXPECT_EQ(engine::DataFolder(""), dir.File("xdg/scrapyard"));
    // A relative path counts as if the variable were unset, so the result falls back to
    // .local/share under HOME, the same as after unsetenv below.
    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    EXPECT_EQ(engine::DataFolder(""), dir.File("home/.local/share/scrapyard"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(engine::DataFolder(""), dir.File("home/.local/share/scrapyard"));
}

TEST(DataFolderTest, AFileInTheWayIsAnError) {
    TempFolder dir;
    // A regular file cannot contain a folder, so creating blocker/data must fail. Failure is an
    // empty return value plus an error text naming the path.
    WriteFile(dir.File("blocker"), "x");
    std::string error;
    EXPECT_EQ(engine::DataFolder(dir.File("blocker/data"), &error), "");
    EXPECT_NE(error.find("blocker"), std::string::npos);
}

// ---- scrapyard prefs ----

struct ToolRun {
    int code;
    std::string out, err;
};

ToolRun RunTool(const std::vector<std::string>& args, const std::string& dataDir) {
    std::ostringstream out, err;
    int code = engine::PrefsTool::Run(args, dataDir, out, err);
    return {code, out.str(), err.str()};
}

TEST(PrefsToolTest, SetGetDumpClear) {
    TempFolder dir;
    EXPECT_EQ(RunTool({"set", "sound", "1"}, dir.Path()).code, 0);
    EXPECT_EQ(RunTool({"set", "data", "{\"money\":5}"}, dir.Path()).code, 0);
    // A value that reads as a whole number is stored as an int, other text as a string; --string
    // keeps 42 as text.
    EXPECT_EQ(RunTool({"set", "--string", "name", "42"}, dir.Path()).code, 0);
    EXPECT_EQ(RunTool({"set", "neg", "-3"}, dir.Path()).code, 0);

    EXPECT_EQ(RunTool({"get", "sound"}, dir.Path()).out, "1\n");
    EXPECT_EQ(RunTool({"get", "data"}, dir.Path()).out, "{\"money\":5}\n");
    EXPECT_EQ(RunTool({"get", "neg"}, dir.Path()).out, "-3\n");

    // The store itself sees the kinds the tool chose.
    {
        auto store = PrefsStore::Open(dir.File(PlayerPrefs::kFileName));
        EXPECT_EQ(store->GetInt("sound"), 1);
        EXPECT_EQ(store->GetString("name"), "42");
        // Getting the default -1 back shows that name holds no int.
        EXPECT_EQ(store->GetInt("name", -1), -1);
    }

    ToolRun dump = RunTool({"dump"}, dir.Path());
    EXPECT_EQ(dump.code, 0);
    auto json = nlohmann::ordered_json::parse(dump.out);
    // ordered_json compares key order too, so the dump must be sorted by key: the keys were set as
    // sound, data, name, neg but come out as data, name, neg, sound. The save stays an escaped
    // string and is not unfolded into an object.
    EXPECT_EQ(json,
              nlohmann::ordered_json::parse(R"({"data":"{\"money\":5}","name":"42","neg":-3,"sound":1})"));

    EXPECT_EQ(RunTool({"delete", "neg"}, dir.Path()).code, 0);
    EXPECT_EQ(RunTool({"clear"}, dir.Path()).code, 0);
    EXPECT_EQ(RunTool({"dump"}, dir.Path()).out, "{}\n");
}

// Exit code 1 means the key does not exist, 2 means the command line was wrong. The complaint goes
// to the error stream, so a script reading the output gets nothing.
TEST(PrefsToolTest, UnknownKeyAndBadUsage) {
    TempFolder dir;
    ToolRun missing = RunTool({"get", "nothing"}, dir.Path());
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("nothing"), std::string::npos);
    EXPECT_EQ(RunTool({"delete", "nothing"}, dir.Path()).code, 1);
    EXPECT_EQ(RunTool({}, dir.Path()).code, 2);
    EXPECT_EQ(RunTool({"frobnicate"}, dir.Path()).code, 2);
    EXPECT_EQ(RunTool({"set", "onlykey"}, dir.Path()).code, 2);
    EXPECT_EQ(RunTool({"get"}, dir.Path()).code, 2);
}

TEST(PrefsToolTest, ADamagedFileIsReportedAndTheToolGoesOn) {
    TempFolder dir;
    WriteFile(dir.File(PlayerPrefs::kFileName),
              "garbage garbage garbage garbage garbage garbage garbage garbage");
    // The log is shared by the whole process, so lines from earlier tests would spoil the exact
    // count below.
    engine::Log::Clear();
    ToolRun dump = RunTool({"dump"}, dir.Path());
    EXPECT_EQ(dump.code, 0);
    EXPECT_EQ(dump.out, "{}\n");
    // An ASSERT, because the next line indexes the first entry.
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_EQ(engine::Log::Lines()[0].level, engine::LogLevel::Error);
    int kept = 0;
    // rfind with position 0 can match only at the start, so this counts names with that prefix.
    // The new prefs.sqlite is not counted.
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        kept += entry.path().filename().string().rfind("prefs.sqlite.damaged-", 0) == 0;
    EXPECT_EQ(kept, 1);
}

}  // namespace
