/*
 * Builds a small level whose first stage grinds the coating off a flat panel, and gives tests
 * exact control over how much coating is left. Load registers a scene builder with a copy of the
 * current layout, loads it and waits until the grind stage has started. From then on a test either
 * holds the simulated finger on the panel or erases a chosen number of texels, and follows the
 * stage through the pointers that Build filled in.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PaintablePanel.h"
#include "content/hud/LevelHud.h"
#include "level/StageManager.h"
#include "mechanics/GamePhysic.h"
#include "mechanics/GrindV2.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/paint/CoverageCounter.h"
#include "platform/paint/NearbyPainter.h"
#include "platform/paint/PaintableTexture.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "support/LevelFixture.h"

namespace mechanics_testing {

// A level whose first stage grinds a 2 x 2 quad ("Hood") facing the camera: a 32 x 32 coating
// layer, opaque, mapped onto the whole quad. The grinder has three tool records, each with its
// disc and its dust, sparks and powder. The level HUD is real; a stand-in stage follows, so the
// grind stage's end shows as its object switching off.
class GrindStageFixture : public game_testing::LevelFixture {
  protected:
    static constexpr const char* kScene = "GrindStageLevel";
    static constexpr int kLayerSide = 32;
    static constexpr int kTexels = kLayerSide * kLayerSide;
    static constexpr float kFrame = 1.0f / 60.0f;
    // The part and the tool are both set at this height, so they share a horizontal line.
    static constexpr float kCameraY = 2;
    static constexpr int kRecords = 3;

    // Read at Load and copied into the scene builder, so a change made later takes effect only
    // with the next Load.
    struct Layout {
        bool segment = true;  // the grind stage owns a bar segment
        // From the camera's start to the part along z; the tool itself starts 1 unit in front of
        // the camera.
        float distance = 3.5f;
        float interval = 0.5f;  // GrindV2::Interval
        float counterInterval = 0;
    } layout;

    // May be called again within a test to start afresh. Each call replaces the scene and refills
    // the pointers below, so pointers copied from an earlier load must not be used after it.
    void Load() {
        game_testing::TestLevel stages = level;
        stages.stages = {game_testing::TestLevel::Stage()};
        const Layout l = layout;
        // Captures the stages and the layout by value, because the registered builder outlives
        // this call and its locals.
        engine::SceneManager::Register(kScene, [this, stages, l] { Build(stages, l); });
        harness.Load(kScene);
        ASSERT_GT(FramesUntil([this] { return grind->started(); }), 0) << "the grind stage never started";
    }

    // The tool is also inactive before its turn, so being switched off counts as an end only once
    // the stage has started.
    bool Ended() const { return grind->started() && !grind->gameObject()->activeSelf(); }
    int FramesUntilEnded(float seconds) {
        // Turns seconds into frames: 3 seconds are about 180. The tests read a result of -1 as the
        // time running out.
        return FramesUntil([this] { return Ended(); }, static_cast<int>(seconds / kFrame));
    }

    // Erases the first `count` texels of the coating (row by row) in one stamp.
    void EraseTexels(int count) {
        // The mask starts fully clear, so texels outside the chosen ones keep their coating.
        auto mask = std::make_shared<engine::Texture>(kLayerSide, kLayerSide, engine::Color(0));
        // Fills whole rows first: 802 gives 25 rows of 32 and two texels of the next. The min
        // keeps a larger count from writing outside the mask.
        for (int i = 0; i < std::min(count, kTexels); ++i)
            mask->SetPixel(i % kLayerSide, i / kLayerSide, engine::Color(1));
        engine::PaintBrush brush;
        brush.shape = engine::BrushShape::TextureMask;
        brush.blend = engine::BrushBlend::Erase;
        brush.mask = mask;
        // A radius of 16 texels around the centre makes the mask cover the 32 x 32 layer one to
        // one. Later stamps include the earlier texels, so 501 followed by 1003 leaves 1003 erased
        // in all.
        layer->Stamp({0.5f, 0.5f}, kLayerSide / 2.0f, brush);
    }
    int CoatedTexels() const {
        int n = 0;
        // A texel counts as coated while its alpha is in the upper half, 128 or more.
        for (uint8_t a : layer->alphaPlane()) n += a > 127;
        return n;
    }

    // Follows the ray through a screen point to the plane of constant z in which the part lies.
    // This holds only while the panel faces along z and the ray is not parallel to it, since t
    // divides by direction.z.
    engine::Vector3 OnPart(engine::Vector2 screen) const {
        engine::Ray ray = engine::Camera::main()->ScreenPointToRay(engine::Vector3(screen, 0));
        float t = (part->transform().position().z - ray.origin.z) / ray.direction.z;
        return ray.origin + ray.direction * t;
    }
    static engine::Vector2 ScreenCentre() { return {540, 960}; }

    // The scene owns the objects behind these raw pointers; they are null until the first Load.
    GrindV2* grind = nullptr;
    engine::GameObject* part = nullptr;
    engine::PaintableTexture* layer = nullptr;
    engine::CoverageCounter* counter = nullptr;
    engine::NearbyPainter* eraser = nullptr;
    std::shared_ptr<engine::Material> metal;
    content::LevelHud::Parts hud;

  private:
    void BuildPart(const Layout& l) {
        part = engine::GameObject::Create("Hood");
        part->transform().SetPosition({0, kCameraY, level.cameraStart.z + l.distance});
        auto rust = std::make_shared<engine::Material>();
        rust->mainTexture =
            std::make_shared<engine::Texture>(kLayerSide, kLayerSide, engine::Color(0.55f, 0.3f, 0.2f, 1));
        layer = MakePaintable(*part, FlatPanel(2), rust, kLayerSide);
        counter = part->AddComponent<engine::CoverageCounter>();
        counter->interval = l.counterInterval;
    }

    static engine::ParticleSystem* Effect(const std::string& name, engine::Transform* parent) {
        auto* effect = engine::GameObject::Create(name, parent)->AddComponent<engine::ParticleSystem>();
        // Starts at zero, so any emission a test reads was switched on by the stage.
        effect->emission.rateOverTime = 0;
        return effect;
    }

    engine::GameObject* BuildStage(const Layout& l, engine::Transform* root) {
        engine::GameObject* tool = engine::GameObject::Create("Grind", root);
        // Switched off before components are added, so the stage does not start while its target
        // and records are still missing.
        tool->SetActive(false);
        tool->transform().SetPosition({0, kCameraY, level.cameraStart.z + 1});
        eraser = tool->AddComponent<engine::NearbyPainter>();
        eraser->brush.size = 0.45f;
        eraser->brush.blend = engine::BrushBlend::Erase;
        // Off from the start, so an enabled eraser means that the stage turned it on.
        eraser->SetEnabled(false);
        grind = tool->AddComponent<GrindV2>();
        grind->target = part;
        metal = std::make_shared<engine::Material>();
        grind->grindMaterial = metal;
        grind->Interval = l.interval;
        for (int i = 0; i < kRecords; ++i) {
            const std::string n = std::to_string(i);
            GrindLevelData record;
            record.levelID = i;
            // The disc hangs under the mesh, but the three effects hang under the tool. Hiding a
            // mesh therefore does not hide its effects, and each must be switched separately.
            record.meshObj = engine::GameObject::Create("Grinder " + n, &tool->transform());
            record.flexHead =
                &engine::GameObject::Create("Disc " + n, &record.meshObj->transform())->transform();
            record.grindEffect = Effect("Dust " + n, &tool->transform());
            record.sparkEffect = Effect("Sparks " + n, &tool->transform());
            record.grindPowder = Effect("Powder " + n, &tool->transform());
            grind->grindLevelDatas.push_back(record);
        }
        return tool;
    }

    void Build(const game_testing::TestLevel& stages, const Layout& l) {
        // Comes first, because the STAGES object looked up at the end must already exist.
        stages.Build();
        engine::GameObject::Create("GamePhysic")->AddComponent<GamePhysic>();
        content::LevelHud::Options options;
        options.data = &Data();
        if (l.segment) options.icons.push_back(InfoImage::Grinding);
        hud = content::LevelHud::Build(options);
        BuildPart(l);
        // The flag that added the icon to the HUD is passed on here too, so the bar's segments and
        // the stage list agree.
        PutFirst({BuildStage(l, &engine::GameObject::Find("STAGES")->transform())}, {l.segment});
    }
};

}  // namespace mechanics_testing
