#pragma once

#include "platform/Component.h"

struct GameData;
namespace engine {
class Image;
class Text;
}  // namespace engine

// The gift meter of the hubs: every sale fills a fifth of it, and it is full, and empty again,
// at every fifth sale. Each sale's step animates once; the sale scene arms it again.
class offerGiftController : public engine::Component {
  public:
    static constexpr int kSalesPerGift = 5;
    static constexpr int kStepFrames = 20;
    static constexpr float kStepWait = 0.07f;

    engine::Text* percentText = nullptr;
    engine::Image* giftImage = nullptr;
    GameData* gameData = nullptr;

    int percent = 0;
    int increase = 0;
    bool check = false;  // the meter is withdrawn

    // Shows the meter as it stands before this sale's step.
    void ImportData();
    // Animates this sale's step, once.
    void giftBoxStart();

  private:
    engine::Routine giftCounter();
    void ShowPercent();

    // This sale's step is playing: a second start would add a second step, and showing the state
    // again would set the meter back under the running count.
    bool counting_ = false;
};
