#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <regex>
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

std::optional<PrintedSale> ParseSale(const std::string& line) {
    static const std::regex kSale(R"(^car \d+ \(#(\d+)\): .*, money after (\d+)$)");
    std::smatch m;
    if (!std::regex_match(line, m, kSale)) return std::nullopt;
    return PrintedSale{std::stoi(m[1]), std::stoull(m[2])};
}

// One bot run on the folder, killed with SIGKILL after `life`, or right after the first sale it
// prints when `afterSale` is set (the moments where a sale is booked but not yet played out).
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
                    "--seed", seedText.c_str(), "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        fd_ = out[0];
    }
    ~KilledRun() {
        if (fd_ >= 0) ::close(fd_);
    }

    // Every sale line the run printed before the kill.
    std::vector<PrintedSale> KillAfter(std::chrono::milliseconds life, bool afterSale) {
        const Clock::time_point deadline = Clock::now() + life;
        while (Read(deadline)) {
            if (afterSale && !sales_.empty()) break;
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
        for (size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1))
            if (auto sale = ParseSale(pending_.substr(0, end))) sales_.push_back(*sale);
        return true;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    std::string pending_;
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

// The bot plays on one data folder; the game is killed at random moments (half of them just after
// a sale is printed) and restarted. After every kill the stored record is checked against the
// last sale the game printed. Seeds and moments are fixed, so a run is repeatable.
TEST(KillRestartTest, NoPrintedSaleIsLostWhenTheGameIsKilled) {
    constexpr int kKills = 24;
    TempFolder dir;
    const std::string data = dir.File("data");
    std::mt19937 moments(20261226);
    std::uniform_int_distribution<int> lifeMs(150, 2500);
    std::optional<PrintedSale> lastPrinted;
    int sales = 0, losses = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const bool afterSale = kill % 2 == 1;
        KilledRun run(data, kill + 1);
        std::vector<PrintedSale> printed =
            run.KillAfter(std::chrono::milliseconds(afterSale ? 4000 : lifeMs(moments)), afterSale);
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
