#pragma once

#include "platform/Component.h"

class AudioManager;

// Lets scene animations and buttons play the two offer sounds.
class AudioController : public engine::Component {
  public:
    AudioManager* audioManager = nullptr;

    void Offer();
    void NextOfferSlide();
};
