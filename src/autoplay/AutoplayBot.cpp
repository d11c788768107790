#include "autoplay/AutoplayBot.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "autoplay/AdCardSkill.h"
#include "autoplay/CableSkill.h"
#include "autoplay/CleaningSkill.h"
#include "autoplay/DriftSkill.h"
#include "autoplay/DriveSkill.h"
#include "autoplay/GarageSkill.h"
#include "autoplay/GrindSkill.h"
#include "autoplay/HammerSkill.h"
#include "autoplay/HubSkill.h"
#include "autoplay/LevelSkill.h"
#include "autoplay/LeverSkill.h"
#include "autoplay/MarketSkill.h"
#include "autoplay/PaintSkill.h"
#include "autoplay/PlateSkill.h"
#include "autoplay/SaleSkill.h"
#include "autoplay/ScrewSkill.h"
#include "autoplay/SeamSkill.h"
#include "level/LevelBar.h"
#include "level/StageManager.h"
#include "mechanics/CoverageStage.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/Trace.h"
#include "platform/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace autoplay {

namespace {

void Mix(size_t& seed, size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

size_t Quantised(float value) {
    return static_cast<size_t>(std::lround(value * 100));
}

// The run's seed spread over the whole state, so neighbouring seeds play differently from the start.
std::mt19937 DiceSeed(uint64_t seed) {
    std::seed_seq sequence{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32), 0x5eedb07u};
    return std::mt19937(sequence);
}

}  // namespace

AutoplayBot::AutoplayBot(Options options)
    : options_(std::move(options)),
      dice_(DiceSeed(options_.seed)),
      context_(finger_, look_, dice_),
      watch_(options_.stuckAfter) {
    if (!options_.print)
        options_.print = [](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        };
    if (!options_.complain)
        options_.complain = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    // Most particular first: a paint stage is also a level; an advert card covers every screen.
    skills_.push_back(std::make_unique<AdCardSkill>());
    skills_.push_back(std::make_unique<PaintSkill>());
    skills_.push_back(std::make_unique<SeamSkill>());
    skills_.push_back(std::make_unique<HammerSkill>());
    skills_.push_back(std::make_unique<LeverSkill>());
    skills_.push_back(std::make_unique<ScrewSkill>());
    skills_.push_back(std::make_unique<CableSkill>());
    skills_.push_back(std::make_unique<GrindSkill>());
    skills_.push_back(std::make_unique<CleaningSkill>());
    skills_.push_back(std::make_unique<LevelSkill>());
    skills_.push_back(std::make_unique<PlateSkill>());  // before the sale, which waits behind the plate check
    skills_.push_back(std::make_unique<DriveSkill>());
    skills_.push_back(std::make_unique<DriftSkill>());
    skills_.push_back(std::make_unique<SaleSkill>([this](const SaleRecord& record) { Sold(record); }));
    skills_.push_back(std::make_unique<GarageSkill>());
    skills_.push_back(std::make_unique<MarketSkill>());  // before the hub, whose wreck it may visit first
    skills_.push_back(std::make_unique<HubSkill>());
}

void AutoplayBot::OnEndOfFrame() {
    if (state_ != State::Playing) return;
    const double now = engine::Time::unscaledTimeAsDouble();
    // A scene about to be replaced is not worth a look: the finger waits for the new one.
    if (engine::SceneManager::IsLoadPending()) {
        finger_.Lift();
        look_.Forget();
        return;
    }
    if (engine::SceneManager::loadCount() != loadCount_) {
        loadCount_ = engine::SceneManager::loadCount();
        look_.Forget();
        const std::string left = std::exchange(sceneName_, engine::SceneManager::GetActiveSceneName());
        if (options_.cars > 0 && carsSold() >= options_.cars && loadCountAtLastSale_ >= 0 &&
            loadCount_ > loadCountAtLastSale_ && SaleStored(left))
            return Finish();
    }
    ++frames_;
    // While a gesture runs there is nothing to decide; the progress watch still looks now and then.
    if (frames_ % kLookEveryFrames == 0 && !finger_.busy()) Look(now);
    if (frames_ % kWatchEveryFrames == 0) watch_.Note(Fingerprint(), now);
    finger_.Step();
    if (watch_.Stuck(now)) GiveUp(now);
}

void AutoplayBot::Look(double now) {
    look_.Refresh(now);
    context_.now = now;
    acting_ = nullptr;
    for (auto& skill : skills_)
        if (skill->Act(context_)) {
            acting_ = skill.get();
            break;
        }
}

// What the screen and the game show that a player would call progress: another scene, another
// stage, a bar that moved, a surface that changed, other buttons, other texts. Not how many scenes
// have opened: reopening the same scene over and over is no progress.
size_t AutoplayBot::Fingerprint() const {
    size_t seed = std::hash<std::string>{}(engine::SceneManager::GetActiveSceneName());
    // Hub scenes have neither a stage runner nor a level bar.
    if (const StageManager* runner = StageManager::instance) {
        Mix(seed, static_cast<size_t>(runner->currentStageID));
        Mix(seed, static_cast<size_t>(runner->currentProgressBarID));
    }
    if (const LevelBar* bar = LevelBar::instance)
        for (const engine::Image* fill : bar->cloneBarValue)
            if (fill) Mix(seed, Quantised(fill->fillAmount()));
    engine::World* world = engine::World::current();
    if (world) {
        for (const CoverageStage* stage : world->FindObjectsOfType<CoverageStage>())
            Mix(seed, Quantised(stage->percent));
        for (const engine::Text* text : world->FindObjectsOfType<engine::Text>())
            Mix(seed, std::hash<std::string>{}(text->text));
    }
    for (const std::string& name : look_.Names()) Mix(seed, std::hash<std::string>{}(name));
    return seed;
}

// A car sold in the plate hub is stored only once its level is done and the scene after it has
// booked the tool reward: the run ends when that scene is left, so the record holds the sale.
bool AutoplayBot::SaleStored(const std::string& leftScene) const {
    return saleScene_ != PlateSkill::kHub || leftScene == PlateSkill::kAfterLevel;
}

void AutoplayBot::Sold(const SaleRecord& record) {
    sales_.push_back(record);
    saleScene_ = engine::SceneManager::GetActiveSceneName();
    watch_.Milestone(engine::Time::unscaledTimeAsDouble());
    loadCountAtLastSale_ = engine::SceneManager::loadCount();
    engine::Trace::Write("autoplay", {{"sold", carsSold()},
                                      {"car", record.car},
                                      {"paid", record.paid},
                                      {"offer", record.offer},
                                      {"money", record.money}});
    options_.print(record.Line(carsSold()));
}

void AutoplayBot::Finish() {
    state_ = State::Finished;
    finger_.Lift();
    engine::Trace::Write("autoplay", {{"finished", carsSold()}});
    if (engine::Engine* engine = engine::Engine::current()) engine->Quit();
}

void AutoplayBot::GiveUp(double now) {
    state_ = State::Stuck;
    finger_.Lift();
    std::string where = acting_ ? acting_->Where() : "'" + engine::SceneManager::GetActiveSceneName() + "'";
    std::string buttons;
    for (const std::string& name : look_.Names()) buttons += (buttons.empty() ? "" : ", ") + name;
    bool circling = watch_.StillFor(now) < watch_.limit();
    double still = circling ? watch_.NoMilestoneFor(now) : watch_.StillFor(now);
    stuckMessage_ = std::string(circling ? "autoplay: no car sold for " : "autoplay: stuck for ") +
                    std::to_string(static_cast<int>(still)) + " s in " + where +
                    (buttons.empty() ? ", no button to press" : ", buttons on screen: " + buttons);
    engine::Trace::Write("autoplay", {{"stuck", stuckMessage_}});
    options_.complain(stuckMessage_);
    if (engine::Engine* engine = engine::Engine::current()) engine->Quit();
}

}  // namespace autoplay
