#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "PaintFixture.h"
#include "platform/VectorMath.h"
#include "platform/paint/CoverageCounter.h"
#include "platform/paint/NearbyPainter.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/window/Window.h"
#include "support/RenderWindowTest.h"

namespace painttest {
namespace {

std::shared_ptr<Material> Unlit(Color c) {
    auto m = std::make_shared<Material>();
    m->color = c;
    m->shader = "Unlit/Texture";
    return m;
}

// The paint stage's look, end to end: a spray tool sweeps the left half of a part whose layer was
// cleared over a grey replica; the frame shows paint there and the replica elsewhere.
// SCRAPYARD_SHOTS=DIR also writes DIR/paint_half.png.
using testing_support::ExpectColor;

class PaintRenderTest : public testing_support::RenderWindowTest {
  protected:
    PaintableTexture* ClearedPartOverReplica() {
        auto mesh = FullQuad();
        PaintableTexture* part = MakePart(mesh, 256, Solid(4, 4, kWhite));
        part->transform().SetLocalScale(Vector3(1.5f));
        Material& m = *part->GetComponent<MeshRenderer>()->sharedMaterial;
        m.shader = "Unlit/Texture";
        m.SetInt("_SrcBlend", 1);
        m.SetInt("_DstBlend", 10);
        m.SetInt("_ZWrite", 0);
        m.EnableKeyword("_ALPHAPREMULTIPLY_ON");
        m.renderQueue = 3000;
        part->tint = {1, 1, 1, 0};
        part->Reset();
        part->tint = kWhite;
        auto* replica = GameObject::Create("Part (Replica)", &part->transform());
        replica->AddComponent<MeshFilter>()->mesh = mesh;
        replica->AddComponent<MeshRenderer>()->sharedMaterial = Unlit({0.5f, 0.5f, 0.5f, 1});
        return part;
    }

    // Rows across the left half of the part, one frame per step, the painter off between rows.
    // Each row ends where the soft brush's rim falls to half strength on the middle line.
    void SprayLeftHalf(NearbyPainter& painter) {
        const float end = -0.144f, steps = 5;
        for (float y = -1.4f; y <= 1.41f; y += 0.2f) {
            painter.SetEnabled(false);
            painter.transform().SetPosition({-1.5f, y, -0.1f});
            h->Step();
            painter.SetEnabled(true);
            for (int i = 0; i <= steps; ++i) {
                painter.transform().SetPosition({-1.5f + (end + 1.5f) * i / steps, y, -0.1f});
                h->Step();
            }
        }
        painter.SetEnabled(false);
    }
};

TEST_F(PaintRenderTest, SprayedHalfShowsPaintAndTheRestShowsTheReplica) {
    PaintableTexture* part = ClearedPartOverReplica();
    auto* counter = part->gameObject()->AddComponent<CoverageCounter>();
    counter->interval = 0;
    auto* painter = GameObject::Create("Spray")->AddComponent<NearbyPainter>();
    painter->SetEnabled(false);
    painter->localDirection = kForward;
    painter->brush.size = 0.35f;
    painter->brush.hardness = 0.6f;
    painter->brush.color = {0.85f, 0.1f, 0.1f, 1};
    h->Step();
    EXPECT_FLOAT_EQ(counter->Coverage(), 1);  // the untouched white base

    SprayLeftHalf(*painter);
    const Picture& img = Frame();
    if (const char* dir = std::getenv("SCRAPYARD_SHOTS")) {
        std::string error;
        EXPECT_TRUE(Screenshot::WritePng(img, std::string(dir) + "/paint_half.png", &error)) << error;
    }
    ExpectColor(At(img, 0.35f, 0.5f), {0.85f, 0.1f, 0.1f, 1}, 0.03f, "sprayed half");
    ExpectColor(At(img, 0.65f, 0.5f), {0.5f, 0.5f, 0.5f, 1}, 0.03f, "replica through the clear half");
    EXPECT_NEAR(counter->Coverage(), 0.5f, 0.06f);
}

}  // namespace
}  // namespace painttest
