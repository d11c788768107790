/*
 * Renders a scene with a sharp edge three times, without blur, with it, and with the volume's
 * weight at 0, and compares colours near the edge. SetUp builds the wall, the UI box and a volume
 * that has no profile yet; the test then attaches the profile and changes the weight between
 * frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/Primitives.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/RenderWindowTest.h"

namespace engine {
namespace {

using testing_support::ExpectColor;

// A white wall over the left half of the view in front of the blue clear colour: a sharp vertical
// edge in the middle of the picture, and a red UI box over the right side.
class BlurPassTest : public testing_support::RenderWindowTest {
  protected:
    void SetUp() override {
        RenderWindowTest::SetUp();
        // The base SetUp may skip the test, and a skip does not leave this function by itself.
        if (IsSkipped()) return;
        GameObject* wall = GameObject::Create("Wall");
        wall->AddComponent<MeshFilter>()->mesh = Primitives::Quad();
        auto material = std::make_shared<Material>();
        material->color = Color(1);
        material->shader = "Unlit/Color";
        wall->AddComponent<MeshRenderer>()->sharedMaterial = material;
        wall->transform().SetLocalScale({20, 20, 1});
        // The quad is 20 wide and centred at x = -10, so its right edge falls at x = 0, the middle
        // of the view.
        wall->transform().SetPosition({-10, 0, 0});

        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>()->SetSizeDelta({1080, 1920});
        canvas->AddComponent<Canvas>();
        GameObject* box = GameObject::Create("Box", &canvas->transform());
        auto* rect = box->AddComponent<RectTransform>();
        rect->SetSizeDelta({300, 300});
        // On the 1080 by 1920 canvas the box's centre is at 540 + 350 = 890 across and 960 + 600 =
        // 1560 down, clear of the edge samples taken at 0.3 of the height.
        rect->SetAnchoredPosition({350, -600});
        box->AddComponent<Image>()->color = Color(1, 0, 0, 1);

        volume = GameObject::Create("Volume")->AddComponent<PostProcessVolume>();
        blur = std::make_shared<PostProcessProfile>();
        blur->blurIterations = 3;
        blur->blurSpread = 1.8f;
    }

    PostProcessVolume* volume = nullptr;
    std::shared_ptr<PostProcessProfile> blur;
};

TEST_F(BlurPassTest, AVolumeWithABlurProfileSoftensTheWorldButNotTheUi) {
    // Kept by value, as more frames are drawn later in the test.
    const Picture sharp = Frame();
    const float justRight = 0.53f, justLeft = 0.47f;
    ExpectColor(At(sharp, justRight, 0.3f), kBlue, 0.01f, "sharp: the background beside the edge");
    ExpectColor(At(sharp, justLeft, 0.3f), Color(1), 0.01f, "sharp: the wall beside the edge");

    volume->profile = blur;
    const Picture soft = Frame();
    // The background has no red and the wall has full red, so the red channel tells how far each
    // has spread into the other.
    Color right = At(soft, justRight, 0.3f), left = At(soft, justLeft, 0.3f);
    EXPECT_GT(right.r, 0.1f) << "the wall bleeds over the edge";
    EXPECT_LT(left.r, 0.9f) << "the background bleeds into the wall";
    EXPECT_GT(left.r, right.r) << "still lighter on the wall's side";
    ExpectColor(At(soft, 0.05f, 0.3f), Color(1), 0.02f, "far from the edge the wall stays white");
    // The red box sits at about 82 % across and 81 % down; its inside edge stays crisp.
    ExpectColor(At(soft, 0.76f, 0.81f), Color(1, 0, 0, 1), 0.01f, "the UI is drawn over the blur");

    // The profile stays attached, so only the weight can be what turns the blur off.
    volume->weight = 0;
    ExpectColor(At(Frame(), justRight, 0.3f), kBlue, 0.01f, "a volume of no weight changes nothing");
}

}  // namespace
}  // namespace engine
