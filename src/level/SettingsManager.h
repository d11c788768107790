#pragma once

#include <memory>

#include "platform/Component.h"

class AudioManager;

namespace engine {
class Animator;
class Image;
class Sprite;
}  // namespace engine

// The in-game settings bar: sound, music and haptics toggles kept in the stored preferences.
class SettingsManager : public engine::Component {
  public:
    engine::Animator* anim = nullptr;  // boolean "open"
    std::shared_ptr<engine::Sprite> closeHaptic, openHaptic, closeSound, openSound, closeMusic, openMusic;
    engine::Image* haptic = nullptr;
    engine::Image* sound = nullptr;
    engine::Image* music = nullptr;
    AudioManager* audioManager = nullptr;

    void Start() override;

    void openBar();
    void closeBar();
    void SelectAnim();
    void changeHaptic();
    void changeSound();
    void changeMusic();

  private:
    void ShowHaptic(bool on);
    void ShowSound(bool on);
    void ShowMusic(bool on);
    void SilenceMusic();
    void SetBar(bool open);
};
