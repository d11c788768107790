/*
 * Holds a simulated finger on the screen and reads the recorded haptic calls to check the rhythm
 * of each haptic type. HoldAndRecord turns a hold into a list of pulse times and Intervals turns
 * those into gaps, which the tests compare with the expected pattern. The component's type,
 * interval and timer are set directly before each hold, because they carry over from one hold to
 * the next.
 */
#include <vector>

#include "HudTestKit.h"
#include "level/HapticManager.h"
#include "platform/Time.h"

namespace hud_testing {
namespace {

using engine::HapticPulse;

// Millisecond frames, so that pulse times show the intervals to within a frame.
class HapticManagerTest : public HudTest {
  protected:
    HapticManagerTest() : HudTest(engine::Harness::Options{0.001f, 1}) {
        haptics = engine::GameObject::Create("HapticManager")->AddComponent<HapticManager>();
        harness.Step();
    }

    // Game times of the heavy pulses while the finger is held for `seconds`.
    std::vector<float> HoldAndRecord(float seconds) {
        std::vector<float> times;
        harness.Press({540, 960});
        double end = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() < end) {
            // Comparing the call count before and after a step gives each pulse the time of the
            // frame that made it. The release is stepped after the loop, so a pulse it caused
            // would not be listed.
            size_t before = services.haptics->Calls().size();
            harness.Step();
            for (size_t i = before; i < services.haptics->Calls().size(); ++i)
                if (services.haptics->Calls()[i].pulse == HapticPulse::HeavyImpact)
                    times.push_back(engine::Time::time());
        }
        harness.Release();
        harness.Step();
        return times;
    }

    // Gives one value fewer than it gets, and none for zero or one pulse.
    static std::vector<float> Intervals(const std::vector<float>& times) {
        std::vector<float> out;
        for (size_t i = 1; i < times.size(); ++i) out.push_back(times[i] - times[i - 1]);
        return out;
    }

    HapticManager* haptics = nullptr;
};

TEST_F(HapticManagerTest, HeldPulsesFollowTheirPatternsIntervals) {
    // Increasing multiplies the interval by 0.75 before each wait, down to a floor of 0.1: 0.4
    // gives 0.3, 0.225 and so on, and 0.0949 becomes 0.1. Decreasing divides by 0.75 up to a
    // ceiling of 0.4: 0.1 gives 0.1333, and 0.4214 becomes 0.4.
    const struct {
        HapticType type;
        float start;
        std::vector<float> intervals;
    } cases[] = {
        {HapticType::increasing, 0.4f, {0.3f, 0.225f, 0.16875f, 0.1265625f, 0.1f, 0.1f, 0.1f}},
        {HapticType::decreasing, 0.1f, {0.13333f, 0.17778f, 0.23704f, 0.31605f, 0.4f, 0.4f}},
        {HapticType::constant, 0.25f, {0.25f, 0.25f, 0.25f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        haptics->hapticType = c.type;
        haptics->NextDetection = c.start;
        haptics->Timer = 0;
        float pressedAt = engine::Time::time();
        float total = 0;
        for (float i : c.intervals) total += i;
        // The extra 0.05 s lets the last expected pulse arrive but is shorter than the smallest
        // interval, 0.1 s, so no further pulse fits in.
        std::vector<float> times = HoldAndRecord(total + 0.05f);
        ASSERT_EQ(times.size(), c.intervals.size() + 1);
        EXPECT_NEAR(times[0], pressedAt, 0.0025f) << "a pulse as soon as the finger is down";
        std::vector<float> got = Intervals(times);
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.intervals[i], 0.0025f) << "interval " << i;
        services.haptics->Clear();
    }
}

TEST_F(HapticManagerTest, ShotPulsesOncePerPressAndOffNever) {
    haptics->hapticType = HapticType::shot;
    // The second hold shows that lifting the finger arms the shot again.
    EXPECT_EQ(HoldAndRecord(0.5f).size(), 1u);
    EXPECT_EQ(HoldAndRecord(0.5f).size(), 1u);
    haptics->hapticType = HapticType::off;
    EXPECT_TRUE(HoldAndRecord(0.5f).empty());
}

TEST_F(HapticManagerTest, NothingPulsesWhileTheFingerIsUp) {
    haptics->hapticType = HapticType::constant;
    haptics->NextDetection = 0.1f;
    // One second is ten times the interval, so a timer that ran without a touch would show up.
    harness.StepSeconds(1);
    EXPECT_TRUE(services.haptics->Calls().empty());
}

}  // namespace
}  // namespace hud_testing
