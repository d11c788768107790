#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/PrefsStore.h"
#include "platform/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;
using testing_support::TempFolder;

// A sale the bot printed: the car sold and the money once it was booked.
struct PrintedSale {
    int car = 0;
    uint64_t money = 0;
};

// "car 2 (#2): paid 1012, offer taken 1241, money after 1252"
std::optional<PrintedSale> ParseSale(const std::string& line) {
    int sold = 0, car = 0;
    unsigned long long money = 0;
    const size_t tail = line.rfind(", money after ");
    if (line.rfind("car ", 0) != 0 || tail == std::string::npos ||
        std::sscanf(line.c_str(), "car %d (#%d):", &sold, &car) != 2 ||
        std::sscanf(line.c_str() + tail, ", money after %llu", &money) != 1)
        return std::nullopt;
    return PrintedSale{car, money};
}

// When to kill a run, in frames of the game (read from its trace, so a busy machine kills at the
// same moments): at `frame`, or when `afterSale`, `frame` frames after its first printed sale (the
// moments where a sale is booked but not yet played out on screen).
struct KillMoment {
    int64_t frame = 0;
    bool afterSale = false;
};

// One bot run on the folder, with its trace on standard output beside the sale lines.
class KilledRun {
  public:
    KilledRun(const std::string& dataDir, int seed) {
        int out[2];
        if (::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDERR_FILENO);
            ::close(out[0]);
            const std::string seedText = std::to_string(seed);
            ::execl(SCRAPYARD_EXECUTABLE, SCRAPYARD_EXECUTABLE, "--headless", "--autoplay", "--cars", "1000",
                    "--seed", seedText.c_str(), "--data-dir", dataDir.c_str(), "--trace", "/dev/fd/1",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        fd_ = out[0];
    }
    ~KilledRun() {
        if (fd_ >= 0) ::close(fd_);
    }

    // Every sale line the run printed before the kill. A run that stops printing for `stall`
    // (stuck, or a machine far too slow) is killed there.
    std::vector<PrintedSale> KillAt(KillMoment moment,
                                    std::chrono::seconds stall = std::chrono::seconds(60)) {
        int64_t killFrame = moment.afterSale ? -1 : moment.frame;
        while (Read(Clock::now() + stall)) {
            if (moment.afterSale && killFrame < 0 && !sales_.empty()) killFrame = frame_ + moment.frame;
            if (killFrame >= 0 && frame_ >= killFrame) break;
        }
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        while (Read(Clock::now())) {
        }  // what was written before the kill was printed
        return sales_;
    }

  private:
    // False at the deadline or the end of the output.
    bool Read(Clock::time_point deadline) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(std::max<int64_t>(left, 0))) <= 0) return false;
        char buffer[4096];
        ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0) return false;
        pending_.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
            const std::string line = pending_.substr(0, end);
            if (auto sale = ParseSale(line)) sales_.push_back(*sale);
            long long frame = 0;
            if (std::sscanf(line.c_str(), "{\"frame\":%lld", &frame) == 1) frame_ = frame;
        }
        return true;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    std::string pending_;
    int64_t frame_ = 0;  // of the last trace line
    std::vector<PrintedSale> sales_;
};

struct StoredProgress {
    int nextCar = 0;  // the car being restored: the one after the last sale stored
    uint64_t money = 0;
    uint64_t nextCarPrice = 0;
};

std::optional<StoredProgress> ReadStored(const std::string& dataDir) {
    auto store = engine::PrefsStore::Open(dataDir + "/prefs.sqlite");
    if (!store->HasKey("data")) return std::nullopt;
    nlohmann::json record = nlohmann::json::parse(store->GetString("data"), nullptr, false);
    if (!record.is_object()) return std::nullopt;
    return StoredProgress{record["carInfo"]["carID"].get<int>(), record["money"].get<uint64_t>(),
                          record["carInfo"]["carBuyPrice"].get<uint64_t>()};
}

// A sale printed is a sale kept: the stored record has moved on to the next car, with the money
// the sale left (less the next car's price once it is bought), however the game was ended.
bool KeptSale(const StoredProgress& stored, const PrintedSale& sale) {
    if (stored.nextCar > sale.car + 1) return true;
    return stored.nextCar == sale.car + 1 && stored.money + stored.nextCarPrice >= sale.money;
}

// The bot plays on one data folder; the game is killed at random frames (half of them just after
// a sale is printed) and restarted. After every kill the stored record is checked against the
// last sale the game printed. Seeds and moments are fixed, so a run is repeatable.
TEST(KillRestartTest, NoPrintedSaleIsLostWhenTheGameIsKilled) {
    constexpr int kKills = 20;
    TempFolder dir;
    const std::string data = dir.File("data");
    std::mt19937 moments(20261226);
    // A car takes about 4000 frames; a sale plays out in a few hundred.
    std::uniform_int_distribution<int64_t> anyFrame(150, 6000), framesAfterSale(0, 400);
    std::optional<PrintedSale> lastPrinted;
    int sales = 0, losses = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const bool afterSale = kill % 2 == 1;
        KilledRun run(data, kill + 1);
        std::vector<PrintedSale> printed =
            run.KillAt({afterSale ? framesAfterSale(moments) : anyFrame(moments), afterSale});
        sales += static_cast<int>(printed.size());
        if (!printed.empty()) lastPrinted = printed.back();
        if (!lastPrinted) continue;
        std::optional<StoredProgress> stored = ReadStored(data);
        ASSERT_TRUE(stored) << "no readable record after kill " << kill;
        if (!KeptSale(*stored, *lastPrinted)) {
            ++losses;
            ADD_FAILURE() << "kill " << kill << ": printed car #" << lastPrinted->car << " sold with money "
                          << lastPrinted->money << ", stored next car #" << stored->nextCar << " with money "
                          << stored->money;
        }
    }
    std::printf("kill test: %d kills, %d sales printed, %d lost\n", kKills, sales, losses);
    EXPECT_GT(sales, kKills / 2) << "the kills must land among sales for the test to mean anything";
}

}  // namespace
