/*
 * Takes the cards of the simulated ad service through their life: shown, counted down, closed by a
 * tap and answered through a callback, with the game held meanwhile. Open wires service, cards and
 * callbacks together, and the answers land in the fixture's fields on the update after the tap. A
 * separate parameterised suite loads three scenes and compares the lower edges of their buttons
 * with the height of the banner strip.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "autoplay/ScreenLook.h"
#include "content/ads/AdCards.h"
#include "core/GamePause.h"
#include "platform/GameObject.h"
#include "platform/SimulatedAdMediation.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "support/GameFixture.h"
#include "telemetry/ZembloManager.h"

namespace {

using engine::AdResultOption;
using engine::InterstitialOption;
using engine::RewardedResult;

// The desktop ad service as a window shows it: the simulated service with its cards.
class AdCardsTest : public game_testing::GameFixture {
  protected:
    // May be called again within one test, but the caller must first destroy the old cards and
    // clear the old result, since neither is done here.
    void Open(AdResultOption rewarded, InterstitialOption interstitials = InterstitialOption::Ready) {
        ads = std::make_shared<engine::SimulatedAdMediation>(rewarded, interstitials);
        engine::Services::SetAds(ads);
        cards = content::AdCards::Install();
        ads->Initialize({});
        ads->SetRewardedResultCallback([this](RewardedResult r) { result = r; });
        ads->SetInterstitialClosedCallback([this] { ++closed; });
        harness.Step();
    }

    // What a player could press now, as the bot sees the screen.
    bool Pressable(const std::string& name) {
        for (const auto& button : autoplay::ScreenLook::PressableButtons())
            if (button.name == name) return true;
        return false;
    }

    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after
    // the call still run.
    void TapClose() {
        ASSERT_TRUE(Pressable("AdClose"));
        engine::GameObject* close = harness.Find("AdClose");
        engine::Vector3 corners[4];
        close->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the button.
        engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        harness.Tap({centre.x, centre.y});
        harness.Step();  // the service delivers on its next update
    }

    std::shared_ptr<engine::SimulatedAdMediation> ads;
    content::AdCards* cards = nullptr;
    // Empty until the service answers, which keeps "no answer yet" apart from Skipped.
    std::optional<RewardedResult> result;
    int closed = 0;
};

TEST_F(AdCardsTest, ARewardedCardPaysOnlyWhenItRanToItsEnd) {
    struct Case {
        AdResultOption option;
        float watched;  // seconds before the close button is tapped
        RewardedResult expected;
    } cases[] = {
        {AdResultOption::Finished, 2.0f, RewardedResult::Skipped},
        {AdResultOption::Finished, content::AdCards::kRewardedLength + 0.5f, RewardedResult::Finished},
        // --ads skipped: a video that can only be closed, however long it stays up.
        {AdResultOption::Skipped, content::AdCards::kRewardedLength + 0.5f, RewardedResult::Skipped},
    };
    // The last two cases stay up equally long and differ only in the option, so it is the option
    // that decides between them.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::ToString(c.option)) + " after " + std::to_string(c.watched) + " s");
        Open(c.option);
        // Without this the previous case's answer would still be here and fail the check that
        // nothing is paid yet.
        result.reset();
        ads->ShowRewarded();
        harness.Step();
        EXPECT_TRUE(cards->cardShown());
        harness.StepSeconds(c.watched);
        EXPECT_FALSE(result) << "nothing is paid while the card is up";
        TapClose();
        EXPECT_FALSE(cards->cardShown());
        EXPECT_EQ(result, c.expected);
        // The next case installs cards of its own, so these have to be gone by then.
        engine::GameObject::Destroy(cards->gameObject());
        harness.Step();
    }
}

TEST_F(AdCardsTest, TheRewardedCountdownRunsInWholeSecondsDownToItsEnd) {
    Open(AdResultOption::Finished);
    ads->ShowRewarded();
    harness.Step();
    // Seconds are rounded up: with a length of 10, the card still says 10 after one frame, and 8
    // when 7.5 s are left.
    EXPECT_EQ(cards->secondsLeft(), static_cast<int>(content::AdCards::kRewardedLength));
    harness.StepSeconds(2.5f);
    EXPECT_EQ(cards->secondsLeft(), static_cast<int>(content::AdCards::kRewardedLength) - 2);
    // This runs about 2.5 s past the end, where the count must stay at 0 and not go below it.
    harness.StepSeconds(content::AdCards::kRewardedLength);
    EXPECT_EQ(cards->secondsLeft(), 0);
}

TEST_F(AdCardsTest, AnInterstitialCanBeClosedOnlyAfterAFewSeconds) {
    Open(AdResultOption::Finished);
    ads->ShowInterstitial();
    harness.Step();
    EXPECT_TRUE(cards->cardShown());
    // Half a second too early the button can't be pressed; one second more brings it half a second
    // past the limit.
    harness.StepSeconds(content::AdCards::kInterstitialCloseAfter - 0.5f);
    EXPECT_FALSE(Pressable("AdClose"));
    harness.StepSeconds(1);
    TapClose();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(cards->cardShown());
}

TEST_F(AdCardsTest, ACardHoldsTheGameStillUntilItCloses) {
    Open(AdResultOption::Finished);
    ads->ShowInterstitial();
    harness.Step();
    EXPECT_TRUE(GamePause::held());
    // Read while the card is already up, so the clock should not move from here on. The card still
    // becomes closable, so its own countdown can't depend on the game's time.
    float before = engine::Time::time();
    harness.StepSeconds(content::AdCards::kInterstitialCloseAfter + 0.5f);
    EXPECT_FLOAT_EQ(engine::Time::time(), before) << "the game's clock waits behind the card";
    TapClose();
    EXPECT_FALSE(GamePause::held());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(AdCardsTest, TheBannerFollowsTheService) {
    Open(AdResultOption::Finished);
    ads->LoadBanner();
    ads->ShowBanner();
    // No frame is stepped in between: the banner has to follow the service at once.
    EXPECT_TRUE(cards->bannerShown());
    ads->HideBanner();
    EXPECT_FALSE(cards->bannerShown());
}

}  // namespace

namespace {

// Full-screen panels: the banner is hidden while they are open.
bool InFullScreenPanel(const engine::Transform* t) {
    // The walk starts at the object itself and ends at the root, whose parent is null.
    for (; t; t = t->parent())
        if (t->gameObject()->name == "ToolShop") return true;
    return false;
}

class BannerPlaceTest : public game_testing::GameFixture,
                        public ::testing::WithParamInterface<const char*> {};

// Every button of the screen, shown now or later, stays above the banner strip.
TEST_P(BannerPlaceTest, TheBannerCoversNoButton) {
    engine::GameObject* zemblo = engine::GameObject::Create("ZembloManager");
    // Keeps the manager alive when the scene under test is loaded below.
    engine::GameObject::DontDestroyOnLoad(zemblo);
    zemblo->AddComponent<ZembloManager>()->data = &content::GameAssets::Data();
    harness.Step();
    harness.Load(GetParam());
    harness.StepSeconds(1);
    int checked = 0;
    // The argument true includes inactive objects, which is how buttons shown only later are
    // checked too.
    for (engine::Button* button : harness.world().FindObjectsOfType<engine::Button>(true)) {
        if (InFullScreenPanel(&button->transform())) continue;
        auto* rect = button->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        ++checked;
        // Corner 0 is the bottom left one, so its height is the button's lower edge.
        EXPECT_GE(corners[0].y, content::AdCards::kBannerHeight) << button->gameObject()->name;
    }
    // A scene in which no button was found would otherwise pass without testing anything.
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, BannerPlaceTest, ::testing::Values("Auction", "PurchaseScene", "Level 1"),
                         [](const auto& info) {
                             // Test names may not contain spaces, so "Level 1" becomes "Level1".
                             std::string name = info.param;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
