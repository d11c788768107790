#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "autoplay/BotContext.h"
#include "autoplay/Finger.h"
#include "autoplay/ProgressWatch.h"
#include "autoplay/SaleRecord.h"
#include "autoplay/ScreenLook.h"
#include "autoplay/Skill.h"
#include "platform/EngineSystem.h"

namespace autoplay {

// The bot that plays the game as a player would: it looks at the screen a few times a second,
// decides with its skills where to put its finger, and touches the screen through the engine's
// raw input, nothing else. It prints one line per car sold, stops the run once it has sold the
// cars it was asked for, and ends the run with one line saying where when the game stops moving
// on for too long.
class AutoplayBot : public engine::EngineSystem {
  public:
    struct Options {
        int cars = 0;             // stop after this many sales; 0: play on
        double stuckAfter = 120;  // seconds of unscaled time without progress
        uint64_t seed = 0;
        std::function<void(const std::string&)> print;     // progress lines; null: standard output
        std::function<void(const std::string&)> complain;  // the stuck line; null: standard error
    };
    enum class State { Playing, Finished, Stuck };
    static constexpr int kLookEveryFrames = 12;   // a fifth of a second at 60 frames a second
    static constexpr int kWatchEveryFrames = 30;  // half a second
    static constexpr int kExitStuck = 3;

    explicit AutoplayBot(Options options);

    void OnEndOfFrame() override;

    State state() const { return state_; }
    // 0 when it finished or is still playing, kExitStuck when it gave up.
    int exitCode() const { return state_ == State::Stuck ? kExitStuck : 0; }
    int carsSold() const { return static_cast<int>(sales_.size()); }
    const std::vector<SaleRecord>& sales() const { return sales_; }
    const std::string& stuckMessage() const { return stuckMessage_; }

  private:
    void Look(double now);
    size_t Fingerprint() const;
    void Sold(const SaleRecord& record);
    bool SaleStored(const std::string& leftScene) const;
    void Finish();
    void GiveUp(double now);

    Options options_;
    std::mt19937 dice_;
    Finger finger_;
    ScreenLook look_;
    BotContext context_;
    ProgressWatch watch_;
    std::vector<std::unique_ptr<Skill>> skills_;
    const Skill* acting_ = nullptr;
    std::vector<SaleRecord> sales_;
    int loadCount_ = -1;
    int loadCountAtLastSale_ = -1;
    std::string sceneName_;  // the scene now open
    std::string saleScene_;  // where the last car was sold
    int frames_ = 0;
    State state_ = State::Playing;
    std::string stuckMessage_;
};

}  // namespace autoplay
