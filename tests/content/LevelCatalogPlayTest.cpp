#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/car/CarModelCatalog.h"
#include "content/demo/SweepPath.h"
#include "content/levels/LevelCatalog.h"
#include "content/levels/StageFields.h"
#include "level/GameManager.h"
#include "level/StageManager.h"
#include "mechanics/FoamV2.h"
#include "mechanics/GrindV2.h"
#include "mechanics/PaintV2.h"
#include "mechanics/WashV2.h"
#include "platform/FolderPackedFiles.h"
#include "platform/GameObject.h"
#include "platform/RecordingAdMediation.h"
#include "platform/VectorMath.h"
#include "platform/World.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/PaintableTexture.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "support/LevelFixture.h"

namespace {

using content::LevelCatalog;
using content::LevelEntry;

// The catalogue as the game ships it, read straight from the assets folder.
const LevelCatalog& Shipped() {
    static const LevelCatalog catalog = [] {
        std::ifstream file(engine::FolderPackedFiles::DefaultAssetsRoot() + "/" + LevelCatalog::kFile);
        std::stringstream text;
        text << file.rdbuf();
        return LevelCatalog::Parse(text.str());
    }();
    return catalog;
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const LevelEntry& level : Shipped().levels()) names.push_back(level.scene);
    return names;
}

// The first level of each paint target on each kind of body: one sweep per part and body shape
// shows that a finger can paint it whole.
struct PaintCase {
    std::string scene;
    int stage;
    std::string part;
};

std::vector<PaintCase> PaintCases() {
    std::vector<PaintCase> cases;
    std::set<std::string> seen;
    for (const LevelEntry& level : Shipped().levels())
        for (size_t i = 0; i < level.stages.size(); ++i) {
            if (level.stages[i].mechanic != "paint") continue;
            std::string part = level.stages[i].fields.at("part").get<std::string>();
            const char* family =
                content::CarModelCatalog::FamilyName(content::CarModelCatalog::Get(level.car).family);
            if (seen.insert(part + family).second) cases.push_back({level.scene, int(i), part});
        }
    return cases;
}

std::string TestName(std::string name) {
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// Plays a catalogue level headless: scripted stages play themselves, the one-time offer is taken
// through the level driver, and paint, grind, foam and wash stages are finished on their layers
// (or, for the stage under test, by a finger sweeping the can over the part).
class CatalogueLevel : public game_testing::LevelFixture {
  protected:
    static constexpr int kMaxFrames = 60 * 90;

    void Open(const std::string& scene) {
        scene_ = scene;
        entry_ = Shipped().Find(scene);
        ASSERT_NE(entry_, nullptr);
        startLevel_ = Data().level;
        services.ads->autoCloseInterstitial = true;  // the garage opens behind an advert
        services.ads->autoRewardedResult = engine::RewardedResult::Finished;  // an offer car costs a video
        harness.Load(scene);
        ASSERT_EQ(Scene(), scene);
        if (entry_->reward()) TakeTheOffer();
    }

    // The one-time offer screen covers a reward level until its car is taken.
    void TakeTheOffer() {
        engine::Button* take = nullptr;
        harness.StepUntil(
            [&] {
                engine::GameObject* button = harness.Find("GetOfferButton");
                take =
                    button && button->activeInHierarchy() ? button->GetComponent<engine::Button>() : nullptr;
                return take && take->interactable;
            },
            600);
        if (take && take->interactable)
            take->Click();
        else
            GameManager::instance->StageManagerStart();  // a level without the offer screen
    }

    bool InLevel() const { return Scene() == scene_; }

    // The paint mechanic of the stage being played, once it accepts the finger.
    static PaintV2* ReadyPaint() {
        for (engine::GameObject* stage : StageManager::instance->stages) {
            if (!stage->activeSelf()) continue;
            PaintV2* paint = stage->GetComponentInChildren<PaintV2>();
            return paint && paint->ready ? paint : nullptr;
        }
        return nullptr;
    }

    static void CoverWhole(PaintV2& paint) {
        engine::PaintBrush brush;
        brush.color = engine::Color(0.2f, 0.4f, 0.9f, 1);
        StampWhole(*paint.target, brush);
    }
    static void StampWhole(engine::GameObject& part, const engine::PaintBrush& brush) {
        auto* layer = part.GetComponent<engine::PaintableTexture>();
        layer->Stamp({0.5f, 0.5f}, float(std::max(layer->width(), layer->height())), brush);
    }
    static engine::PaintBrush Brush(engine::BrushBlend blend) {
        engine::PaintBrush brush;
        brush.blend = blend;
        return brush;
    }
    // The active stage's grind, foam or wash: done on its layers at once, as a finger would.
    void FinishSurfaceStage() {
        for (engine::GameObject* stage : StageManager::instance->stages) {
            if (!stage->activeSelf() || finished_.count(stage)) continue;
            if (auto* grind = stage->GetComponentInChildren<GrindV2>(); grind && grind->started()) {
                StampWhole(*grind->target, Brush(engine::BrushBlend::Erase));
                finished_.insert(stage);
            }
            if (auto* foam = stage->GetComponentInChildren<FoamV2>(); foam && foam->started()) {
                for (engine::GameObject* target : foam->targets)
                    StampWhole(*target, Brush(engine::BrushBlend::Erase));
                finished_.insert(stage);
            }
            if (auto* wash = stage->GetComponentInChildren<WashV2>(); wash && wash->started()) {
                for (engine::GameObject* target : wash->targets)
                    StampWhole(*target, Brush(engine::BrushBlend::Restore));
                finished_.insert(stage);
            }
        }
    }

    // Steps until the level is left; `stop` may end the walk early (true: stop now).
    template <typename Stop>
    void PlayUntil(Stop stop) {
        for (int frame = 0; frame < kMaxFrames && InLevel(); ++frame) {
            started_ = std::max(started_, StageManager::instance->currentStageID);
            if (stop()) return;
            if (PaintV2* paint = ReadyPaint(); paint && !covered_.count(paint)) {
                CoverWhole(*paint);
                covered_.insert(paint);
            }
            FinishSurfaceStage();
            harness.Step();
        }
    }

    std::string scene_;
    const LevelEntry* entry_ = nullptr;
    int startLevel_ = 0;
    int started_ = 0;
    std::set<PaintV2*> covered_;
    std::set<engine::GameObject*> finished_;
};

class EveryCatalogueLevel : public CatalogueLevel, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryCatalogueLevel, BuildsAndPlaysToItsEnd) {
    Open(GetParam());
    PlayUntil([] { return false; });
    EXPECT_EQ(started_, int(entry_->stages.size())) << "every stage ran";
    if (entry_->reward()) {
        EXPECT_EQ(Scene(), "garage") << "a one-time offer car goes to the garage";
        EXPECT_EQ(Data().level, startLevel_);
    } else {
        EXPECT_EQ(Scene(), "Auction") << "a restored car goes to the sale";
        EXPECT_EQ(Data().level, startLevel_ + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryCatalogueLevel, ::testing::ValuesIn(SceneNames()),
                         [](const auto& info) { return TestName(info.param); });

// The last stage swaps the wreck for the restored car: the hood the player sprayed stays sprayed.
TEST_F(CatalogueLevel, ThePaintOnTheOldPartStaysOnTheRestoredCar) {
    Open("Level 1");
    const int last = int(entry_->stages.size());
    PlayUntil([&] { return StageManager::instance->currentStageID == last; });
    ASSERT_EQ(StageManager::instance->currentStageID, last);
    engine::GameObject* painted = harness.Find("Car 0")->transform().Find("Hood")->gameObject();
    engine::GameObject* restored = harness.Find("Car 0 Restored")->transform().Find("Hood")->gameObject();
    const engine::Texture& layer = painted->GetComponent<engine::PaintableTexture>()->texture();
    EXPECT_EQ(restored->GetComponent<engine::MeshRenderer>()->sharedMaterial->mainTexture.get(), &layer);
}

// Grinding uncovers the metal under the old coating, and the paint stage paints that metal: the
// hood ends with one replica (the paint's, hidden under the finished paint) and a measured paint
// stage, not the grind's leftovers.
TEST_F(CatalogueLevel, TheGroundHoodIsPaintedOverItsBareMetal) {
    Open("Level 1");
    engine::GameObject* hood = harness.Find("Car 0")->transform().Find("Hood")->gameObject();
    auto replicas = [&] {
        std::vector<engine::GameObject*> found;
        for (engine::Transform* child : hood->transform().children())
            if (child->gameObject()->name == "Hood (Replica)") found.push_back(child->gameObject());
        return found;
    };
    GrindV2* grind = nullptr;
    PlayUntil([&] {
        grind =
            harness.Find("Angle Grinder") ? harness.Find("Angle Grinder")->GetComponent<GrindV2>() : nullptr;
        return grind && grind->started();
    });
    ASSERT_NE(grind, nullptr);
    ASSERT_EQ(replicas().size(), 1u);
    const engine::GameObject* metal = replicas().front();  // gone once the paint stage is up
    const std::shared_ptr<engine::Material> bare = grind->grindMaterial;
    PaintV2* paint = nullptr;
    PlayUntil([&] { return (paint = ReadyPaint()) != nullptr; });
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(paint->target, hood);
    EXPECT_EQ(paint->paintMaterial, bare) << "the paint goes over bare metal";
    ASSERT_EQ(replicas().size(), 1u) << "the grind's replica gave way to the paint's";
    EXPECT_NE(replicas().front(), metal);
    EXPECT_GT(paint->percent, 90) << "the paint measures its own, cleared layer";
    const int paintStage = StageManager::instance->currentStageID;
    PlayUntil([&] { return StageManager::instance->currentStageID > paintStage; });
    ASSERT_EQ(replicas().size(), 1u);
    EXPECT_FALSE(replicas().front()->activeSelf()) << "the finished paint hides the metal";
    EXPECT_NE(hood->transform().Find("Hood (co)"), nullptr);
}

// Foam and wash work on the same doors; what the water brings back is the restored car's paint,
// and it stays until the restored car takes the wreck's place.
TEST_F(CatalogueLevel, FoamThenWashLeaveTheRestoredPaintOnTheSameDoors) {
    Open("Level 13");
    FoamV2* foam = nullptr;
    PlayUntil(
        [&] { return (foam = engine::World::current()->FindObjectOfType<FoamV2>()) && foam->started(); });
    ASSERT_NE(foam, nullptr);
    const std::vector<engine::GameObject*> targets = foam->targets;
    ASSERT_FALSE(targets.empty());
    for (engine::GameObject* door : targets)
        EXPECT_NE(door->transform().Find(door->name + " (Replica)"), nullptr) << door->name << " shows foam";
    WashV2* wash = nullptr;
    PlayUntil(
        [&] { return (wash = engine::World::current()->FindObjectOfType<WashV2>()) && wash->started(); });
    ASSERT_NE(wash, nullptr);
    EXPECT_EQ(wash->targets, targets);
    EXPECT_EQ(wash->foamPhysic, foam);
    const int washStage = StageManager::instance->currentStageID;
    PlayUntil([&] { return StageManager::instance->currentStageID > washStage; });
    ASSERT_TRUE(InLevel());
    for (engine::GameObject* door : targets) {
        SCOPED_TRACE(door->name);
        auto* layer = door->GetComponent<engine::PaintableTexture>();
        engine::GameObject* restored =
            harness.Find("Car 12 Restored")->transform().FindDeep(door->name)->gameObject();
        const engine::Texture& clean =
            *restored->GetComponent<engine::MeshRenderer>()->sharedMaterial->mainTexture;
        const engine::Texture& washed = layer->texture();
        ASSERT_EQ(washed.width(), clean.width());
        int differing = 0, counted = 0;
        for (int y = 0; y < washed.height(); y += 7)
            for (int x = 0; x < washed.width(); x += 7) {
                if (clean.GetPixel(x, y).a < 0.5f) continue;
                ++counted;
                differing += !engine::ColorUtil::Approximately(washed.GetPixel(x, y), clean.GetPixel(x, y));
            }
        ASSERT_GT(counted, 0);
        EXPECT_LT(differing, counted / 50) << "the washed door shows the clean paint";
    }
}

// The five-step reward row belongs to the playing HUD: shown while the stages run, gone with the
// bar once the level-complete ribbon is up.
TEST_F(CatalogueLevel, TheRewardRowLeavesWithThePlayingHud) {
    Open("Level 1");
    PlayUntil([] { return StageManager::instance->currentStageID >= 1; });
    engine::GameObject* row = harness.Find("RewardProgress");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->activeInHierarchy()) << "shown during the stages";
    engine::Transform* winPanel = harness.Find("HUD")->transform().Find("WinPanel");
    ASSERT_NE(winPanel, nullptr);
    engine::GameObject* win = winPanel->gameObject();
    PlayUntil([&] { return win->activeInHierarchy(); });
    ASSERT_TRUE(win->activeInHierarchy());
    int frames = 0;
    PlayUntil([&] { return ++frames > 45; });  // the bar leaves half a second after the ribbon comes
    ASSERT_TRUE(win->activeInHierarchy());
    EXPECT_FALSE(row->activeInHierarchy()) << "hidden with the bar while the ribbon shows";
}

class PaintByFinger : public CatalogueLevel, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(PaintByFinger, SweepingTheCanOverThePartEndsTheStage) {
    const PaintCase& c = GetParam();
    Open(c.scene);
    PaintV2* paint = nullptr;
    PlayUntil([&] {
        if (StageManager::instance->currentStageID != c.stage + 1) return false;
        paint = ReadyPaint();
        return paint != nullptr;
    });
    ASSERT_NE(paint, nullptr) << "the paint stage of " << c.part << " never became ready";
    content::SweepPath::Options sweep;
    sweep.rowSpacing = 110;
    sweep.speed = 26;
    sweep.margin = 30;
    engine::GameObject* stage = paint->gameObject()->transform().parent()->gameObject();
    // Two passes, the second between the first one's rows, as a player goes over what is left.
    for (int pass = 0; pass < 2 && stage->activeSelf(); ++pass) {
        std::vector<engine::Vector2> path =
            content::SweepPath::Over(*paint->target, *engine::Camera::main(), sweep);
        ASSERT_FALSE(path.empty());
        if (pass == 1)
            for (engine::Vector2& p : path) p.y -= sweep.rowSpacing / 2;
        harness.Press(path.front());
        for (size_t i = 0; i < path.size() && stage->activeSelf(); ++i) {
            harness.MoveTo(path[i]);
            harness.Step();
        }
    }
    for (int frame = 0; frame < 180 && stage->activeSelf(); ++frame) harness.Step();  // the 1 s of settling
    harness.Release();
    EXPECT_FALSE(stage->activeSelf())
        << c.part << " still " << paint->percent << " % unpainted after the sweep";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PaintByFinger, ::testing::ValuesIn(PaintCases()),
                         [](const auto& info) { return TestName(info.param.scene + info.param.part); });

}  // namespace
