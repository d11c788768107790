/*
 * Exercises a lookup that returns a type's static instance pointer and, when that is null, logs
 * one error for each pair of type and caller. The small structs at the top offer nothing but that
 * pointer, which the tests set or leave null. The fixture empties both the log and the memory of
 * reported pairs before each test, so line counts start from zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/SceneSingleton.h"
#include "platform/Log.h"

struct PaintBooth {
    static inline PaintBooth* instance = nullptr;
};

struct LiftTable {
    static inline LiftTable* instance = nullptr;
};

namespace yard {
struct Crane {
    static inline Crane* instance = nullptr;
};
}  // namespace yard

namespace {

class SceneSingletonTest : public ::testing::Test {
  protected:
    SceneSingletonTest() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        // Reported pairs are remembered across tests. PaintBooth with Sprayer::Update is missed in
        // two tests here, and without this the later one would find no line.
        SceneSingleton::ForgetReported();
    }
    ~SceneSingletonTest() override {
        // The pointers are static, so one left set would carry over into the next test.
        PaintBooth::instance = nullptr;
        LiftTable::instance = nullptr;
        engine::Log::SetEcho(true);
    }

    static int Lines() { return static_cast<int>(engine::Log::Lines().size()); }
};

TEST_F(SceneSingletonTest, AMissingOneIsReportedOncePerCallerWithBothNames) {
    for (int frame = 0; frame < 100; ++frame) {
        EXPECT_EQ(SceneSingleton::Require<PaintBooth>("Sprayer::Update"), nullptr);
        EXPECT_EQ(SceneSingleton::Require<PaintBooth>("Sprayer::Stop"), nullptr);
        EXPECT_EQ(SceneSingleton::Require<LiftTable>("Sprayer::Update"), nullptr);
    }
    // 300 calls were made, but with only three different pairs of type and caller. PaintBooth
    // counts twice because two callers asked for it.
    ASSERT_EQ(Lines(), 3);
    struct Case {
        const char* type;
        const char* caller;
    };
    for (const Case& c : {Case{"PaintBooth", "Sprayer::Update"}, Case{"PaintBooth", "Sprayer::Stop"},
                          Case{"LiftTable", "Sprayer::Update"}}) {
        std::string line = SceneSingleton::MissingLine(c.type, c.caller);
        EXPECT_EQ(engine::Log::Count(line), 1) << line;
        EXPECT_NE(line.find(c.type), std::string::npos) << line;
        EXPECT_NE(line.find(c.caller), std::string::npos) << line;
    }
    for (const engine::LogLine& line : engine::Log::Lines()) EXPECT_EQ(line.level, engine::LogLevel::Error);
}

TEST_F(SceneSingletonTest, APresentOneIsReturnedWithoutALine) {
    PaintBooth booth;
    PaintBooth::instance = &booth;
    EXPECT_EQ(SceneSingleton::Require<PaintBooth>("Sprayer::Update"), &booth);
    EXPECT_EQ(Lines(), 0);

    // Present at first and gone later, as when a scene loses it: the loss is still reported.
    PaintBooth::instance = nullptr;
    EXPECT_EQ(SceneSingleton::Require<PaintBooth>("Sprayer::Update"), nullptr);
    EXPECT_EQ(engine::Log::Count(SceneSingleton::MissingLine("PaintBooth", "Sprayer::Update")), 1);
}

TEST_F(SceneSingletonTest, ForgettingLetsTheSameMissReportAgain) {
    SceneSingleton::Require<LiftTable>("Hoist::Start");
    SceneSingleton::Require<LiftTable>("Hoist::Start");
    // The second call is a silent repeat. After this the third counts as new, so three misses give
    // two lines.
    SceneSingleton::ForgetReported();
    SceneSingleton::Require<LiftTable>("Hoist::Start");
    EXPECT_EQ(engine::Log::Count(SceneSingleton::MissingLine("LiftTable", "Hoist::Start")), 2);
}

TEST_F(SceneSingletonTest, TheTypeIsNamedAsWrittenNotMangled) {
    SceneSingleton::Require<yard::Crane>("Hook::Lower");
    EXPECT_EQ(engine::Log::Count(SceneSingleton::MissingLine("yard::Crane", "Hook::Lower")), 1);
    EXPECT_EQ(SceneSingleton::TypeName(typeid(PaintBooth)), "PaintBooth");
}

}  // namespace
