#pragma once

#include "platform/Component.h"

class AudioManager;
struct GameData;
namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The first screen of a special car's level: the gift box opens (when the remote variant has
// one), then the car is offered for a video. Taking it wins the car for the garage and starts the
// level's restoration; refusing it goes back to the hub. The refuse button comes only after a
// few seconds.
class OneTimeOffersManage : public engine::Component {
  public:
    static constexpr float kRefuseDelay = 3;
    static constexpr int kGiftSteps = 20;
    static constexpr int kGiftStartPercent = 80;

    int carID = 1;  // the special car, 1 … 6
    GameData* gameData = nullptr;
    engine::GameObject* offerPanel = nullptr;
    engine::GameObject* GiftPanel = nullptr;
    engine::Image* lockedGiftBox = nullptr;
    engine::GameObject* openGiftParticle = nullptr;
    engine::GameObject* confetti = nullptr;
    engine::Text* percentText = nullptr;
    engine::GameObject* LoseItObj = nullptr;
    engine::CanvasGroup* levelBarCG = nullptr;
    engine::Animator* anim = nullptr;
    AudioManager* audioManager = nullptr;

    void Start() override;

    void GetOffer();
    void NoThanks();
    void GetCar();
    void OldUserControl();
    void Settings();

    int CarIndex() const { return carID - 1; }
    bool taken() const { return taken_; }

  private:
    engine::Routine UnlockGiftBox();
    engine::Routine wait();
    engine::Routine StartLoadScene();
    void ShowOffer();
    void ShowPercent(int value);

    bool taken_ = false;
    bool leaving_ = false;
};
