#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PaintablePanel.h"
#include "content/hud/LevelHud.h"
#include "level/StageManager.h"
#include "mechanics/GamePhysic.h"
#include "mechanics/PaintV2.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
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

// A level whose first stage sprays a 2 x 2 quad ("Hood") facing the camera: a 32 x 32 paint layer
// mapped onto the whole quad, over an opaque base unless told otherwise. The level HUD is real; a
// stand-in stage follows, so the paint stage's end shows as its object switching off.
class PaintStageFixture : public game_testing::LevelFixture {
  protected:
    static constexpr const char* kScene = "PaintStageLevel";
    static constexpr int kLayerSide = 32;
    static constexpr int kTexels = kLayerSide * kLayerSide;
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kCameraY = 2;

    struct Layout {
        bool segment = true;       // the paint stage owns a bar segment
        bool nextSegment = false;  // so does the stage after it
        float distance = 3.5f;     // camera to part
        float interval = 0.2f;     // PaintV2::Interval
        float counterInterval = 0.2f;
        float minPercent = 3;
        int clearBaseTexels = 0;  // texels of the base that are transparent, from texel 0 on
    } layout;

    // Builds the level and steps until the paint stage has started.
    void Load() {
        game_testing::TestLevel stages = level;
        stages.stages = {game_testing::TestLevel::Stage().Segment(layout.nextSegment)};
        stages.bareHud = false;
        const Layout l = layout;
        engine::SceneManager::Register(kScene, [this, stages, l] { Build(stages, l); });
        harness.Load(kScene);
        ASSERT_GT(FramesUntil([this] { return paint->started(); }), 0) << "the paint stage never started";
    }

    void StepUntilReady() {
        ASSERT_GT(FramesUntil([this] { return paint->ready; }, 200), 0);
    }
    bool Ended() const { return paint->started() && !paint->gameObject()->activeSelf(); }
    // Frames stepped until the stage ended; -1 when it did not within `seconds`.
    int FramesUntilEnded(float seconds) {
        return FramesUntil([this] { return Ended(); }, static_cast<int>(seconds / kFrame));
    }

    // Paints the first `count` texels of the layer (row by row) opaque in one stamp.
    void PaintTexels(int count) {
        auto mask = std::make_shared<engine::Texture>(kLayerSide, kLayerSide, engine::Color(0));
        for (int i = 0; i < std::min(count, kTexels); ++i)
            mask->SetPixel(i % kLayerSide, i / kLayerSide, engine::Color(1));
        engine::PaintBrush brush;
        brush.shape = engine::BrushShape::TextureMask;
        brush.mask = mask;
        brush.color = kPaint;
        layer->Stamp({0.5f, 0.5f}, kLayerSide / 2.0f, brush);
    }
    void LeaveUnpainted(int texels) { PaintTexels(kTexels - texels); }

    // Where the camera's ray through a screen point meets the part's plane.
    engine::Vector3 OnPart(engine::Vector2 screen) const {
        engine::Ray ray = engine::Camera::main()->ScreenPointToRay(engine::Vector3(screen, 0));
        float t = (part->transform().position().z - ray.origin.z) / ray.direction.z;
        return ray.origin + ray.direction * t;
    }
    static engine::Vector2 ScreenCentre() { return {540, 960}; }

    engine::GameObject* Child(const char* suffix) const {
        engine::Transform* t = part->transform().Find(std::string("Hood") + suffix);
        return t ? t->gameObject() : nullptr;
    }

    static constexpr engine::Color kPaint{0.1f, 0.35f, 0.9f, 1};

    PaintV2* paint = nullptr;
    engine::GameObject* part = nullptr;
    engine::PaintableTexture* layer = nullptr;
    engine::CoverageCounter* counter = nullptr;
    engine::NearbyPainter* painter = nullptr;
    std::shared_ptr<engine::Material> partMaterial;  // the part's material as the scene gave it
    std::shared_ptr<engine::Material> replicaMaterial;
    content::LevelHud::Parts hud;

  private:
    std::shared_ptr<engine::Texture> Base(const Layout& l) const {
        auto base =
            std::make_shared<engine::Texture>(kLayerSide, kLayerSide, engine::Color(0.55f, 0.3f, 0.2f, 1));
        for (int i = 0; i < l.clearBaseTexels; ++i)
            base->SetPixel(i % kLayerSide, i / kLayerSide, engine::Color(0));
        return base;
    }

    void BuildPart(const Layout& l) {
        part = engine::GameObject::Create("Hood");
        part->transform().SetPosition({0, kCameraY, level.cameraStart.z + l.distance});
        partMaterial = std::make_shared<engine::Material>();
        partMaterial->mainTexture = Base(l);
        layer = MakePaintable(*part, FlatPanel(2), partMaterial, kLayerSide);
        counter = part->AddComponent<engine::CoverageCounter>();
        counter->interval = l.counterInterval;
    }

    // The can as a level scene authors it: the painter off until the finger is held.
    engine::GameObject* BuildStage(const Layout& l, engine::Transform* root) {
        engine::GameObject* tool = engine::GameObject::Create("Paint", root);
        tool->SetActive(false);
        tool->transform().SetPosition({0, kCameraY, level.cameraStart.z + 1});
        painter = tool->AddComponent<engine::NearbyPainter>();
        painter->brush.size = 0.45f;
        painter->brush.color = kPaint;
        painter->SetEnabled(false);
        paint = tool->AddComponent<PaintV2>();
        paint->target = part;
        replicaMaterial = std::make_shared<engine::Material>();
        replicaMaterial->color = kPaint;
        paint->paintMaterial = replicaMaterial;
        paint->Interval = l.interval;
        paint->minPercent = l.minPercent;
        PaintLevelData record;
        record.meshObj = engine::GameObject::Create("Can", &tool->transform());
        record.spreyDefault = engine::GameObject::Create("Default", &record.meshObj->transform());
        record.spreyPress = engine::GameObject::Create("Press", &record.meshObj->transform());
        record.spreyEffect =
            engine::GameObject::Create("Jet", &tool->transform())->AddComponent<engine::ParticleSystem>();
        record.spreyEffect->main.startColor = engine::MinMaxGradient(kPaint);
        record.spreyEffect->emission.rateOverTime = 0;
        paint->paintLevelDatas = {record};
        paint->SpreyCanColor = std::make_shared<engine::Material>();
        return tool;
    }

    void Build(const game_testing::TestLevel& stages, const Layout& l) {
        stages.Build();
        engine::GameObject::Create("GamePhysic")->AddComponent<GamePhysic>();
        content::LevelHud::Options options;
        options.data = &Data();
        if (l.segment) options.icons.push_back(InfoImage::Paint);
        if (l.nextSegment) options.icons.push_back(InfoImage::Washing);
        hud = content::LevelHud::Build(options);
        BuildPart(l);
        // The scene's components wake once it is built: the runner has not published itself yet.
        PutFirst({BuildStage(l, &engine::GameObject::Find("STAGES")->transform())}, {l.segment});
    }
};

}  // namespace mechanics_testing
