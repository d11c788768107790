#include <gtest/gtest.h>

#include "content/UnsavedProgressBanner.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/TempFolder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace {

using content::UnsavedProgressBanner;

class UnsavedProgressBannerTest : public game_testing::GameFixture {
  protected:
    ~UnsavedProgressBannerTest() override { engine::PlayerPrefs::Close(); }
};

// The player must see that nothing is kept, on every screen, without the strip taking a touch
// meant for the screen below; once the store saves again, it goes.
TEST_F(UnsavedProgressBannerTest, ShowsOverEveryScreenWhileProgressIsNotSavedAndLetsTouchesThrough) {
    testing_support::TempFolder dir;
    engine::PlayerPrefs::Open(dir.File("no/such/folder/prefs.sqlite"));  // nothing can be kept there
    UnsavedProgressBanner::Create();
    harness.Step();
    UnsavedProgressBanner* banner = UnsavedProgressBanner::instance;
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->Shown());
    const auto* line = banner->strip->GetComponentInChildren<engine::Text>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, UnsavedProgressBanner::kFallback);
    for (const engine::Graphic* graphic : banner->strip->GetComponentsInChildren<engine::Graphic>())
        EXPECT_FALSE(graphic->raycastTarget) << graphic->gameObject()->name;

    engine::SceneManager::LoadScene("Auction");
    harness.Step(2);
    ASSERT_EQ(UnsavedProgressBanner::instance, banner) << "kept across scene loads";
    EXPECT_TRUE(banner->Shown());

    engine::PlayerPrefs::Open(dir.File("prefs.sqlite"));
    harness.Step();
    EXPECT_FALSE(banner->Shown());
}

}  // namespace
