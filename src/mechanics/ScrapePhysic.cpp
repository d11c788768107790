/*
 * Runs the scrape stage by eating through a list of marks taken from the preceding sibling stage.
 * Start fetches the list and puts the scraper on its first mark; Update then eases the scraper
 * toward targetPos, while a held finger advances targetPos one mark per frame. sphereCount ties
 * the steps together: it is both the index of the next mark and the number already taken. Trail,
 * Flakes and MarksBefore keep no state of their own.
 */
#include "mechanics/ScrapePhysic.h"

#include <algorithm>

#include "core/SceneSingleton.h"
#include "level/AudioManager.h"
#include "level/LevelBar.h"
#include "level/StageManager.h"
#include "mechanics/LaserPhysic.h"
#include "mechanics/ScrapeFollow.h"
#include "mechanics/ToolLevel.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/render/ParticleSystem.h"

using engine::GameObject;
using engine::Input;
using engine::Vector3;

namespace {

constexpr float kTrailSpeed = 2;  // units per second
constexpr float kTurnRate = 3;
constexpr float kFlakeRate = 70;  // per second while scraping
constexpr float kHapticPeriod = 0.1f;

AudioManager* Audio(const char* caller) {
    return SceneSingleton::Require<AudioManager>(caller);
}

}  // namespace

void ScrapePhysic::SetLevel(int _level) {
    auto hide = [](ScrapeLevelData& record) { ToolLevel::Show(record.parcacikPart, false); };
    auto take = [this](ScrapeLevelData& record) {
        ToolLevel::Show(record.parcacikPart, true);
        targetMesh = record.meshObj ? &record.meshObj->transform() : nullptr;
        parcacikPart = record.parcacikPart;
    };
    selectedSLD = ToolLevel::Select(scrapeLevelDatas, _level, hide, take);
}

std::vector<GameObject*> ScrapePhysic::MarksBefore(const GameObject& stage) {
    const engine::Transform* parent = stage.transform().parent();
    if (!parent) return {};
    const engine::Transform* before = nullptr;
    // Stops at this stage, leaving the sibling just ahead of it: for children A, B, stage the
    // result is B, and for a first child it stays null.
    for (const engine::Transform* child : parent->children()) {
        if (child == &stage.transform()) break;
        before = child;
    }
    LaserPhysic* laser = before ? before->gameObject()->GetComponent<LaserPhysic>() : nullptr;
    return laser ? laser->GetSphereList() : std::vector<GameObject*>{};
}

void ScrapePhysic::Start() {
    scrapeFollow = GetComponent<ScrapeFollow>();
    if (scrapeFollow) scrapeFollow->SetFollowingObj(targetMesh);
    spheres = MarksBefore(*gameObject());
    // Without marks the scraper stays where the scene put it.
    targetPos = targetMesh ? targetMesh->position() : Vector3(0);
    if (!spheres.empty()) targetPos = spheres.front()->transform().position();
    if (targetMesh) targetMesh->SetPosition(targetPos);
}

void ScrapePhysic::Trail(engine::Transform& scraper, const Vector3& targetPos, const GameObject* nextMark) {
    const float dt = engine::Time::deltaTime();
    scraper.SetPosition(engine::Vec3::MoveTowards(scraper.position(), targetPos, kTrailSpeed * dt));
    if (!nextMark) return;
    Vector3 toMark = nextMark->transform().position() - scraper.position();
    if (engine::Vec3::Magnitude(toMark) < 1e-5f) return;
    engine::Quaternion look = engine::Quat::LookRotation(toMark);
    // The blend factor is capped at 1 so a long frame cannot turn past the mark: 0.5 s would
    // otherwise give 1.5.
    scraper.SetRotation(engine::Quat::Lerp(scraper.rotation(), look, std::min(kTurnRate * dt, 1.0f)));
}

void ScrapePhysic::Flakes(engine::ParticleSystem* flakes, float rate) {
    if (flakes) flakes->emission.rateOverTime = rate;
}

void ScrapePhysic::Update() {
    // Runs with or without a touch, so the scraper keeps catching up after release. Once the marks
    // run out the null mark leaves its rotation alone.
    if (targetMesh) Trail(*targetMesh, targetPos, marksLeft() ? spheres[sphereCount] : nullptr);
    // A touch on a HUD widget is a press of that widget, not a scrape.
    const bool overHud = Input::IsPointerOverUI();
    if (Input::GetMouseButton(0) && !overHud) {
        if (!marksLeft()) return Finish();
        Scrape();
    }
    // Not gated by overHud: a finger that slides onto a widget before lifting must still silence
    // the sound and flakes.
    if (Input::GetMouseButtonUp(0)) {
        if (AudioManager* audio = Audio("ScrapePhysic::Update")) audio->ScrapStop();
        Flakes(parcacikPart, 0);
    }
}

void ScrapePhysic::Scrape() {
    // Needs marksLeft(), which also rules out dividing by zero. The share counts marks taken
    // before this one: four marks report 0, 0.25, 0.5, 0.75.
    if (StageProgress())
        if (LevelBar* bar = SceneSingleton::Require<LevelBar>("ScrapePhysic::Scrape"))
            bar->StageValueChange(ProgressOrder(), float(sphereCount) / float(spheres.size()));
    if (AudioManager* audio = Audio("ScrapePhysic::Scrape")) audio->ScrapAudio();
    GameObject* mark = spheres[sphereCount];
    targetPos = mark->transform().position();
    Flakes(parcacikPart, kFlakeRate);
    GameObject::Destroy(mark);
    // The slot is emptied rather than erased, so indices and the total behind the progress share
    // stay fixed.
    spheres[sphereCount] = nullptr;
    ++sphereCount;
    HapticStep();
}

void ScrapePhysic::HapticStep() {
    // Time adds up only on scraping frames; at 0.03 s each, the fourth passes 0.1 and pulses.
    hapticTime += engine::Time::deltaTime();
    if (!(hapticTime > kHapticPeriod)) return;
    hapticTime = 0;
    engine::Services::Haptics().Pulse(engine::HapticPulse::MediumImpact);
}

void ScrapePhysic::Finish() {
    StageManager* stages = SceneSingleton::Require<StageManager>("ScrapePhysic::Finish");
    if (stages) stages->stageName = kStageName;
    if (AudioManager* audio = Audio("ScrapePhysic::Finish")) audio->ScrapStop();
    // The finger is still down here, so the release branch in Update has not stopped the flakes.
    Flakes(parcacikPart, 0);
    if (stages) stages->NextStage(false);
}
