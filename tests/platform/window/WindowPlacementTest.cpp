/*
 * Checks that a window placement survives saving and loading, and that a file which cannot be used
 * yields the default placement. A missing file is passed over in silence, a bad one leaves a
 * one-line warning, and a failed save returns false with an error text. Files that get written
 * live in a TempFolder made for the test or case.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/TempFolder.h"
#include "platform/window/WindowPlacement.h"

namespace engine {
namespace {

// The temporary stream closes at the end of the statement, so the text is on disk before Load
// reads it; binary mode keeps its bytes unchanged.
void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(WindowPlacementTest, WhatIsSavedIsWhatTheNextStartOpens) {
    testing_support::TempFolder folder;
    std::string file = folder.File("window.json");
    WindowPlacement kept;
    kept.x = -200;  // a second display to the left
    kept.y = 40;
    kept.width = 1280;
    kept.height = 720;
    kept.fullscreen = true;
    std::string error;
    ASSERT_TRUE(kept.Save(file, &error)) << error;
    std::string warning;
    EXPECT_EQ(WindowPlacement::Load(file, &warning), kept);
    EXPECT_EQ(warning, "");
}

TEST(WindowPlacementTest, AMissingFileOpensTheDefaultWindowQuietly) {
    testing_support::TempFolder folder;
    std::string warning;
    EXPECT_EQ(WindowPlacement::Load(folder.File("window.json"), &warning), WindowPlacement());
    EXPECT_EQ(warning, "");
}

TEST(WindowPlacementTest, ABadFileOpensTheDefaultWindowWithOneLine) {
    struct Case {
        const char* name;
        std::string text;
    };
    // One bad field rejects the whole file: "too small" has a usable height, yet the result must
    // equal the default throughout. The huge file is valid JSON after 10000 spaces, so only its
    // size can rule it out.
    const Case cases[] = {
        {"not json", "{width: 12"},
        {"not an object", "[1, 2]"},
        {"wrong type", R"({"width": "wide", "height": 720})"},
        {"too small", R"({"width": 10, "height": 720})"},
        {"too large", R"({"width": 1280, "height": 99999999})"},
        {"negative", R"({"width": -1280, "height": 720})"},
        {"far off every desktop", R"({"x": 2000000000, "y": 0})"},
        {"huge file", std::string(10000, ' ') + "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        std::string file = folder.File("window.json");
        Write(file, c.text);
        std::string warning;
        EXPECT_EQ(WindowPlacement::Load(file, &warning), WindowPlacement());
        EXPECT_NE(warning.find("window placement"), std::string::npos) << warning;
        EXPECT_EQ(warning.find('\n'), std::string::npos);
    }
}

TEST(WindowPlacementTest, AFolderThatCannotBeWrittenIsReportedNotThrown) {
    WindowPlacement p;
    std::string error;
    // The parent folder does not exist, so the file cannot be created.
    EXPECT_FALSE(p.Save("/nonexistent-folder/window.json", &error));
    EXPECT_NE(error, "");
}

}  // namespace
}  // namespace engine
