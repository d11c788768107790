#include <gtest/gtest.h>

#include <memory>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/VectorMath.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/window/Window.h"
#include "support/RenderWindowTest.h"

namespace engine {
namespace {

std::shared_ptr<Mesh> Quad(float half) {
    auto m = std::make_shared<Mesh>();
    m->positions = {{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}};
    m->normals.assign(4, Vector3(0, 0, -1));
    m->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    m->indices = {0, 1, 2, 0, 2, 3};
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> Cube(float half) {
    auto m = std::make_shared<Mesh>();
    const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : normals) {
        Vector3 u = std::abs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        Vector3 v = glm::cross(n, u);
        uint32_t base = static_cast<uint32_t>(m->positions.size());
        for (Vector2 c : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
            m->positions.push_back((n + u * c.x + v * c.y) * half);
            m->normals.push_back(n);
            m->uvs.push_back((c + 1.0f) * 0.5f);
        }
        m->indices.insert(m->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    m->MarkChanged();
    return m;
}

// A cube without its far (+z) face, whose maker says its inside never shows.
std::shared_ptr<Mesh> OpenCube(float half, bool insideOut) {
    auto m = Cube(half);
    m->indices.erase(m->indices.begin() + 24, m->indices.begin() + 30);
    if (insideOut)
        for (size_t t = 0; t < m->indices.size(); t += 3) std::swap(m->indices[t + 1], m->indices[t + 2]);
    m->backFacesHidden = true;
    m->MarkChanged();
    return m;
}

// Pixels read back from a real frame.
using testing_support::ExpectColor;

class RenderPixelTest : public testing_support::RenderWindowTest {
  protected:
    MeshRenderer* Add(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat, Vector3 pos,
                      Transform* parent = nullptr) {
        auto* go = GameObject::Create("Part", parent);
        go->transform().SetLocalPosition(pos);
        go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
        auto* r = go->AddComponent<MeshRenderer>();
        r->sharedMaterial = std::move(mat);
        return r;
    }
    static std::shared_ptr<Material> Flat(Color c) {
        auto m = std::make_shared<Material>();
        m->color = c;
        m->smoothness = 0;
        m->shader = "Unlit/Color";
        return m;
    }
};

// A mesh seen from far away shows the mean of its texture, not whichever texels the pixels happen
// to land on: a fine black and white check reads as an even grey.
TEST_F(RenderPixelTest, AFarTexturedMeshShowsTheMeanOfItsTexels) {
    auto check = std::make_shared<Texture>(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) check->SetPixel(x, y, ((x / 2 + y / 2) % 2) ? kWhite : kBlack);
    auto material = Flat(kWhite);
    material->mainTexture = check;
    Add(Quad(0.15f), material, Vector3(0));  // about 25 pixels across for 256 texels
    const Picture& frame = Frame();
    for (float fx : {0.47f, 0.49f, 0.5f, 0.51f, 0.53f})
        for (float fy : {0.49f, 0.5f, 0.51f})
            ExpectColor(At(frame, fx, fy), Color(0.5f, 0.5f, 0.5f, 1), 0.12f, "grey");
}

// Closed meshes lose their back faces, which must never show: what a closed red box holds stays
// hidden, also when the box is mirrored; from inside a box its walls still show; an open quad is
// seen from behind as from the front. A box open at its far end whose inside never shows is
// treated alike, whichever way its triangles turn.
TEST_F(RenderPixelTest, OnlyTheHiddenSideOfAClosedMeshIsLeftOut) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        Vector3 scale;
        Vector3 eulerDegrees;
        bool greenInside;
    };
    const Case cases[] = {
        {"closed box", Cube(1), Vector3(1), Vector3(0), true},
        {"mirrored closed box", Cube(1), Vector3(-1, 1, 1), Vector3(0), true},
        {"camera inside a closed box", Cube(10), Vector3(1), Vector3(0), false},
        {"open quad from behind", Quad(1), Vector3(1), Vector3(0, 180, 0), false},
        {"open box that hides its inside", OpenCube(1, false), Vector3(1), Vector3(0), true},
        {"open box that hides its inside, turned inside out", OpenCube(1, true), Vector3(1), Vector3(0),
         true},
        {"mirrored open box that hides its inside", OpenCube(1, false), Vector3(-1, 1, 1), Vector3(0), true},
        {"camera inside an open box that hides its inside, facing a wall", OpenCube(10, false), Vector3(1),
         Vector3(0, 180, 0), false},
    };
    for (const Case& c : cases) {
        MeshRenderer* outer = Add(c.mesh, Flat(kRed), Vector3(0));
        outer->transform().SetLocalScale(c.scale);
        outer->transform().SetLocalEulerAngles(c.eulerDegrees);
        MeshRenderer* inner = c.greenInside ? Add(Cube(0.3f), Flat(kGreen), Vector3(0)) : nullptr;
        ExpectColor(At(Frame(), 0.5f, 0.5f), kRed, 0.05f, c.name);
        GameObject::Destroy(outer->gameObject());
        if (inner) GameObject::Destroy(inner->gameObject());
        h->Step();
    }
}

// Meshes wholly out of view are not drawn; whatever reaches into the view still is, however its
// box and its transforms place it.
TEST_F(RenderPixelTest, WhatReachesIntoTheViewIsDrawn) {
    auto shifted = [](float dx) {
        auto m = Quad(1);
        for (Vector3& p : m->positions) p.x += dx;
        m->MarkChanged();
        return m;
    };
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        Vector3 parentPosition, parentScale, position;
        float fx;  // where on the picture it shows
    };
    const Case cases[] = {
        {"far larger than the view, centred off it", Quad(40), Vector3(0), Vector3(1), Vector3(38, 0, 0),
         0.5f},
        {"its mesh off to one side, moved back by its object", shifted(10), Vector3(0), Vector3(1),
         Vector3(-10, 0, 0), 0.5f},
        {"mirrored into view by its parent", shifted(10), Vector3(10, 0, 0), Vector3(-1, 1, 1), Vector3(0),
         0.5f},
        {"a sliver at the edge of the view", Quad(1), Vector3(0), Vector3(1), Vector3(2.55f, 0, 0), 0.995f},
    };
    for (const Case& c : cases) {
        auto* parent = GameObject::Create("Parent");
        parent->transform().SetLocalPosition(c.parentPosition);
        parent->transform().SetLocalScale(c.parentScale);
        Add(c.mesh, Flat(kRed), c.position, &parent->transform());
        ExpectColor(At(Frame(), c.fx, 0.5f), kRed, 0.05f, c.name);
        GameObject::Destroy(parent);
        h->Step();
    }
}

TEST_F(RenderPixelTest, OpaqueRedCubeInFrontOfBlue) {
    auto lit = std::make_shared<Material>();
    lit->color = kRed;
    lit->smoothness = 0;
    Add(Cube(0.5f), lit, {0, 0, 0});
    const Picture& img = Frame();
    ASSERT_EQ(img.width, 270);
    ASSERT_EQ(img.height, 480);
    Color centre = At(img, 0.5f, 0.5f);
    EXPECT_GT(centre.r, 0.6f);
    EXPECT_LT(centre.g, 0.15f);
    EXPECT_LT(centre.b, 0.15f);
    ExpectColor(At(img, 0.05f, 0.05f), kBlue, 0.01f, "corner shows the clear colour");
}

TEST_F(RenderPixelTest, HalfTransparentLayerBlendsOverWhatIsBehind) {
    Add(Cube(0.5f), Flat(kRed), {0, 0, 0});
    auto glass = Flat(Color(1, 1, 1, 0.5f));
    glass->SetInt("_SrcBlend", static_cast<int>(BlendFactor::SrcAlpha));
    glass->SetInt("_DstBlend", static_cast<int>(BlendFactor::OneMinusSrcAlpha));
    glass->SetInt("_ZWrite", 0);
    glass->renderQueue = RenderQueue::Transparent;
    Add(Quad(3), glass, {0, 0, -1});
    const Picture& img = Frame();
    ExpectColor(At(img, 0.5f, 0.5f), Color(1, 0.5f, 0.5f, 1), 0.02f, "over the cube");
    ExpectColor(At(img, 0.05f, 0.05f), Color(0.5f, 0.5f, 1, 1), 0.02f, "over the background");
}

TEST_F(RenderPixelTest, TransparentLayerBehindAnOpaqueObjectStaysHidden) {
    auto glass = Flat(Color(0, 1, 0, 0.5f));
    glass->SetInt("_SrcBlend", static_cast<int>(BlendFactor::SrcAlpha));
    glass->SetInt("_DstBlend", static_cast<int>(BlendFactor::OneMinusSrcAlpha));
    glass->SetInt("_ZWrite", 0);
    glass->renderQueue = RenderQueue::Transparent;
    Add(Quad(6), glass, {0, 0, 2});  // created first and behind the cube
    Add(Cube(0.5f), Flat(kRed), {0, 0, 0});
    const Picture& img = Frame();
    ExpectColor(At(img, 0.5f, 0.5f), kRed, 0.02f, "cube in front");
    ExpectColor(At(img, 0.05f, 0.05f), Color(0, 0.5f, 0.5f, 1), 0.02f, "glass over blue");
}

TEST_F(RenderPixelTest, PremultipliedPaintLayerOverItsOwnReplica) {
    // The paint set-up: an opaque replica and, on the same mesh, a premultiplied transparent layer
    // whose texture is painted on its left half only.
    auto layerTex = std::make_shared<Texture>(8, 8, Color(0, 0, 0, 0));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) layerTex->SetPixel(x, y, kGreen);
    auto layer = Flat(kWhite);
    layer->mainTexture = layerTex;
    layerTex->filterLinear = false;
    layer->SetInt("_SrcBlend", 1);
    layer->SetInt("_DstBlend", 10);
    layer->SetInt("_ZWrite", 0);
    layer->EnableKeyword("_ALPHAPREMULTIPLY_ON");
    layer->renderQueue = 3000;
    auto quad = Quad(1.5f);
    MeshRenderer* target = Add(quad, layer, {0, 0, 0});
    Add(quad, Flat(kRed), {0, 0, 0}, &target->transform());  // the replica, a child at rest

    const Picture& img = Frame();
    ExpectColor(At(img, 0.4f, 0.5f), kGreen, 0.02f, "painted half");
    ExpectColor(At(img, 0.6f, 0.5f), kRed, 0.02f, "unpainted half shows the replica");

    // A painter changes a sub-rectangle; the next frame shows it.
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x) layerTex->SetPixel(x, y, kWhite);
    const Picture& after = Frame();
    ExpectColor(At(after, 0.6f, 0.5f), kWhite, 0.02f, "repainted half");
}

// Whether a repainted texture is sent again whole under a new name (small ones) or written in
// place (large ones), the next frame shows the new pixels with the texture's own filtering.
TEST_F(RenderPixelTest, ATextureRepaintedAfterItWasDrawnShowsTheNewPixels) {
    struct Case {
        const char* name;
        int size;
        bool linear;
    };
    const Case cases[] = {
        {"small, filtered (drawn with mip levels at first)", 64, true},
        {"small, nearest", 64, false},
        {"large, filtered", 1024, true},
    };
    for (const Case& c : cases) {
        auto texture = std::make_shared<Texture>(c.size, c.size, kRed);
        texture->filterLinear = c.linear;
        auto material = Flat(kWhite);
        material->mainTexture = texture;
        MeshRenderer* quad = Add(Quad(1.5f), material, Vector3(0));
        ExpectColor(At(Frame(), 0.5f, 0.5f), kRed, 0.02f, c.name);
        const int from = c.size / 2 - c.size / 8, to = c.size / 2 + c.size / 8;
        for (int y = from; y < to; ++y)
            for (int x = from; x < to; ++x) texture->SetPixel(x, y, kGreen);
        const Picture& after = Frame();
        ExpectColor(At(after, 0.5f, 0.5f), kGreen, 0.02f, c.name);
        ExpectColor(At(after, 0.5f, 0.5f - 0.3f * 1.5f / 2.5f), kRed, 0.02f, c.name);
        GameObject::Destroy(quad->gameObject());
        h->Step();
    }
}

TEST_F(RenderPixelTest, UiDrawsOverTheSceneWithText) {
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    auto* panel = GameObject::Create("Panel", &canvas->transform())->AddComponent<RectTransform>();
    panel->SetAnchors({0, 1}, {0, 1});
    panel->SetPivot({0, 1});
    panel->SetSizeDelta({400, 200});
    panel->SetAnchoredPosition({0, 0});
    panel->gameObject()->AddComponent<Image>()->color = kYellow;
    auto* label = GameObject::Create("Label", &panel->transform())->AddComponent<RectTransform>();
    label->Stretch();
    auto* text = label->gameObject()->AddComponent<Text>();
    text->text = "LEVEL 7";
    text->fontSize = 90;
    text->color = kBlack;
    text->alignment = TextAnchor::MiddleCenter;
    const Picture& img = Frame();
    ExpectColor(At(img, 0.02f, 0.01f), kYellow, 0.02f, "panel corner");
    ExpectColor(At(img, 0.6f, 0.5f), kBlue, 0.01f, "scene outside the panel");
    int dark = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            if (img.Pixel(x, y)[0] < 100) ++dark;
    EXPECT_GT(dark, 100) << "the caption's glyphs";
}

// A glyph atlas keeps only its alpha on the GPU (and, stored as alpha alone, on the CPU too); drawn,
// it must still read as white with that alpha, also where it is written after its first upload.
TEST_F(RenderPixelTest, ACoverageOnlyTextureShowsWhiteWithItsAlpha) {
    struct Case {
        const char* kind;
        Texture::Channels channels;
        bool coverageOnly;
    };
    for (const Case& c : {Case{"RGBA kept as coverage", Texture::Channels::Rgba, true},
                          Case{"alpha alone", Texture::Channels::Alpha, false}}) {
        SCOPED_TRACE(c.kind);
        auto atlas = std::make_shared<Texture>(2, 1, Color(1, 1, 1, 0), c.channels);
        atlas->coverageOnly = c.coverageOnly;
        atlas->filterLinear = false;
        atlas->SetPixel(0, 0, Color(1, 1, 1, 1));
        auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        auto* box = GameObject::Create("Box", &canvas->transform())->AddComponent<RectTransform>();
        box->Stretch();
        auto* image = box->gameObject()->AddComponent<Image>();
        image->sprite = Sprite::Create(atlas);
        image->color = kYellow;
        const Picture& first = Frame();
        ExpectColor(At(first, 0.25f, 0.5f), kYellow, 0.01f, "covered half: white tinted yellow");
        ExpectColor(At(first, 0.75f, 0.5f), kBlue, 0.01f, "uncovered half: the scene behind");

        atlas->SetPixel(1, 0, Color(1, 1, 1, 1));
        ExpectColor(At(Frame(), 0.75f, 0.5f), kYellow, 0.01f, "covered after the first upload");
        GameObject::Destroy(canvas->gameObject());
    }
}

}  // namespace
}  // namespace engine
