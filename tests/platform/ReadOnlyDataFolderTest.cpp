#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "TempFolder.h"
#include "platform/PrefsStore.h"

namespace {

using testing_support::TempFolder;

// A folder nothing may write to. Modes stop an ordinary user; the superuser passes them, so there
// it is a read-only bind mount of the folder over itself.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const std::string& path) : path_(path) {
        ::chmod(path.c_str(), 0555);
        if (::access(path.c_str(), W_OK) != 0) {
            readOnly_ = true;
            return;
        }
        mounted_ = std::system(("mount --bind -o ro '" + path + "' '" + path + "' 2>/dev/null").c_str()) == 0;
        readOnly_ = mounted_ && ::access(path.c_str(), W_OK) != 0;
    }
    ~ReadOnlyFolder() {
        if (mounted_) (void)std::system(("umount '" + path_ + "'").c_str());
        ::chmod(path_.c_str(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool ReadOnly() const { return readOnly_; }

  private:
    std::string path_;
    bool mounted_ = false;
    bool readOnly_ = false;
};

struct GameRun {
    int exitCode = -1;
    std::string output;
};

GameRun RunGame(const std::string& args) {
    GameRun r;
    FILE* pipe = popen((std::string(SCRAPYARD_EXECUTABLE) + " " + args + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), pipe)) r.output += buf.data();
    int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// A read-only data folder is played with the progress it holds, and the player hears that nothing
// is saved; neither a silent run that keeps nothing nor a refusal to start.
TEST(ReadOnlyDataFolderTest, TheGamePlaysOnWithTheStoredProgressAndSaysNothingIsSaved) {
    TempFolder dir;
    const std::string data = dir.File("data");
    ASSERT_EQ(RunGame("--headless --frames 200 --data-dir " + data).exitCode, 0);
    ASSERT_TRUE(engine::PrefsStore::Open(data + "/prefs.sqlite")->HasKey("data"));
    const std::string stored = testing_support::ReadFile(data + "/prefs.sqlite");
    ReadOnlyFolder readOnly(data);
    if (!readOnly.ReadOnly()) GTEST_SKIP() << "no read-only folder can be made here";

    GameRun run = RunGame("--headless --frames 200 --data-dir " + data);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("cannot be written"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("progress is not being saved"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("damaged"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("lock"), std::string::npos) << run.output;
    EXPECT_TRUE(testing_support::ReadFile(data + "/prefs.sqlite") == stored);
}

}  // namespace
