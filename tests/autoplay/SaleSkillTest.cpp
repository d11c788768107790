#include <gtest/gtest.h>

#include <random>

#include "autoplay/BotContext.h"
#include "autoplay/Finger.h"
#include "autoplay/SaleSkill.h"
#include "autoplay/ScreenLook.h"
#include "platform/Time.h"
#include "support/SaleFixture.h"

namespace {

using autoplay::SaleRecord;
using autoplay::SaleSkill;

// The bot's sale skill against the real sale scene, one rewarded-button design per case.
class SaleSkillTest : public game_testing::SaleFixture, public ::testing::WithParamInterface<int> {
  protected:
    // Lets the skill look and tap as the bot does, until the car is sold or `seconds` have passed.
    bool PlaySale(SaleSkill& skill, bool& sold, float seconds) {
        autoplay::Finger finger;
        autoplay::ScreenLook look;
        std::mt19937 dice(7);
        autoplay::BotContext context(finger, look, dice);
        const double end = engine::Time::unscaledTimeAsDouble() + seconds;
        while (!sold && engine::Time::unscaledTimeAsDouble() < end) {
            if (!finger.busy()) {
                context.now = engine::Time::unscaledTimeAsDouble();
                look.Refresh(context.now);
                skill.Act(context);
            }
            finger.Step();
            harness.Step();
        }
        return sold;
    }
};

// A player who means to claim three times over waits for the claim button whatever its design
// does before it stands still (a pulse, a shine, a wheel rolling over it and shaking it).
TEST_P(SaleSkillTest, AClaimMeantToBeTakenThreeTimesOverIsTakenWhateverTheButtonsDesign) {
    services.analytics->remote["rw_button"] = GetParam();
    ASSERT_NE(OpenSale(), nullptr);
    SaleRecord record;
    bool sold = false;
    SaleSkill skill(
        [&](const SaleRecord& r) {
            record = r;
            sold = true;
        },
        SaleSkill::Odds{0, 1});
    ASSERT_TRUE(PlaySale(skill, sold, 40)) << skill.Where();
    EXPECT_TRUE(record.tripled);
    EXPECT_EQ(record.money, 3 * uint64_t(record.offer));
}

INSTANTIATE_TEST_SUITE_P(Designs, SaleSkillTest, ::testing::Values(0, 1, 2, 3, 4, 5));

}  // namespace
