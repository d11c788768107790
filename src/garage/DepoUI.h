#pragma once

#include "platform/Component.h"

namespace engine {
class Image;
}

// The fuel gauge of the driving scenes: the shown fill eases towards the reported tank ratio;
// while it shows empty, every frame reports that the fuel ran out.
class DepoUI : public engine::Component {
  public:
    engine::Image* foreImg = nullptr;
    float fillAmount = 1;  // the target ratio

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetFillForeImg(float ratio) { fillAmount = ratio; }
    float shown() const { return shown_; }

  private:
    float shown_ = 1;
};
