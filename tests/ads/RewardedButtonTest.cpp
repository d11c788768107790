/*
 * Checks how a rewarded button chooses one of its designs and passes captions, presses and
 * interactivity on to it. Build makes the object tree, a test then sets remote values or fields,
 * and the first harness step makes the choice. Whatever affects the choice must therefore be set
 * before that step. The first tests cover the plain switch, and the last ones cover the kinds with
 * a second design, which replaces the whole list when its own switch is on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/RwButton2FABDriveBut.h"
#include "ads/RwButton2FABTimerBut.h"
#include "ads/RwButtonAB.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"
#include "ui/BoolSO.h"
#include "ui/ButtonEffectX.h"
#include "ui/OpenCloseForABTest.h"
#include "ui/StringSO.h"

using engine::GameObject;

namespace {

// A rewarded button with three designs as its children, each an animated button with a caption,
// on an empty scene: the test builds all the button needs.
class RewardedButtonTest : public game_testing::GameFixture {
  protected:
    static constexpr const char* kScene = "RewardedButtonTest";

    RewardedButtonTest() {
        engine::SceneManager::Register(kScene, [] {});
        harness.Load(kScene);
    }

    // The designs are children of the root, while the second one has no parent, so it stays out of
    // the listed designs and has to be destroyed separately.
    template <typename Switch>
    Switch* Build(int designs, bool withSecond = false) {
        GameObject* root = GameObject::Create("Rewarded");
        for (int i = 0; i < designs; ++i) Design(root, "Design " + std::to_string(i));
        GameObject* second = withSecond ? Design(nullptr, "Second") : nullptr;
        auto* button = root->AddComponent<Switch>();
        button->isLoadOnScript = true;
        button->Awake();  // the fields above are the scene's: read them as the scene load would
        // Only some button types have a secondObj. The compile-time test lets the same helper
        // build RwButtonAB, which would not compile with a plain assignment.
        if constexpr (requires { button->secondObj; }) button->secondObj = second;
        return button;
    }
    static GameObject* Design(GameObject* parent, const std::string& name) {
        GameObject* design = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        design->AddComponent<engine::RectTransform>();
        design->AddComponent<engine::Image>();
        design->AddComponent<engine::Button>();
        auto* effect = design->AddComponent<ButtonEffectX>();
        effect->buttonText =
            GameObject::Create("Caption", &design->transform())->AddComponent<engine::Text>();
        return design;
    }
    // Reads each design's own active flag, in list order, so one comparison covers the chosen
    // design and the hidden ones.
    static std::vector<bool> Shown(const OpenCloseForABTest& s) {
        std::vector<bool> shown;
        for (GameObject* design : s.testObjs) shown.push_back(design->activeSelf());
        return shown;
    }
};

// The remote value is an index from 0, so 2 picks the third of three designs.
TEST_F(RewardedButtonTest, RemoteVariantPicksTheDesign) {
    services.analytics->remote["rw_button"] = 2;
    auto* button = Build<RwButtonAB>(3);
    harness.Step();
    EXPECT_EQ(Shown(*button), (std::vector<bool>{false, false, true}));
    ASSERT_NE(button->SelectedObj(), nullptr);
    EXPECT_EQ(button->SelectedObj()->gameObject()->name, "Design 2");
    EXPECT_TRUE(button->SelectedButton()->interactable);
}

// The remote value would pick the third design, so seeing the first proves that abValue was used.
TEST_F(RewardedButtonTest, ByHandIgnoresTheRemoteValue) {
    services.analytics->remote["rw_button"] = 2;
    auto* button = Build<RwButtonAB>(3);
    button->loadByHand = true;
    button->abValue = 0;
    harness.Step();
    EXPECT_EQ(Shown(*button), (std::vector<bool>{true, false, false}));
}

// Index 7 is outside a list of three. The first design is used instead, so the player still gets a
// button.
TEST_F(RewardedButtonTest, AVariantWithoutADesignShowsTheFirst) {
    services.analytics->remote["rw_button"] = 7;
    auto* button = Build<RwButtonAB>(3);
    harness.Step();
    EXPECT_EQ(Shown(*button), (std::vector<bool>{true, false, false}));
    EXPECT_NE(button->SelectedButton(), nullptr);
}

TEST_F(RewardedButtonTest, EmptyDesignListIsReportedAndLeavesNoChosenButton) {
    auto* button = Build<RwButtonAB>(0);
    harness.Step();
    EXPECT_TRUE(engine::Log::Contains("A/B test obje listesi boş"));
    EXPECT_EQ(button->SelectedButton(), nullptr);
    // These two calls have no check after them: with no chosen button they only have to return
    // without a crash.
    button->Interactivate(true);
    button->ButtonAddListener([] {});
}

TEST_F(RewardedButtonTest, SharedFlagAppliesOnlyWhenCheckedAgain) {
    BoolSO canDrive{false};
    auto* button = Build<RwButtonAB>(2);
    button->interactiveFromSo = true;
    button->interactiveSO = &canDrive;
    harness.Step();
    EXPECT_FALSE(button->SelectedButton()->interactable);
    canDrive.value = true;
    // This extra step shows that the shared flag is not polled: the button stays off until
    // CheckInteractivate reads the flag again.
    harness.Step();
    EXPECT_FALSE(button->SelectedButton()->interactable);
    button->CheckInteractivate();
    EXPECT_TRUE(button->SelectedButton()->interactable);
}

TEST_F(RewardedButtonTest, CaptionFromTheSharedTextAndStartingInactive) {
    StringSO caption{"+$500"};
    auto* button = Build<RwButtonAB>(2);
    button->writeFromSO = true;
    button->buttonText = &caption;
    // Called before the first step, so the request to start inactive has to be remembered until a
    // design is chosen.
    button->WillInactivete();
    harness.Step();
    EXPECT_EQ(button->SelectedButtonText()->text, "+$500");
    EXPECT_FALSE(button->SelectedButton()->interactable);
    button->CloseButtonText();
    EXPECT_FALSE(button->SelectedButtonText()->gameObject()->activeSelf());
    // Opening the caption also makes the button interactable again, which undoes the inactive
    // start.
    button->OpenButtonText();
    EXPECT_TRUE(button->SelectedButtonText()->gameObject()->activeSelf());
    EXPECT_TRUE(button->SelectedButton()->interactable);
}

TEST_F(RewardedButtonTest, ListenerGoesToTheChosenDesign) {
    services.analytics->remote["rw_button"] = 1;
    auto* button = Build<RwButtonAB>(2);
    harness.Step();
    int presses = 0;
    button->ButtonAddListener([&presses] { ++presses; });
    // Both designs are clicked, and a total of 1 shows that the hidden one got no listener.
    button->testObjs[1]->GetComponent<engine::Button>()->Click();
    button->testObjs[0]->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(presses, 1);
}

TEST_F(RewardedButtonTest, SecondDesignSwitchesHideEveryListedDesign) {
    struct Case {
        const char* key;
        bool drive;
    };
    for (Case c : {Case{"drive_button", true}, Case{"claim_offer_button", false}}) {
        // The whole map is replaced on each pass, so the key of the previous case cannot switch on
        // the second design. With rw_button at 1, the second listed design would show if the
        // switch had no effect.
        services.analytics->remote = {{"rw_button", 1}, {c.key, 1}};
        // The two button types differ, so one side is cast to the shared base to give the
        // conditional a single type.
        RwButton2FAB* button = c.drive ? static_cast<RwButton2FAB*>(Build<RwButton2FABDriveBut>(3, true))
                                       : Build<RwButton2FABTimerBut>(3, true);
        harness.Step();
        EXPECT_EQ(Shown(*button), (std::vector<bool>{false, false, false})) << c.key;
        EXPECT_TRUE(button->secondObj->activeSelf()) << c.key;
        EXPECT_EQ(button->selectedObj, button->secondObj) << c.key;
        EXPECT_TRUE(button->secondObj->GetComponent<engine::Button>()->interactable) << c.key;
        // Both objects go before the next case, and the step lets their removal take effect.
        GameObject::Destroy(button->gameObject());
        GameObject::Destroy(button->secondObj);
        harness.Step();
    }
}

// Only rw_button is set, so the choice falls back to the list and index 1 shows. The caption must
// reach that design and not the hidden second one.
TEST_F(RewardedButtonTest, WithoutTheSwitchTheSecondDesignIsHidden) {
    services.analytics->remote["rw_button"] = 1;
    auto* button = Build<RwButton2FABTimerBut>(3, true);
    StringSO caption{"Claim ×3"};
    button->writeFromSO = true;
    button->buttonText = &caption;
    harness.Step();
    EXPECT_FALSE(button->secondObj->activeSelf());
    EXPECT_EQ(Shown(*button), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(button->selectedButton->buttonText->text, "Claim ×3");
}

// No remote value is set here, so loadByHand2 alone has to bring up the second design and hide the
// list.
TEST_F(RewardedButtonTest, ForcedSecondDesignByHand) {
    auto* button = Build<RwButton2FABDriveBut>(2, true);
    button->loadByHand2 = true;
    harness.Step();
    EXPECT_TRUE(button->secondObj->activeSelf());
    EXPECT_EQ(Shown(*button), (std::vector<bool>{false, false}));
}

}  // namespace
