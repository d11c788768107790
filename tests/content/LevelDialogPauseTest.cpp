#include <gtest/gtest.h>

#include "core/GamePause.h"
#include "level/StageManager.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"
#include "support/GameFixture.h"
#include "telemetry/ZembloManager.h"

namespace {

// The first level as a run opens it; its first stage moves the car in by itself.
class LevelDialogPauseTest : public game_testing::GameFixture {
  protected:
    void OpenLevel() {
        engine::GameObject* zemblo = engine::GameObject::Create("ZembloManager");
        engine::GameObject::DontDestroyOnLoad(zemblo);
        zemblo->AddComponent<ZembloManager>()->data = &content::GameAssets::Data();
        harness.Step();
        harness.Load("Level 1");
        ASSERT_TRUE(harness.StepUntil(
            [] { return StageManager::instance && StageManager::instance->currentStageID > 0; }, 600));
    }
    void TapOn(const char* name) {
        engine::GameObject* widget = harness.Find(name);
        ASSERT_NE(widget, nullptr) << name;
        engine::Vector3 corners[4];
        widget->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        harness.Tap(engine::Vector2(corners[0] + corners[2]) * 0.5f);
    }
};

// The language dialog covers the level: behind it no stage moves on, however long it stays open.
TEST_F(LevelDialogPauseTest, StagesWaitWhileTheLanguageDialogIsOpen) {
    struct Case {
        bool dialogOpen;
        bool advances;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialogOpen ? "dialog open" : "no dialog");
        OpenLevel();
        int started = StageManager::instance->currentStageID;
        if (c.dialogOpen) TapOn("LanguageButton");
        harness.StepSeconds(15);
        EXPECT_EQ(StageManager::instance->currentStageID > started, c.advances);
        EXPECT_EQ(GamePause::held(), c.dialogOpen);
        if (c.dialogOpen) {
            TapOn("Close");  // closing rebuilds the level in the chosen language
            harness.Step(2);
            EXPECT_FALSE(GamePause::held());
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        }
    }
}

}  // namespace
