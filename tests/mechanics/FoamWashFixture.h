/*
 * Builds a small playable level in which a foam gun and then a wash gun work on the same two
 * paintable panels. Load registers the scene, loads it and steps frames until the foam stage has
 * started; Build then fills the pointers through which tests reach the guns, panels, painters and
 * HUD. Foam erases a panel's layer and wash restores it, so both stages share the layers' alpha as
 * their state. Tests can paint that alpha directly with Stamp and read it back with WholeTexels,
 * without dragging a gun.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PaintablePanel.h"
#include "content/hud/LevelHud.h"
#include "level/StageManager.h"
#include "mechanics/FoamV2.h"
#include "mechanics/GamePhysic.h"
#include "mechanics/Stand.h"
#include "mechanics/WashV2.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/paint/CoverageCounter.h"
#include "platform/paint/NearbyPainter.h"
#include "platform/paint/PaintableTexture.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "support/LevelFixture.h"

namespace mechanics_testing {

// A level whose first two stages foam and then wash two 1 x 2 panels ("Door FL" left, "Door RL"
// right) side by side in front of the camera, each with a 16 x 16 layer; the first one counts. Both
// guns have three tool records. The panels stand on a stand the guns can turn; the level HUD is
// real, and a stand-in stage follows.
class FoamWashFixture : public game_testing::LevelFixture {
  protected:
    static constexpr const char* kScene = "FoamWashLevel";
    static constexpr int kLayerSide = 16;
    static constexpr int kTexels = kLayerSide * kLayerSide;
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kCameraY = 2;
    static constexpr int kRecords = 3;

    // Set these before Load: the scene builder works on a copy taken there, so later changes wait
    // for the next Load.
    struct Layout {
        float foamInterval = 0.1f;
        float washInterval = 0.1f;
    } layout;

    // The fatal assertion leaves this function alone, not the test that called it. The stage list
    // is replaced in a copy, so level itself stays as the test set it.
    void Load() {
        game_testing::TestLevel stages = level;
        stages.stages = {game_testing::TestLevel::Stage()};
        const Layout l = layout;
        engine::SceneManager::Register(kScene, [this, stages, l] { Build(stages, l); });
        harness.Load(kScene);
        ASSERT_GT(FramesUntil([this] { return foam->started(); }), 0) << "the foam stage never started";
    }

    // The gun is also inactive before its stage begins, so inactivity counts as the end only once
    // the component has started.
    bool FoamEnded() const { return foam->started() && !foam->gameObject()->activeSelf(); }
    bool WashEnded() const { return wash->started() && !wash->gameObject()->activeSelf(); }

    // Stamps the first `count` texels of a panel's layer (row by row) with `blend`.
    void Stamp(int panel, int count, engine::BrushBlend blend) {
        auto mask = std::make_shared<engine::Texture>(kLayerSide, kLayerSide, engine::Color(0));
        // With count 20 the mask gets all 16 texels of row 0 and the first 4 of row 1; counts
        // above 256 are cut to the full layer.
        for (int i = 0; i < std::min(count, kTexels); ++i)
            mask->SetPixel(i % kLayerSide, i / kLayerSide, engine::Color(1));
        engine::PaintBrush brush;
        brush.shape = engine::BrushShape::TextureMask;
        brush.blend = blend;
        brush.mask = mask;
        // A radius of 8 texels around the centre spans the whole 16-texel layer, so mask and layer
        // match in size.
        layers[panel]->Stamp({0.5f, 0.5f}, kLayerSide / 2.0f, brush);
    }
    int WholeTexels(int panel) const {
        int n = 0;
        // Alpha 128 and above counts as whole, so a half-erased texel falls to one side or the
        // other and is never counted in part.
        for (uint8_t a : layers[panel]->alphaPlane()) n += a > 127;
        return n;
    }

    FoamV2* foam = nullptr;
    WashV2* wash = nullptr;
    Stand* stand = nullptr;
    std::vector<engine::GameObject*> panels;
    std::vector<engine::PaintableTexture*> layers;
    engine::NearbyPainter* foamPainter = nullptr;
    engine::NearbyPainter* washPainter = nullptr;
    content::LevelHud::Parts hud;

  private:
    void BuildPanels() {
        panels.clear();  // a table of cases loads the level again
        layers.clear();
        engine::GameObject* turntable = engine::GameObject::Create("Turntable");
        turntable->transform().SetPosition({0, kCameraY, level.cameraStart.z + 3});
        stand = turntable->AddComponent<Stand>();
        auto mesh = FlatPanel(1);
        const char* names[] = {"Door FL", "Door RL"};
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* panel = engine::GameObject::Create(names[i], &turntable->transform());
            // The panels are 1 wide, so centres at -0.5 and 0.5 make them meet at the turntable's
            // axis. As its children they turn with the stand.
            panel->transform().SetLocalPosition({i == 0 ? -0.5f : 0.5f, 0, 0});
            auto paint = std::make_shared<engine::Material>();
            paint->mainTexture =
                std::make_shared<engine::Texture>(kLayerSide, kLayerSide, engine::Color(0.2f, 0.3f, 0.7f, 1));
            auto* layer = MakePaintable(*panel, mesh, paint, kLayerSide);
            if (i == 0) panel->AddComponent<engine::CoverageCounter>()->interval = 0;
            panels.push_back(panel);
            layers.push_back(layer);
        }
    }

    static engine::ParticleSystem* Jet(const std::string& name, engine::Transform* parent) {
        auto* jet = engine::GameObject::Create(name, parent)->AddComponent<engine::ParticleSystem>();
        // With a rate of 0 the jet gives off no steady stream until something raises it.
        jet->emission.rateOverTime = 0;
        return jet;
    }
    static engine::NearbyPainter* Painter(engine::GameObject& gun, engine::BrushBlend blend) {
        auto* painter = gun.AddComponent<engine::NearbyPainter>();
        painter->brush.size = 0.3f;
        painter->brush.blend = blend;
        // A painter starts disabled, so the gun does not paint merely by being in the scene.
        painter->SetEnabled(false);
        return painter;
    }

    engine::GameObject* BuildFoam(const Layout& l, engine::Transform* root) {
        engine::GameObject* gun = engine::GameObject::Create("Foam", root);
        // Switched off before any component is added, so the gun is fully set up while inactive.
        // FoamEnded relies on it becoming active later.
        gun->SetActive(false);
        foamPainter = Painter(*gun, engine::BrushBlend::Erase);
        foam = gun->AddComponent<FoamV2>();
        // This copies the list of panels, so BuildPanels must have filled it before the guns are
        // built.
        foam->targets = panels;
        foam->foamMaterial = std::make_shared<engine::Material>();
        foam->Interval = l.foamInterval;
        for (int i = 0; i < kRecords; ++i) {
            FoamLevelData record;
            record.meshObj = engine::GameObject::Create("Foam Gun " + std::to_string(i), &gun->transform());
            record.foamFX = Jet("Foam Jet " + std::to_string(i), &gun->transform());
            foam->foamLevelDatas.push_back(record);
        }
        return gun;
    }

    engine::GameObject* BuildWash(const Layout& l, engine::Transform* root) {
        engine::GameObject* gun = engine::GameObject::Create("Wash", root);
        gun->SetActive(false);
        washPainter = Painter(*gun, engine::BrushBlend::Restore);
        wash = gun->AddComponent<WashV2>();
        // Takes the pointer BuildFoam stored; built the other way round, the wash gun would get
        // null, or the gun of an earlier load.
        wash->foamPhysic = foam;
        wash->Interval = l.washInterval;
        for (int i = 0; i < kRecords; ++i) {
            WashLevelData record;
            record.meshObj = engine::GameObject::Create("Water Gun " + std::to_string(i), &gun->transform());
            record.water = Jet("Water " + std::to_string(i), &gun->transform());
            record.su = Jet("Mist " + std::to_string(i), &gun->transform());
            wash->washLevelDatas.push_back(record);
        }
        return gun;
    }

    void Build(const game_testing::TestLevel& stages, const Layout& l) {
        stages.Build();
        engine::GameObject::Create("GamePhysic")->AddComponent<GamePhysic>();
        content::LevelHud::Options options;
        options.data = &Data();
        options.icons = {InfoImage::Foaming, InfoImage::Washing};
        hud = content::LevelHud::Build(options);
        BuildPanels();
        engine::Transform* root = &engine::GameObject::Find("STAGES")->transform();
        // A braced list is evaluated from left to right, so BuildFoam has set foam before
        // BuildWash reads it. Plain function arguments would not guarantee that order.
        PutFirst({BuildFoam(l, root), BuildWash(l, root)}, {true, true});
    }
};

}  // namespace mechanics_testing
