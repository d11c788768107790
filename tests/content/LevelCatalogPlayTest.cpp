#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/car/CarModelCatalog.h"
#include "content/demo/SweepPath.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelCar.h"
#include "content/levels/LevelCatalog.h"
#include "content/levels/StageFields.h"
#include "content/levels/StageTutorial.h"
#include "level/CamMove.h"
#include "level/GameManager.h"
#include "level/HideTutorialsOnTap.h"
#include "level/StageManager.h"
#include "level/UIManager.h"
#include "mechanics/CablePhysic.h"
#include "mechanics/CablePin.h"
#include "mechanics/FoamV2.h"
#include "mechanics/GrindV2.h"
#include "mechanics/HammerPhysicV3.h"
#include "mechanics/LaserPhysic.h"
#include "mechanics/LeverPhysic.h"
#include "mechanics/ObjectPlacement.h"
#include "mechanics/PaintV2.h"
#include "mechanics/ScrapePhysic.h"
#include "mechanics/ScrewPhysic.h"
#include "mechanics/WashV2.h"
#include "platform/FolderPackedFiles.h"
#include "platform/GameObject.h"
#include "platform/RecordingAdMediation.h"
#include "platform/SceneManager.h"
#include "platform/VectorMath.h"
#include "platform/World.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/PaintableTexture.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Animator.h"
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
// through the level driver, paint stages are finished on their paint layer (or, for the stage
// under test, by a finger sweeping the can over the part), and a finger is held down through
// laser and scrape stages.
class CatalogueLevel : public game_testing::LevelFixture {
  protected:
    static constexpr int kMaxFrames = 60 * 150;  // the longest levels unscrew four wheels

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

    // Whether the stage being played is one that works while the finger is held.
    static bool HoldingStage() {
        for (engine::GameObject* stage : StageManager::instance->stages)
            if (stage->activeSelf())
                return stage->GetComponent<LaserPhysic>() || stage->GetComponent<ScrapePhysic>();
        return false;
    }

    void HoldThroughSeams() {
        const bool hold = HoldingStage();
        if (hold && !holding_) harness.Press({540, 760});
        if (!hold && holding_) harness.Release();
        holding_ = hold;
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

    static HammerPhysicV3* RunningHammer() {
        for (engine::GameObject* stage : StageManager::instance->stages) {
            if (!stage->activeSelf()) continue;
            HammerPhysicV3* hammer = stage->GetComponentInChildren<HammerPhysicV3>();
            return hammer && hammer->started() ? hammer : nullptr;
        }
        return nullptr;
    }

    // A finger held where the hammer's aim lies on the part, on each half in turn.
    void Hammer(const HammerPhysicV3& hammer) {
        constexpr int kHold = 60;
        const int step = hammerFrames_++ % kHold;
        if (step == kHold - 1) {
            harness.Release();
            return;
        }
        engine::Bounds part =
            hammer.hitYapilcakObje->gameObject()->GetComponent<engine::Collider>()->bounds();
        const float half = hammer.hammerType == HammerType::OneSide ? 0
                           : (hammerFrames_ / kHold) % 2            ? -0.3f
                                                                    : 0.3f;
        engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(
            {part.center.x + half * part.extents.x, part.center.y, hammer.NearFaceDepth()});
        engine::Vector2 finger(screen.x, screen.y - hammer.fingerOffset);
        if (step == 0)
            harness.Press(finger);
        else
            harness.MoveTo(finger);
    }

    // A lever turns while any finger is held off the HUD.
    void Lever() {
        if (!leverHeld_) harness.Press({540, 1000});
        leverHeld_ = true;
    }
    static bool LeverRunning() {
        for (engine::GameObject* stage : StageManager::instance->stages)
            if (stage->activeSelf()) return stage->GetComponentInChildren<LeverPhysic>() != nullptr;
        return false;
    }

    // A screw stage turns only while a finger is held.
    static bool Screwing() {
        for (engine::GameObject* stage : StageManager::instance->stages)
            if (stage->activeSelf() && stage->GetComponentInChildren<ScrewPhysic>()) return true;
        return false;
    }

    static engine::Vector2 OnScreen(const engine::Transform& t) {
        engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(t.position());
        return {p.x, p.y};
    }

    // A cable stage whose camera has arrived: each head dragged onto its own socket.
    void PlugCables() {
        CablePhysic* cable = nullptr;
        for (engine::GameObject* stage : StageManager::instance->stages)
            if (stage->activeSelf()) cable = stage->GetComponentInChildren<CablePhysic>();
        if (!cable || !cable->started() || cable->completing() || !ViewSettled()) return;
        for (CablePin* head : cable->caplePinTouchables) {
            if (head->pinStatus == CablePinStatus::PinnedCorrect) continue;
            engine::Vector2 from = OnScreen(head->transform());
            engine::Vector2 to = OnScreen(cable->cables[head->pinNo - 1]->transform()) - cable->deltaFinger;
            harness.Press(from);
            harness.Step();
            for (int i = 1; i <= 12; ++i) {
                harness.MoveTo(from + (to - from) * (i / 12.0f));
                harness.Step();
            }
            harness.Release();
            harness.Step();
            return;  // one at a time, each from where the heads now are
        }
    }

    // The camera has arrived and stopped turning.
    static bool ViewSettled() {
        const CamMove& mover = *CamMove::instance;
        return mover.ready && engine::Quat::Angle(mover.transform().rotation(), mover.rot) < 0.5f;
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
            HoldThroughSeams();
            if (HammerPhysicV3* hammer = RunningHammer()) Hammer(*hammer);
            if (LeverRunning()) {
                Lever();
            } else if (leverHeld_) {
                harness.Release();
                leverHeld_ = false;
            }
            PlugCables();
            if (Screwing() != screwHeld_) {
                screwHeld_ = !screwHeld_;
                screwHeld_ ? harness.Press({540, 960}) : harness.Release();
            }
            harness.Step();
        }
    }

    std::string scene_;
    const LevelEntry* entry_ = nullptr;
    int startLevel_ = 0;
    int started_ = 0;
    std::set<PaintV2*> covered_;
    bool holding_ = false;
    int hammerFrames_ = 0;
    bool leverHeld_ = false;
    bool screwHeld_ = false;
    std::set<engine::GameObject*> finished_;
};

class EveryCatalogueLevel : public CatalogueLevel, public ::testing::WithParamInterface<std::string> {};

// Whether a part carried along `path` from `from` comes at the camera at `eye`: its way leads
// within 55 degrees of the camera, or the camera ends up inside the part's reach.
bool ComesAtTheCamera(const engine::Vector3& eye, const engine::Vector3& from, const engine::Vector3& path,
                      const engine::Bounds& part) {
    using engine::Vec3;
    const float length2 = Vec3::Dot(path, path);
    if (length2 <= 0) return false;
    const float t = std::clamp(Vec3::Dot(eye - from, path) / length2, 0.0f, 1.0f);
    const bool reaches = Vec3::Magnitude(eye - (from + path * t)) < Vec3::Magnitude(part.extents) + 0.1f;
    const bool aims =
        Vec3::Dot(Vec3::Normalized(path), Vec3::Normalized(eye - from)) > std::cos(glm::radians(55.0f));
    return reaches || aims;
}

TEST_P(EveryCatalogueLevel, BuildsAndPlaysToItsEnd) {
    Open(GetParam());
    std::set<engine::GameObject*> looked;
    PlayUntil([&] {
        // Parts taken off or put on travel clear of the camera that watches them.
        for (engine::GameObject* stage : StageManager::instance->stages) {
            auto* placement = stage->GetComponent<ObjectPlacement>();
            engine::Transform* eye = stage->transform().Find("CamPos");
            if (!placement || !eye || !stage->activeSelf() || !looked.insert(stage).second) continue;
            for (const auto* parts : {&placement->TakeCarParts, &placement->PutCarParts})
                for (engine::GameObject* part : *parts)
                    EXPECT_FALSE(ComesAtTheCamera(eye->position(), part->transform().position(),
                                                  placement->direction,
                                                  content::LevelCar::ShownBounds(*part)))
                        << stage->name << ": " << part->name << " comes at the camera";
        }
        return false;
    });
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

// The bumper knocked loose falls clear of the car and comes to rest on the stand's deck, under
// the place where the new one slides in.
TEST_F(CatalogueLevel, AHammeredPartFallsAndRestsOnTheFloor) {
    Open("Level 5");
    engine::GameObject* bumper = harness.Find("Car 4")->transform().Find("Front Bumper")->gameObject();
    PlayUntil([&] { return bumper->GetComponent<engine::Rigidbody>() != nullptr; });
    auto* body = bumper->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr) << "handed to the physics world";
    EXPECT_NE(RunningHammer(), nullptr) << "on the last blow, before the return swing ends the stage";
    const float loose = bumper->GetComponent<engine::Collider>()->bounds().min().y;
    int frames = 0;
    PlayUntil([&] { return ++frames > 300; });
    EXPECT_FALSE(body->isKinematic);
    EXPECT_LT(engine::Vec3::Magnitude(body->velocity()), 0.01f) << "at rest";
    const float lying = bumper->GetComponent<engine::Collider>()->bounds().min().y;
    EXPECT_LT(lying, loose) << "fell";
    EXPECT_NEAR(lying, 0, 0.05f) << "on the floor or the stand's deck, not caught on the car";
}

// The sprung door pried open drops off its hinge and lies on the floor beside the car.
TEST_F(CatalogueLevel, APriedDoorDropsOffToTheFloor) {
    Open("Level 17");
    engine::GameObject* door = harness.Find("Door FR");
    ASSERT_NE(door, nullptr);
    const float shut = door->GetComponent<engine::Collider>()->bounds().min().y;
    PlayUntil([] { return LeverRunning(); });
    ASSERT_TRUE(LeverRunning());
    PlayUntil([] { return !LeverRunning(); });
    int frames = 0;
    PlayUntil([&] { return ++frames > 240; });
    auto* body = door->transform().parent()->gameObject()->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr) << "the door hangs from its hinge's body";
    EXPECT_FALSE(body->isKinematic);
    EXPECT_LT(engine::Vec3::Magnitude(body->velocity()), 0.01f) << "at rest";
    // The box around a tilted mesh reaches a little past the mesh itself.
    const engine::Bounds lying = door->GetComponent<engine::Collider>()->bounds();
    EXPECT_LT(lying.min().y, shut - 0.1f) << "fell";
    EXPECT_NEAR(lying.min().y, 0, 0.1f) << "on the floor or the stand's deck";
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
    engine::GameObject* stage = paint->gameObject();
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
        grind = engine::World::current()->FindObjectOfType<GrindV2>();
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

// Halfway through an early level the router asks for an advert as the third segment's stage
// begins: each such stage must carry its mechanic where the runner looks for it, paint included.
TEST_F(CatalogueLevel, EveryEarlyLevelAsksForTheMidLevelAdvertAtItsThirdSegment) {
    std::set<std::string> mechanics;
    for (int number = 2; number <= 10; ++number) {
        const std::string scene = "Level " + std::to_string(number);
        SCOPED_TRACE(scene);
        const LevelEntry* level = Shipped().Find(scene);
        ASSERT_NE(level, nullptr);
        int third = -1;
        for (int i = 0, segment = 0; i < int(level->stages.size()) && third < 0; ++i)
            if (level->stages[i].bar && segment++ == 2) third = i;
        ASSERT_GE(third, 0) << "fewer than three segments";
        mechanics.insert(level->stages[third].mechanic);
        Remote("int_type", 1);
        Data().level = number - 1;
        const int before = services.ads->Count("interstitial_ready");
        Open(scene);
        PlayUntil([&] { return StageManager::instance->currentStageID == third; });
        ASSERT_EQ(StageManager::instance->currentStageID, third);
        EXPECT_EQ(services.ads->Count("interstitial_ready"), before) << "nothing asked before";
        PlayUntil([&] { return StageManager::instance->currentStageID > third; });
        EXPECT_GT(services.ads->Count("interstitial_ready"), before)
            << "the " << level->stages[third].mechanic << " stage began without the advert being asked for";
    }
    EXPECT_TRUE(mechanics.count("paint")) << "some early level paints on its third segment";
}

// A level scene built from an edited copy of its catalogue entry for one test; the shipped one is
// back afterwards.
class SceneStandIn {
  public:
    explicit SceneStandIn(LevelEntry level) : scene_(level.scene) {
        engine::SceneManager::Register(scene_, [level] { content::LevelBuilder::Build(level); });
    }
    ~SceneStandIn() {
        engine::SceneManager::Register(
            scene_, [level = *Shipped().Find(scene_)] { content::LevelBuilder::Build(level); });
    }

  private:
    std::string scene_;
};

// The hammer's holder follows the finger, yet the runner must find its mechanic on the stage
// object. No shipped early level hammers on its third segment: Level 7 does once its first
// placement stops counting on the bar. The board, guides and camera point must not travel with the
// holder, and the board must go when the stage ends, or the next hammer stage would slide on it.
TEST_F(CatalogueLevel, AHammerOnTheThirdSegmentAsksForTheMidLevelAdvert) {
    LevelEntry level = *Shipped().Find("Level 7");
    auto first = std::find_if(level.stages.begin(), level.stages.end(), [](auto& s) { return s.bar; });
    ASSERT_NE(first, level.stages.end());
    first->bar = false;
    int third = -1;
    for (int i = 0, segment = 0; i < int(level.stages.size()) && third < 0; ++i)
        if (level.stages[i].bar && segment++ == 2) third = i;
    ASSERT_GE(third, 0);
    ASSERT_EQ(level.stages[third].mechanic, "hammer");
    SceneStandIn standIn(level);

    Remote("int_type", 1);
    Data().level = 6;
    const int before = services.ads->Count("interstitial_ready");
    Open(level.scene);
    PlayUntil([&] { return StageManager::instance->currentStageID == third; });
    ASSERT_EQ(StageManager::instance->currentStageID, third);
    EXPECT_EQ(services.ads->Count("interstitial_ready"), before) << "nothing asked before";
    engine::GameObject* stage = StageManager::instance->stages[third];
    HammerPhysicV3* hammer = stage->GetComponentInChildren<HammerPhysicV3>(true);
    ASSERT_NE(hammer, nullptr);
    ASSERT_NE(hammer->camPos, nullptr);
    const engine::Vector3 eye = hammer->camPos->position();
    PlayUntil([&] { return StageManager::instance->currentStageID > third; });
    EXPECT_GT(services.ads->Count("interstitial_ready"), before)
        << "the hammer stage began without the advert being asked for";
    PlayUntil([&] { return !stage->activeSelf(); });
    ASSERT_TRUE(hammer->hitOkey) << "the hammer stage ran to its end";
    EXPECT_LT(engine::Vec3::Distance(hammer->camPos->position(), eye), 1e-4f)
        << "the camera point stayed put";
    EXPECT_FALSE(hammer->hammerMoveArea->gameObject()->activeInHierarchy())
        << "the board left with the stage";
}

// The first stage of each mechanic in a level teaches it; the later ones are left alone.
TEST_F(CatalogueLevel, OnlyTheFirstStageOfEachMechanicCarriesATutorial) {
    for (const char* scene : {"Level 2", "RewardLevel1", "Level 50"}) {
        SCOPED_TRACE(scene);
        const LevelEntry* entry = Shipped().Find(scene);
        ASSERT_NE(entry, nullptr);
        Open(scene);
        // The offer's video ends before the next level opens, as it would for a player.
        PlayUntil([] { return StageManager::instance->currentStageID > 0; });
        const std::vector<engine::GameObject*>& stages = StageManager::instance->stages;
        ASSERT_EQ(stages.size(), entry->stages.size());
        std::set<std::string> met;
        for (size_t i = 0; i < stages.size(); ++i) {
            const std::string& mechanic = entry->stages[i].mechanic;
            const bool first = content::StageTutorial::Has(mechanic) && met.insert(mechanic).second;
            EXPECT_EQ(stages[i]->GetComponent<HideTutorialsOnTap>() != nullptr, first)
                << "stage " << i + 1 << " (" << mechanic << ")";
        }
    }
}

// A first touch that lands no paint must not end the lesson: the hand and its caption stay until
// paint has landed on the part, and then leave together.
TEST_F(CatalogueLevel, ThePaintHandStaysUntilTheFirstPaintLands) {
    Open("Level 1");
    PaintV2* paint = nullptr;
    PlayUntil([&] { return (paint = ReadyPaint()) != nullptr; });
    ASSERT_NE(paint, nullptr);
    engine::Animator& hand = *UIManager::instance->anmt_tutorialAnimator;
    ASSERT_TRUE(hand.GetBool("TapAndHold")) << "the paint lesson is up";
    harness.Press({20, 1900});  // far off the hood
    for (int frame = 0; frame < 240; ++frame) harness.Step();
    harness.Release();
    EXPECT_TRUE(hand.GetBool("TapAndHold")) << "a touch that painted nothing keeps the hand";
    engine::GameObject* caption = harness.Find("CaptionPill");
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->activeInHierarchy()) << "and its caption";
    CoverWhole(*paint);
    int frames = 0;
    while (hand.GetBool("TapAndHold") && frames < 600) {
        harness.Step();
        ++frames;
    }
    EXPECT_FALSE(hand.GetBool("TapAndHold")) << "the hand leaves once paint has landed";
    harness.Step();
    EXPECT_FALSE(caption->activeInHierarchy()) << "the caption leaves with the hand";
}

// Each tool's stage names itself before it hands on, so the stage-finished event carries the
// right name; the scripted stages and the cables keep whatever name came before.
TEST_F(CatalogueLevel, EveryToolStageNamesItselfBeforeItEnds) {
    const std::map<std::string, std::string> names = {
        {"grind", "Grind"}, {"paint", "Paint"},   {"hammer", "Hammer"},
        {"laser", "Laser"}, {"scrape", "Scrape"}, {"foam", "Foam"},
        {"wash", "Wash"},   {"lever", "Lever"},   {"screw", "Screw"}};
    std::set<std::string> seen;
    for (const char* scene : {"Level 1", "Level 5", "Level 9", "Level 13", "Level 17", "Level 39"}) {
        SCOPED_TRACE(scene);
        Open(scene);
        const std::vector<engine::GameObject*>& stages = StageManager::instance->stages;
        std::vector<bool> wasOn(stages.size(), false);
        PlayUntil([&] {
            for (size_t i = 0; i < stages.size(); ++i) {
                const bool on = stages[i]->activeSelf();
                auto name = names.find(entry_->stages[i].mechanic);
                if (wasOn[i] && !on && name != names.end()) {
                    EXPECT_EQ(StageManager::instance->stageName, name->second) << "stage " << i + 1;
                    seen.insert(name->first);
                }
                wasOn[i] = on;
            }
            return false;
        });
    }
    EXPECT_EQ(seen.size(), names.size()) << "every tool was played";
}

}  // namespace
