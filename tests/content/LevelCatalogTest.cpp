/*
 * Holds the level catalogue to its rules at three depths. Small handwritten texts go through
 * LevelCatalog::Parse to see what an error message names. The shipped file is then parsed and
 * compared with the rest of the game: the scenes LoadingScene picks and the tools
 * PhysicsShopManager has on sale. Last, the built game itself is run on a damaged copy of the
 * assets. The tests share no state; those that need the shipped file read it again through
 * ShippedText.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/levels/LevelCatalog.h"
#include "content/levels/StageFields.h"
#include "core/stage/PhysicsType.h"
#include "level/LoadingScene.h"
#include "platform/FolderPackedFiles.h"
#include "upgrades/PhysicsShopManager.h"

namespace {

namespace fs = std::filesystem;
using content::CatalogueError;
using content::LevelCatalog;

// A file that cannot be opened yields an empty string here, not an error.
std::string ShippedText() {
    std::ifstream file(engine::FolderPackedFiles::DefaultAssetsRoot() + "/" + LevelCatalog::kFile);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// One level, "Level 2" on its own car unless told otherwise, around the given stages.
std::string OneLevel(const std::string& stages, const std::string& head = R"("scene": "Level 2", "car": 1)") {
    // Both arguments are pasted in as raw JSON, so stages may hold several objects separated by
    // commas, and head may leave out "car". A comma always follows head, so it must not be empty.
    // With the default head, a lone weld stage becomes {"levels": [{"scene": "Level 2", "car": 1,
    // "stages": [{"mechanic": "weld"}]}]}.
    return R"({"levels": [{)" + head + R"(, "stages": [)" + stages + "]}]}";
}

// A bare key and value without outer braces, so that it can be spliced into a stage object.
const char* kHoodCamera = R"("camera": {"frame": "Hood", "from": [0, 1, 0.7]})";

// Supplies the mechanic, bar, icon and camera, leaving the fields a case is about to extra, which
// must hold at least one field because a comma precedes it.
std::string Paint(const std::string& extra) {
    // The first literal is wrapped in std::string because kHoodCamera is a plain pointer too, and
    // two pointers cannot be joined with +.
    return std::string(R"({"mechanic": "paint", "bar": true, "icon": "Paint", )") + kHoodCamera + ", " +
           extra + "}";
}

struct BadEntry {
    const char* what;
    std::string text;
    std::vector<std::string> named;  // the message must name each of these
};

TEST(LevelCatalogTest, AFaultyEntryNamesItsLevelAndField) {
    // Names are looked for with their quotes, so "car" is found only as a quoted field and not
    // inside another word. Stages count from 1 in the messages: a placement that takes the Hood
    // followed by a paint of it is reported at "stage 2 (paint)".
    const std::vector<BadEntry> cases = {
        {"unknown mechanic", OneLevel(R"({"mechanic": "weld"})"), {"\"Level 2\"", "stage 1", "\"weld\""}},
        {"car model out of range",
         OneLevel(R"({"mechanic": "extra", "stand": "half"})", R"("scene": "Level 2", "car": 50)"),
         {"\"Level 2\"", "\"car\""}},
        {"car the game never routes here",
         OneLevel(R"({"mechanic": "extra", "stand": "half"})", R"("scene": "Level 3", "car": 7)"),
         {"\"Level 3\"", "\"car\"", "must be 2"}},
        {"missing car",
         OneLevel(R"({"mechanic": "extra", "stand": "half"})", R"("scene": "Level 2")"),
         {"\"Level 2\"", "\"car\""}},
        {"missing stages", R"({"levels": [{"scene": "Level 2", "car": 1}]})", {"\"Level 2\"", "\"stages\""}},
        {"paint without a part",
         OneLevel(Paint(R"("colour": [1, 0, 0])")),
         {"\"Level 2\"", "stage 1 (paint)", "\"part\""}},
        {"paint of a part the car lacks",
         OneLevel(Paint(R"("part": "Roof Rack")")),
         {"\"Level 2\"", "\"part\"", "Roof Rack"}},
        {"paint of a part no can covers",
         OneLevel(Paint(R"("part": "Windshield")")),
         {"\"Level 2\"", "\"part\"", "Windshield"}},
        {"paint without a camera",
         OneLevel(R"({"mechanic": "paint", "part": "Hood"})"),
         {"\"Level 2\"", "\"camera\""}},
        {"colour out of range",
         OneLevel(Paint(R"("part": "Hood", "colour": [2, 0, 0])")),
         {"\"Level 2\"", "\"colour\""}},
        {"misspelt field",
         OneLevel(Paint(R"("part": "Hood", "colr": [1, 0, 0])")),
         {"\"Level 2\"", "\"colr\""}},
        {"paint of a part taken off before",
         OneLevel(R"({"mechanic": "placement", "take": "Hood", "direction": [0, 1, 0]}, )" +
                  Paint(R"("part": "Hood")")),
         {"\"Level 2\"", "stage 2 (paint)", "\"part\"", "Hood"}},
        {"unknown bar icon",
         OneLevel(R"({"mechanic": "extra", "stand": "half", "bar": true, "icon": "Sparkle"})"),
         {"\"Level 2\"", "\"icon\"", "Sparkle"}},
        {"unknown stand turn",
         OneLevel(R"({"mechanic": "extra", "stand": "sideways"})"),
         {"\"Level 2\"", "\"stand\""}},
        {"scene no route opens",
         OneLevel(R"({"mechanic": "extra", "stand": "half"})", R"("scene": "Level 51", "car": 1)"),
         {"\"Level 51\""}},
        {"scrape with no laser stage before it",
         OneLevel(R"({"mechanic": "extra", "stand": "half"}, {"mechanic": "scrape"})"),
         {"\"Level 2\"", "stage 2 (scrape)", "\"laser\""}},
        {"laser on a part without a cutting line",
         OneLevel(R"({"mechanic": "laser", "part": "Exhaust"})"),
         {"\"Level 2\"", "stage 1 (laser)", "\"part\"", "Exhaust", "Hood"}},
        {"laser on a part taken off before",
         OneLevel(R"({"mechanic": "placement", "take": "Hood", "direction": [0, 1, 0]}, )"
                  R"({"mechanic": "laser", "part": "Hood"})"),
         {"\"Level 2\"", "stage 2 (laser)", "\"part\"", "Hood"}},
        {"scrape after a laser stage that was not just before",
         OneLevel(R"({"mechanic": "laser", "part": "Hood"}, {"mechanic": "extra", "stand": "half"}, )"
                  R"({"mechanic": "scrape"})"),
         {"\"Level 2\"", "stage 3 (scrape)"}},
        {"car model beyond what an integer holds",
         OneLevel(R"({"mechanic": "extra", "stand": "half"})", R"("scene": "Level 2", "car": 1e30)"),
         {"\"Level 2\"", "\"car\"", "1e+30"}},
        {"count beyond what an integer holds",
         OneLevel(R"({"mechanic": "hammer", "part": "Hood", "strikes": 1e12})"),
         {"\"Level 2\"", "stage 1 (hammer)", "\"strikes\""}},
        {"number beyond what a double holds",
         OneLevel(R"({"mechanic": "move", "from": [0, 0, -7], "speed": 1e309})"),
         {"not valid JSON", "1e309"}},
    };
    for (const BadEntry& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // Only the exception matters, so the result is dropped. Reaching the next line means
            // the faulty text was accepted; that failure is not fatal, and the remaining cases
            // still run.
            LevelCatalog::Parse(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const CatalogueError& e) {
            std::string message = e.what();
            EXPECT_EQ(message.find('\n'), std::string::npos) << "one line: " << message;
            // Each name is searched on its own, so the wording and the order within the message
            // are free to change.
            for (const std::string& name : c.named)
                EXPECT_NE(message.find(name), std::string::npos) << message;
        }
    }
}

TEST(LevelCatalogTest, TheShippedCatalogueHoldsEveryLevelTheGameOpens) {
    LevelCatalog catalog = LevelCatalog::Parse(ShippedText());
    EXPECT_EQ(catalog.Missing(), "");
    // The sum is 59. Adding or removing a level in the shipped file means changing it here as
    // well.
    EXPECT_EQ(catalog.levels().size(), 4u + 49u + 6u);
}

// The same work in another order for each start-up variant.
TEST(LevelCatalogTest, TheFirstLevelsVariantsOrderTheSameStagesDifferently) {
    LevelCatalog catalog = LevelCatalog::Parse(ShippedText());
    // Shortens a stage to a label for the table below. Fields left out of the label, such as the
    // camera, are covered by the comparison of full dumps at the end of the loop.
    auto summary = [](const nlohmann::json& stage) {
        std::string mechanic = stage.at("mechanic");
        if (mechanic == "paint" || mechanic == "grind")
            return mechanic + " " + stage.at("part").get<std::string>();
        if (mechanic == "placement") {
            // With both keys present the part is named from "take", and a list is represented by
            // its first entry: a stage with both whose take list starts with "Mirror L" becomes
            // "takeput Mirror L".
            const nlohmann::json& parts = stage.contains("take") ? stage.at("take") : stage.at("put");
            return std::string(stage.contains("take") ? "take" : "") + (stage.contains("put") ? "put" : "") +
                   " " + (parts.is_array() ? parts.at(0) : parts).get<std::string>();
        }
        if (mechanic == "extra") return "stand " + stage.at("stand").get<std::string>();
        if (mechanic == "screw")
            return std::string(stage.value("fit", false) ? "nuts on " : "nuts off ") +
                   stage.at("nuts").get<std::string>();
        return mechanic;
    };
    // Indexed by variant, so the rows must match the loop's count of 4. Each row holds the same
    // six labels, with the move first and the spin last.
    const std::vector<std::vector<std::string>> expected = {
        {"move", "takeput Front Bumper", "grind Hood", "paint Hood", "takeput Mirror L", "stand spin"},
        {"move", "takeput Mirror L", "takeput Front Bumper", "grind Hood", "paint Hood", "stand spin"},
        {"move", "grind Hood", "paint Hood", "takeput Front Bumper", "takeput Mirror L", "stand spin"},
        {"move", "grind Hood", "paint Hood", "takeput Mirror L", "takeput Front Bumper", "stand spin"},
    };
    std::vector<std::string> first;
    for (int variant = 0; variant < 4; ++variant) {
        std::string scene = LoadingScene::FirstLevel(variant);
        SCOPED_TRACE(scene);
        const content::LevelEntry* level = catalog.Find(scene);
        // Fatal, because level is dereferenced right after.
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->car, 0);
        std::vector<std::string> order;
        for (const content::StageEntry& stage : level->stages) order.push_back(summary(stage.fields));
        EXPECT_EQ(order, expected[variant]);
        std::vector<std::string> stages;
        for (const content::StageEntry& stage : level->stages) stages.push_back(stage.fields.dump());
        // Sorting removes the order, the one thing in which the variants may differ. Variant 0
        // sets the reference that the others are compared with.
        std::sort(stages.begin(), stages.end());
        if (variant == 0) first = stages;
        EXPECT_EQ(stages, first) << "the same stages, each with the same parameters";
    }
}

// The tool a stage's mechanic needs from the shop; none for the scripted stages and the cables.
std::optional<PhysicsType> ToolOf(const std::string& mechanic) {
    // Foam and wash share one tool, so nine mechanics map to eight tools.
    const std::pair<const char*, PhysicsType> tools[] = {
        {"grind", PhysicsType::grind},   {"paint", PhysicsType::paint},   {"hammer", PhysicsType::hammer},
        {"screw", PhysicsType::screw},   {"laser", PhysicsType::laser},   {"scrape", PhysicsType::scrape},
        {"foam", PhysicsType::foamWash}, {"wash", PhysicsType::foamWash}, {"lever", PhysicsType::lever}};
    for (const auto& [name, tool] : tools)
        if (mechanic == name) return tool;
    return std::nullopt;
}

// Sales before a level is played: "Level n" restores car n - 1; the earliest one-time offer comes
// with the fifth sale.
int SalesBefore(const content::LevelEntry& level) {
    if (level.reward()) return 5;
    // Cuts off the six characters of "Level "; stoi then reads the leading digits and throws if
    // there are none. "Level 10" gives 9 sales.
    const std::string number = level.scene.substr(std::string("Level ").size());
    return std::stoi(number) - 1;
}

// The tool reward box opens every fourth sale and puts the next tools of the shop's order on sale.
TEST(LevelCatalogTest, EveryLevelUsesOnlyToolsOnSaleWhenItIsPlayed) {
    constexpr int kSalesPerBox = 4;
    // Copied, since the temporary manager is gone after this statement. Entry b is the number of
    // tools on sale once b boxes have been opened.
    const std::vector<int> onSale = PhysicsShopManager().unlockToolLevel;
    LevelCatalog catalog = LevelCatalog::Parse(ShippedText());
    std::set<PhysicsType> used;
    for (const content::LevelEntry& level : catalog.levels()) {
        // Integer division counts full boxes only: Level 4 has 3 sales and no box, Level 5 has 4
        // sales and one, Level 10 has 9 sales and two. Beyond the last entry the count stays at
        // that entry.
        const int boxes = std::min(SalesBefore(level) / kSalesPerBox, int(onSale.size()) - 1);
        for (size_t i = 0; i < level.stages.size(); ++i) {
            std::optional<PhysicsType> tool = ToolOf(level.stages[i].mechanic);
            if (!tool) continue;
            used.insert(*tool);
            // The enum value serves as the tool's place in the shop's order, so PhysicsType must
            // keep that order. With 3 tools on sale, values 0, 1 and 2 pass.
            EXPECT_LT(int(*tool), onSale[boxes]) << level.scene << ", stage " << i + 1 << " ("
                                                 << level.stages[i].mechanic << "): not on sale yet";
        }
    }
    EXPECT_EQ(used.size(), size_t(onSale.back())) << "every tool the shop sells is used somewhere";
}

// What a player sees of a stage: its mechanic and the parts it works on.
std::string StageLook(const nlohmann::json& stage) {
    std::string look = stage.at("mechanic").get<std::string>();
    // The fixed key order makes looks comparable, and dump handles text, lists and booleans alike.
    // A laser stage on the Hood becomes laser part="Hood". Stages that differ only in other
    // fields, such as colour, look the same.
    for (const char* key : {"part", "take", "put", "nuts", "screws", "targets", "stand", "fit"}) {
        if (!stage.contains(key)) continue;
        look.append(" ").append(key).append("=").append(stage.at(key).dump());
    }
    return look;
}

TEST(LevelCatalogTest, NoTwoLevelsPlayTheSameSequenceOfStages) {
    LevelCatalog catalog = LevelCatalog::Parse(ShippedText());
    std::map<std::vector<std::string>, std::string> seen;
    for (const content::LevelEntry& level : catalog.levels()) {
        std::vector<std::string> sequence;
        for (const content::StageEntry& stage : level.stages) sequence.push_back(StageLook(stage.fields));
        // emplace keeps an existing entry, so on a repeat the iterator points to the earlier
        // level, which the message then names.
        auto [it, fresh] = seen.emplace(sequence, level.scene);
        EXPECT_TRUE(fresh) << level.scene << " plays the same stages as " << it->second;
    }
}

// A broken catalogue stops the game before any scene, in one line naming the level and the field.
TEST(LevelCatalogTest, TheGameRefusesToStartOnABrokenCatalogue) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path assets = fs::temp_directory_path() / ("scrapyard-assets-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, since the copy below fails on
    // files that already exist.
    fs::remove_all(assets);
    fs::copy(engine::FolderPackedFiles::DefaultAssetsRoot(), assets, fs::copy_options::recursive);
    std::string text = ShippedText();
    const std::string good = R"("part": "Hood")";
    // The search is for the exact text, spacing included. Without a match, replace would throw on
    // the npos position.
    ASSERT_NE(text.find(good), std::string::npos);
    // Only the first match is changed. It lies in the grind of "Level 1", the third stage after
    // the move and the bumper, which is why the expected message names stage 3.
    text.replace(text.find(good), good.size(), R"("part": "Bonnet")");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // game starts.
    std::ofstream(assets / LevelCatalog::kFile) << text;
    fs::path data = assets / "data";
    // The variable points the game at the damaged copy, and the data folder lies inside it so that
    // both are removed together. popen captures standard output only, hence the redirection of the
    // error stream.
    std::string command = "SCRAPYARD_ASSETS=" + assets.string() + " " + SCRAPYARD_EXECUTABLE +
                          " --headless --frames 30 --data-dir " + data.string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    // Waits for the game to end, so the folder is not removed while it is still running. The
    // result is a wait status from which WEXITSTATUS takes the exit code.
    int status = pclose(pipe);
    fs::remove_all(assets);
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    // Both streams are counted together, so one extra log line on either would fail this.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_NE(output.find("scrapyard: levels.json: \"Level 1\", stage 3 (grind): field \"part\""),
              std::string::npos)
        << output;
}

}  // namespace
