#pragma once

#include "platform/Component.h"

namespace engine {
class Material;
}

// A glowing mark the laser leaves behind: its own material cools toward white, a step each frame
// by min(frame time, 1) of the remaining difference. It lives on the mark, not on the laser, so a
// mark keeps cooling after the laser stage has ended.
class CutMark : public engine::Component {
  public:
    void Start() override;
    void Update() override;

    bool Cooled() const;

  private:
    engine::Material* material_ = nullptr;
};
