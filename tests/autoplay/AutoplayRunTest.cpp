#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/TempFolder.h"

namespace {

using nlohmann::json;
using testing_support::ReadFile;
using testing_support::TempFolder;

struct GameRun {
    std::string out;
    int exitCode = -1;
};

// `redirect` picks the streams kept: "2>/dev/null" keeps standard output, "2>&1 >/dev/null" standard error.
GameRun RunGame(const std::string& args, const std::string& redirect = "2>/dev/null",
                const std::string& prefix = "") {
    GameRun run;
    std::string command = prefix + std::string(SCRAPYARD_EXECUTABLE) + " " + args + " " + redirect;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::vector<json> JsonLines(const std::string& path) {
    std::vector<json> lines;
    std::istringstream text(ReadFile(path));
    for (std::string line; std::getline(text, line);) {
        json record = json::parse(line, nullptr, false);
        if (record.is_object()) lines.push_back(record);
    }
    return lines;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Bar segments of "Level 1" as the catalogue lays them out.
int BarSegmentsOfLevel1() {
    json catalogue = json::parse(ReadFile(std::string(SCRAPYARD_SOURCE_ASSETS) + "/levels.json"));
    for (const json& level : catalogue["levels"]) {
        if (level["scene"] != "Level 1") continue;
        int bars = 0;
        for (const json& stage : level["stages"]) bars += stage.value("bar", false) ? 1 : 0;
        return bars;
    }
    return -1;
}

std::string Param(const json& record, const std::string& key) {
    for (const json& pair : record["params"])
        if (pair[0] == key) return pair[1].dump();
    return "";
}

// The bot's plan of a sale comes from the seed: these three listen to every bidder, claim three
// times over, and take the best offer through its video.
class AutoplayRunTest : public ::testing::TestWithParam<int> {};

TEST_P(AutoplayRunTest, PlaysLevel1FromAFreshFolderToTheSaleAndSellsTheCar) {
    TempFolder folder;
    const std::string trace = folder.File("trace.jsonl"), telemetry = folder.File("telemetry.jsonl");
    GameRun run = RunGame("--headless --autoplay --seed " + std::to_string(GetParam()) + " --data-dir " +
                          folder.Path() + " --trace " + trace + " --telemetry " + telemetry);
    ASSERT_EQ(run.exitCode, 0) << run.out;

    // One progress line, for the one car sold.
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u) << run.out;
    std::smatch m;
    ASSERT_TRUE(std::regex_match(
        lines[0], m,
        std::regex(R"(car 1 \(#1\): paid 850, offer taken (\d+)( \(best\))?( x3)?, money after (\d+))")))
        << lines[0];
    const int offer = std::stoi(m[1]);
    const bool tripled = m[3].matched;
    const uint64_t money = std::stoull(m[4]);
    EXPECT_TRUE(offer == 1017 || offer == 1023 || offer == 1056) << offer;
    EXPECT_EQ(money, static_cast<uint64_t>(offer) * (tripled ? 3 : 1));

    std::vector<std::string> scenes;
    for (const json& line : JsonLines(trace))
        if (line["event"] == "scene") scenes.push_back(line["name"]);
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes.front(), "Boot");
    auto level = std::find(scenes.begin(), scenes.end(), "Level 1");
    ASSERT_NE(level, scenes.end());
    EXPECT_EQ(*(level + 1), "Auction");

    // Every bar segment of the level completed, in order, then the sale of car price 850.
    std::vector<int> segments;
    bool offerShown = false, booked = false, completed = false;
    for (const json& record : JsonLines(telemetry)) {
        if (record.value("name", "") == "stage_finished_completely" && record["level"] == 1)
            segments.push_back(std::stoi(Param(record, "current_stage")));
        if (record.value("name", "") == "offer_screen_shown") {
            offerShown = true;
            EXPECT_EQ(Param(record, "car_price"), "\"850\"");
        }
        const std::string source = record.value("source", "");
        if (record["kind"] == "transaction" &&
            (source == "sell_car" || source == "level_completed_claimx3")) {
            booked = true;
            EXPECT_EQ(record["balance"].get<uint64_t>(), money);
        }
        if (record["kind"] == "level_completed" && record["level"] == 1) completed = true;
    }
    std::vector<int> expected;
    for (int segment = 1; segment <= BarSegmentsOfLevel1(); ++segment) expected.push_back(segment);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(segments, expected);
    EXPECT_TRUE(offerShown);
    EXPECT_TRUE(booked);
    EXPECT_TRUE(completed);

    // The run stopped after the sale had stored the next car.
    GameRun data = RunGame("prefs get data --data-dir " + folder.Path());
    ASSERT_EQ(data.exitCode, 0);
    json record = json::parse(data.out, nullptr, false);
    ASSERT_TRUE(record.is_object()) << data.out;
    EXPECT_EQ(record["money"].get<uint64_t>(), money);
    EXPECT_EQ(record["carInfo"]["LevelName"], "Level 2");
    EXPECT_EQ(record["carInfo"]["carBuyPrice"], 1012);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplayRunTest, ::testing::Values(3, 0, 4));

// In the plate flow the bot reads each car's plate off the car, types it, sells in the hub before
// the level and plays the level; the run ends once the record holds the last sale.
TEST(AutoplayPlateFlowTest, TypesEachPlateAndSellsThroughThePlateHub) {
    TempFolder folder;
    const std::string trace = folder.File("trace.jsonl");
    GameRun run = RunGame("--headless --autoplay --remote expertise=1 --cars 3 --seed 9 --data-dir " +
                          folder.Path() + " --trace " + trace);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    const char* paid[] = {"850", "1012", "1228"};
    std::smatch m;
    for (int car = 1; car <= 3; ++car)
        ASSERT_TRUE(std::regex_match(lines[car - 1], m,
                                     std::regex("car " + std::to_string(car) + R"( \(#\d\): paid )" +
                                                paid[car - 1] + R"(, offer taken \d+.*, money after (\d+))")))
            << lines[car - 1];
    const uint64_t money = std::stoull(m[1]);

    std::vector<std::string> scenes;
    int enters = 0;
    for (const json& line : JsonLines(trace)) {
        if (line["event"] == "scene") scenes.push_back(line["name"]);
        if (line["event"] == "autoplay" && line.value("tap", "") == "EnterButton") ++enters;
    }
    EXPECT_EQ(enters, 3) << "one right entry per car";
    const std::vector<std::string> loop = {"LicensePlateTest", "Level 1", "PlateAuction",
                                           "LicensePlateTest", "Level 2", "PlateAuction"};
    auto hub = std::find(scenes.begin(), scenes.end(), "LicensePlateTest");
    ASSERT_GE(std::distance(hub, scenes.end()), static_cast<long>(loop.size()));
    EXPECT_TRUE(std::equal(loop.begin(), loop.end(), hub));
    EXPECT_EQ(scenes.back(), "LicensePlateTest") << "the run ends as the scene after the last level is left";

    GameRun data = RunGame("prefs get data --data-dir " + folder.Path());
    json record = json::parse(data.out);
    EXPECT_EQ(record["money"], money);
    EXPECT_EQ(record["currentCarID"], 3);
    EXPECT_EQ(record["carInfo"]["carBuyPrice"], 1492);
}

TEST(AutoplayWithoutDisplayTest, SaysSoInOneLineAndTheBotSellsThreeCars) {
    TempFolder folder;
    GameRun run = RunGame("--data-dir " + folder.Path(), "2>/dev/null",
                          "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4u) << run.out;
    EXPECT_EQ(lines[0], "No display found: running headless, the autoplay bot plays 3 cars.");
    const char* paid[] = {"850", "1012", "1228"};
    for (int car = 1; car <= 3; ++car)
        EXPECT_EQ(lines[car].rfind("car " + std::to_string(car) + " (#" + std::to_string(car) + "): paid " +
                                       paid[car - 1] + ", offer taken ",
                                   0),
                  0u)
            << lines[car];
}

TEST(AutoplayStuckTest, ABotWithNothingToDoSaysWhereInOneLineAndFails) {
    TempFolder folder;
    // The car viewer shows a car and buttons that only turn it: nothing there ever moves the game on.
    GameRun run =
        RunGame("--headless --autoplay --scene CarViewer --data-dir " + folder.Path(), "2>&1 >/dev/null");
    EXPECT_EQ(run.exitCode, 3);
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u) << run.out;
    EXPECT_TRUE(std::regex_match(
        lines[0], std::regex(R"(autoplay: stuck for 120 s in 'CarViewer', buttons on screen: .+)")))
        << lines[0];
}

}  // namespace

namespace {

// The bot in the garage with a won special car: into its customisation, one part bought with
// money when the money above the next wreck covers one, else taken with a video, a drift run in
// the car, and home.
TEST(AutoplayGarageTest, CustomisesOnePartOfTheWonCarAndGoesBackToTheYard) {
    struct Case {
        const char* what;
        uint64_t money;
        const char* ads;
        const char* bought;  // the buy button tapped
    };
    const std::vector<Case> cases = {
        {"money to spend", 30000, "finished", "BuyButton [12]"},
        {"no money, videos finish", 900, "finished", "BuyButton 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string dir = " --data-dir " + folder.Path(), trace = folder.File("trace.jsonl");
        const std::string data = R"({"money":)" + std::to_string(c.money) +
                                 R"(,"offerCarInfo":[false,false,true,false,false,false]})";
        ASSERT_EQ(RunGame("prefs set data '" + data + "'" + dir).exitCode, 0);
        GameRun run = RunGame("--headless --autoplay --frames 6000 --scene garage --ads " +
                              std::string(c.ads) + dir + " --trace " + trace);
        std::vector<std::string> taps, scenes;
        for (const json& line : JsonLines(trace)) {
            if (line["event"] == "autoplay") taps.push_back(line["tap"]);
            if (line["event"] == "scene") scenes.push_back(line["name"]);
        }
        ASSERT_GE(taps.size(), 7u) << run.out;
        ASSERT_GE(scenes.size(), 6u) << run.out;
        EXPECT_EQ(taps[0], "CustomizeButton");
        EXPECT_EQ(taps[1].rfind("Marker ", 0), 0u) << taps[1];
        EXPECT_TRUE(std::regex_match(taps[2], std::regex(c.bought))) << taps[2];
        EXPECT_EQ(std::vector<std::string>(taps.begin() + 3, taps.begin() + 6),
                  (std::vector<std::string>{"CloseShopButton", "ExitButton", "DriveButton"}));
        EXPECT_EQ(taps.back(), "HomeButton") << "home once back from the drive";
        EXPECT_TRUE(std::regex_match(taps[taps.size() - 2], std::regex("NextButton|RwButton")))
            << "the drift money claimed: " << taps[taps.size() - 2];
        EXPECT_EQ(
            std::vector<std::string>(scenes.begin() + 1, scenes.begin() + 6),
            (std::vector<std::string>{"New_Modified", "garage", "FreeDriveV2", "garage", "PurchaseScene"}));

        json record = json::parse(RunGame("prefs get SpecialCar3Modified" + dir).out);
        int fitted = 0;
        for (const json& part : record["modifiedDatas"]) {
            int selected = part["currentSelectID"];
            if (selected == 0) continue;
            ++fitted;
            EXPECT_TRUE(part["isActive"][size_t(selected)].get<bool>());
        }
        EXPECT_EQ(fitted, 1);
    }
}

}  // namespace

namespace {

// Under the ride variant the bot takes the ride after every level, drives with the stick until
// the tank is empty and goes on to sell the car it drove. The first ride is free; later ones cost a
// video, and when the video brings nothing the bot declines and the car goes straight to the sale.
TEST(AutoplayRideTest, TakesTheRideAfterEachLevelOrDeclinesItAndSellsEveryCar) {
    struct Case {
        const char* ads;
        int rides;
    } cases[] = {{"finished", 2}, {"skipped", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ads);
        TempFolder folder;
        const std::string trace = folder.Path() + "/trace.jsonl";
        const std::string telemetry = folder.Path() + "/telemetry.jsonl";
        GameRun run = RunGame(
            std::string("--headless --autoplay --remote level_car_drive=1 --cars 2 --seed 11 --ads ") +
            c.ads + " --data-dir " + folder.Path() + " --trace " + trace + " --telemetry " + telemetry);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        std::vector<std::string> scenes;
        int drivenFrames = 0, enteredAt = -1;
        for (const json& line : JsonLines(trace)) {
            if (line["event"] != "scene") continue;
            std::string name = line["name"];
            if (!scenes.empty() && scenes.back() == "FreeDriveCarMain")
                drivenFrames += int(line["frame"]) - enteredAt;
            if (name == "FreeDriveCarMain") enteredAt = line["frame"];
            scenes.push_back(name);
        }
        int rides = 0, sales = 0;
        for (size_t i = 1; i + 1 < scenes.size(); ++i) {
            sales += scenes[i] == "Auction" ? 1 : 0;
            if (scenes[i] != "FreeDriveCarMain") continue;
            ++rides;
            EXPECT_EQ(scenes[i + 1], "Auction");
            EXPECT_EQ(scenes[i - 1].rfind("Level ", 0), 0u) << scenes[i - 1];
        }
        EXPECT_EQ(rides, c.rides);
        EXPECT_EQ(sales, 2);
        // Countdown and a full tank: 4.85 s and 31.68 s at 60 frames a second.
        EXPECT_GT(drivenFrames, c.rides * 2190);
        std::vector<std::string> lines = Lines(run.out);
        ASSERT_EQ(lines.size(), 2u) << run.out;
        std::smatch money;
        ASSERT_TRUE(std::regex_search(lines.back(), money, std::regex("money after ([0-9]+)")))
            << lines.back();
        long long balance = -1;
        for (const json& record : JsonLines(telemetry))
            if (record["kind"] == "transaction") balance = record["balance"];
        EXPECT_EQ(std::to_string(balance), money[1].str());
    }
}

}  // namespace

namespace {

// From the yard the bot looks in the marketplace: with money to spare it buys the car it can
// afford, customises it, takes it for a drive and goes back to restoring; without, it looks along
// the row and goes home.
TEST(AutoplayMarketTest, BuysCustomisesAndDrivesACarItCanAffordThenRestoresTheNextWreck) {
    struct Case {
        const char* what;
        uint64_t money;
        bool buys;
    };
    for (const Case& c : {Case{"money to spare", 20000, true}, Case{"a new player's money", 0, false}}) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string dir = " --data-dir " + folder.Path(), trace = folder.File("trace.jsonl");
        const std::string data = R"({"money":)" + std::to_string(c.money) + "}";
        ASSERT_EQ(RunGame("prefs set data '" + data + "'" + dir).exitCode, 0);
        GameRun run = RunGame("--headless --autoplay --cars 2 --seed 5 --remote marketplace=1" + dir +
                              " --trace " + trace);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        std::vector<std::string> scenes, taps;
        for (const json& line : JsonLines(trace)) {
            if (line["event"] == "scene") scenes.push_back(line["name"]);
            if (line["event"] == "autoplay" && line.contains("tap")) taps.push_back(line["tap"]);
        }
        // The first car is sold before the yard opens.
        // The drive ends back in the marketplace, and home from there.
        std::vector<std::string> visit = {"PurchaseScene", "Marketplace", "New_Modified",  "Marketplace",
                                          "FreeDriveV2",   "Marketplace", "PurchaseScene", "Level 2"};
        if (!c.buys) visit = {"PurchaseScene", "Marketplace", "PurchaseScene", "Level 2"};
        auto yard = std::find(scenes.begin(), scenes.end(), "PurchaseScene");
        ASSERT_GE(scenes.end() - yard, long(visit.size()));
        EXPECT_EQ(std::vector<std::string>(yard, yard + long(visit.size())), visit);
        EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Auction"), 2)
            << "the car after the visit is sold too";
        EXPECT_EQ(std::count(taps.begin(), taps.end(), "BuyCarButton"), c.buys ? 1 : 0);
        json record = json::parse(RunGame("prefs get PersonalCar1Modified" + dir).out);
        EXPECT_EQ(record["isBuy"].get<bool>(), c.buys);
    }
}

}  // namespace
