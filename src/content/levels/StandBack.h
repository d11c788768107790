#pragma once

#include "platform/Component.h"

namespace content {

// On a stage that follows one which let the player turn the stand freely: when it comes up, the
// stand eases back to where the level had it, so that the stage's camera frames its parts.
class StandBack : public engine::Component {
  public:
    bool half = false;  // the level had it half turned

    void OnEnable() override;
};

}  // namespace content
