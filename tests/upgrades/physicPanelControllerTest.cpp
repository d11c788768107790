/*
 * Plays the end of a sale frame by frame and checks what the box panel shows, saves and opens
 * next. Tests get the panel from OpenPanel or Reopen, start it with a call such as BoxAnim or
 * NextScene, then step the harness until a condition holds. Level requests arrive in `routed`
 * through an event handler, so an empty `routed` means none was raised. The fill is stored
 * inverted: lockPhysicPercent is the share still locked, 1 for an empty box.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/EventManagement.h"
#include "localisation/TextTranslation.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/SaleFixture.h"

namespace {

class physicPanelControllerTest : public game_testing::SaleFixture {
  protected:
    physicPanelControllerTest() {
        Data().offerCounter = 1;  // one car sold: not a one-time offer's turn
        EventManagement::onCallLoadLevel.Add(this, [this](LoadLevelType type) { routed.push_back(type); });
    }
    // The handler captures this fixture, so leaving it registered would let a later level request
    // write into a destroyed vector.
    ~physicPanelControllerTest() override { EventManagement::onCallLoadLevel.Remove(this); }

    // Gives null when no sale opens or when animCont is of another type. Haptics are switched on
    // here because tests count the pulses.
    physicPanelController* OpenPanel() {
        AuctionManager* sale = OpenSale();
        if (!sale) return nullptr;
        engine::Services::Haptics().SetEnabled(true);
        return dynamic_cast<physicPanelController*>(sale->animCont);
    }
    // Loads the scene again, so callers must replace the panel pointer they held with the one
    // returned.
    physicPanelController* Reopen() {
        harness.Load("Auction");
        harness.Step();
        return dynamic_cast<physicPanelController*>(AuctionManager::instance->animCont);
    }

    // The percentage texts as they change, from BoxAnim until `done` holds.
    template <typename Done>
    std::vector<std::string> Watch(physicPanelController* panel, Done done) {
        std::vector<std::string> seen;
        panel->BoxAnim();
        bool counting = false;  // the label says nothing until the fill starts
        // If `done` never holds, the limit ends the wait and the texts seen so far are returned;
        // the caller's comparison then fails.
        harness.StepUntil(
            [&] {
                const std::string& now = panel->percentText->text;
                counting = counting || !now.empty();
                // Only changes are stored, so a text that stays for several frames counts once.
                // After counting starts an empty text is stored too, and reading comes before
                // done(), so the last change is not lost.
                if (counting && (seen.empty() || seen.back() != now)) seen.push_back(now);
                return done();
            },
            600);
        return seen;
    }

    // Both ends are included: 76 to 99 gives 24 texts, "%76" to "%99".
    static std::vector<std::string> Counting(int from, int to) {
        std::vector<std::string> texts;
        for (int n = from; n <= to; ++n) texts.push_back("%" + std::to_string(n));
        return texts;
    }

    std::vector<LoadLevelType> routed;
};

// From an empty box, and from a quarter and a half full: 25 ticks each, then the next car.
TEST_F(physicPanelControllerTest, EachSaleFillsAQuarterIn25Ticks) {
    // `from` is the percentage already filled and `after` the locked share once sold: 0.75 locked
    // means 25 filled, and a quarter more leaves 0.5.
    struct Case {
        float locked;
        int from;
        float after;
    };
    physicPanelController* panel = OpenPanel();
    for (Case c : {Case{1, 0, 0.75f}, Case{0.75f, 25, 0.5f}, Case{0.5f, 50, 0.25f}}) {
        Data().gamePhysics.lockPhysicPercent = c.locked;
        // `routed` still holds the previous case's request here, which marks every case but the
        // first; clearing it earlier would skip the reload. The locked share is set before the
        // reload so the new panel starts from it.
        if (!routed.empty()) panel = Reopen();
        routed.clear();
        services.haptics->Clear();
        int car = Data().currentCarID;
        std::vector<std::string> seen = Watch(panel, [&] { return !routed.empty(); });
        // The starting number is written and raised by the first tick within one frame.
        EXPECT_EQ(seen, Counting(c.from + 1, c.from + 25)) << "from " << c.locked;
        EXPECT_EQ(services.haptics->PulseCount(engine::HapticPulse::Selection), 25);
        EXPECT_NEAR(panel->physicBoxLocked->fillAmount(), c.locked - 0.25f, 1e-4f);
        // Quarters are exact in a float, so the stored share can be compared without a tolerance.
        EXPECT_EQ(Data().gamePhysics.lockPhysicPercent, c.after);
        EXPECT_EQ(routed, std::vector<LoadLevelType>{LoadLevelType::PurchaseScene});
        EXPECT_EQ(Data().currentCarID, car + 1);
        EXPECT_FALSE(panel->openBoxButton->activeSelf());
    }
    // Reads the save back instead of the live data, to show that the three sales were stored.
    GameData saved;
    DataManager::Load(saved);
    EXPECT_EQ(saved.gamePhysics.lockPhysicPercent, 0.25f);
    EXPECT_EQ(saved.carInfo.carID, 4);
}

TEST_F(physicPanelControllerTest, TheNextCarFollowsAThirdOfASecondAfterTheLastTick) {
    physicPanelController* panel = OpenPanel();
    panel->BoxAnim();
    ASSERT_TRUE(harness.StepUntil([&] { return panel->percentText->text == "%25"; }, 400));
    double filled = engine::Time::timeAsDouble();
    ASSERT_TRUE(harness.StepUntil([&] { return !routed.empty(); }, 100));
    // Accepts a delay of 0.37 to 0.47 seconds, counted from the frame where "%25" was first seen.
    EXPECT_NEAR(engine::Time::timeAsDouble() - filled, 0.07 + 0.35, 0.05);
}

TEST_F(physicPanelControllerTest, TheFourthFillTakes24TicksAndOpensIntoTheFirstTools) {
    Data().gamePhysics.lockPhysicPercent = 0.25f;
    physicPanelController* panel = OpenPanel();
    std::vector<std::string> seen = Watch(panel, [&] { return panel->openBoxButton->activeSelf(); });
    std::vector<std::string> expected = Counting(76, 99);
    // The label is cleared at the last step, so "%100" never appears.
    expected.push_back("");
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(services.haptics->PulseCount(engine::HapticPulse::Selection), 24);
    EXPECT_EQ(Data().gamePhysics.lockPhysicPercent, 0.0f);
    for (engine::GameObject* shown : {panel->effect, panel->tapText, panel->openBoxParticle})
        EXPECT_TRUE(shown->activeSelf()) << shown->name;
    EXPECT_TRUE(panel->anim->GetBool("boxEffect"));
    // One second is well beyond the delay after which a partly filled box moves on.
    harness.StepSeconds(1);
    EXPECT_TRUE(routed.empty()) << "a full box waits for the tap";

    TapOn(panel->openBoxButton);
    for (engine::GameObject* hidden : {panel->effect, panel->tapText, panel->openBoxButton})
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name;
    ASSERT_TRUE(harness.StepUntil([&] { return panel->physicArea->activeSelf(); }, 120));
    EXPECT_FALSE(panel->boxArea->activeSelf());
    EXPECT_EQ(panel->physicObject->sprite, panel->physicSprite[0]);
    EXPECT_EQ(panel->physicGround->sprite, panel->physicGroundSprite[0]);
    EXPECT_EQ(panel->toolText->text,
              "\"" + TextTranslation::Read(40) + " & " + TextTranslation::Read(41) + "\"");
    // Opening the box counts it and sets the locked share from 0 back to 1, an empty box for the
    // next sale.
    EXPECT_EQ(Data().gamePhysics.unlockPhysicCount, 1);
    EXPECT_EQ(Data().gamePhysics.lockPhysicPercent, 1.0f);

    engine::GameObject* next = nullptr;
    ASSERT_TRUE(harness.StepUntil([&] { return (next = harness.Find("Continue")) != nullptr; }, 120));
    engine::Vector3 corners[4];
    next->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal, so their mean is the middle of the button.
    engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    harness.Press(centre);
    harness.Release();
    harness.Press(centre);  // a second tap in the same frames moves on only once
    harness.Step();
    harness.Release();
    harness.Step();
    EXPECT_EQ(routed, std::vector<LoadLevelType>{LoadLevelType::PurchaseScene});
    EXPECT_EQ(Data().currentCarID, 1);
    GameData saved;
    DataManager::Load(saved);
    EXPECT_EQ(saved.gamePhysics.unlockPhysicCount, 1);
}

TEST_F(physicPanelControllerTest, ToolTextsOfEachBox) {
    physicPanelController* panel = OpenPanel();
    auto T = [](int n) { return TextTranslation::Read(n); };
    const std::string q = "\"";
    std::vector<std::string> expected = {q + T(40) + " & " + T(41) + q, q + T(42) + " & " + T(43) + q,
                                         q + T(44) + q, q + T(45) + q};
    for (int v = 0; v < 4; ++v) {
        panel->TranslateToolText(v);
        EXPECT_EQ(panel->toolText->text, expected[v]) << v;
    }
    // The loop ended on box 3, so its text must still be there.
    panel->TranslateToolText(4);
    EXPECT_EQ(panel->toolText->text, expected[3]) << "any other box leaves the text";
}

TEST_F(physicPanelControllerTest, LevelOrdersStartingWithGrindAndPaintShowThoseTools) {
    for (int order : {2, 3}) {
        services.analytics->remote["level_order"] = order;
        // The first pass opens a box, so without this reset the second would start with one
        // already counted.
        Data().gamePhysics = GamePhysics{};
        Data().gamePhysics.lockPhysicPercent = 0.25f;
        physicPanelController* panel = order == 2 ? OpenPanel() : Reopen();
        EXPECT_EQ(panel->physicSprite[0], panel->grindpaintSprite);
        panel->BoxAnim();
        ASSERT_TRUE(harness.StepUntil([&] { return panel->openBoxButton->activeSelf(); }, 400));
        panel->OpenBoxAnim();
        ASSERT_TRUE(harness.StepUntil([&] { return panel->physicArea->activeSelf(); }, 120));
        EXPECT_EQ(panel->physicObject->sprite, panel->grindpaintSprite);
    }
}

TEST_F(physicPanelControllerTest, AStoredEmptyFillCountsAsAnEmptyBox) {
    // 0 is also what a full box holds until it is tapped.
    Data().gamePhysics.lockPhysicPercent = 0;
    OpenPanel();
    EXPECT_EQ(Data().gamePhysics.lockPhysicPercent, 1.0f);
}

TEST_F(physicPanelControllerTest, EveryFifthCarDrawsAMissingOfferCarEvenly) {
    StartRun();
    std::set<std::string> opened;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Data().offerCounter = 10;
        // Entries 0 and 2 are the missing cars, and entry n leads to scene n + 1: RewardLevel1 and
        // RewardLevel3.
        Data().offerCarInfo = {false, true, false, true, true, true};
        engine::Random::InitState(seed);
        physicPanelController* panel = Reopen();
        panel->NextScene();
        ASSERT_TRUE(engine::SceneManager::IsLoadPending());
        opened.insert(engine::SceneManager::PendingSceneName());
    }
    // Passes when both missing cars turn up at least once in twelve seeds and no other scene does.
    EXPECT_EQ(opened, (std::set<std::string>{"RewardLevel1", "RewardLevel3"}));
    EXPECT_TRUE(routed.empty());
}

TEST_F(physicPanelControllerTest, ThePlateFlowGoesToItsOwnHub) {
    services.analytics->remote["expertise"] = 1;
    physicPanelController* panel = OpenPanel();
    panel->NextScene();
    EXPECT_EQ(routed, std::vector<LoadLevelType>{LoadLevelType::NewPurchaseScene});
    // Here only carInfo.carID advances; in the usual flow currentCarID rises too.
    EXPECT_EQ(Data().currentCarID, 0);
    EXPECT_EQ(Data().carInfo.carID, 2);
}

}  // namespace
