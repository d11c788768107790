#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "autoplay/BotContext.h"
#include "autoplay/Finger.h"
#include "autoplay/GarageSkill.h"
#include "autoplay/MarketSkill.h"
#include "autoplay/ScreenLook.h"
#include "content/garage/MarketCars.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "support/SaleFixture.h"

namespace {

// The bot's marketplace visit against the real hub, marketplace and customisation scenes.
class MarketSkillTest : public game_testing::SaleFixture {
  protected:
    // Lets the skills look and tap as the bot does for `seconds`, noting every scene opened.
    std::vector<std::string> Play(float seconds) {
        autoplay::Finger finger;
        autoplay::ScreenLook look;
        std::mt19937 dice(7);
        autoplay::BotContext context(finger, look, dice);
        std::vector<std::string> scenes{Scene()};
        const double end = engine::Time::unscaledTimeAsDouble() + seconds;
        while (engine::Time::unscaledTimeAsDouble() < end) {
            if (!finger.busy() && !engine::SceneManager::IsLoadPending()) {
                context.now = engine::Time::unscaledTimeAsDouble();
                look.Refresh(context.now);
                if (!garage.Act(context)) market.Act(context);
            }
            finger.Step();
            harness.Step();
            if (Scene() != scenes.back()) {
                look.Forget();
                scenes.push_back(Scene());
            }
        }
        return scenes;
    }

    autoplay::GarageSkill garage;
    autoplay::MarketSkill market;
};

// A drive that ends the way the drift scene ends a marketplace car's run: back in the marketplace.
TEST_F(MarketSkillTest, AfterADriveThatComesBackToTheMarketplaceTheBotGoesHomeAndStaysThere) {
    engine::SceneManager::Register("FreeDriveV2", [] { engine::SceneManager::LoadScene("Marketplace"); });
    services.analytics->remote["marketplace"] = 1;
    Data().money = 20000;
    StartRun();
    harness.Load("PurchaseScene");
    harness.Step(2);
    std::vector<std::string> scenes = Play(30);
    EXPECT_EQ(scenes, (std::vector<std::string>{"PurchaseScene", "Marketplace", "New_Modified", "Marketplace",
                                                "FreeDriveV2", "Marketplace", "PurchaseScene"}));
    EXPECT_LE(Data().money, uint64_t(20000 - content::MarketCars::Price(0)))
        << "the car and a part were paid for";
}

}  // namespace
