#pragma once

#include "platform/Component.h"

// On a dialog that covers the game: while the dialog is shown the game holds still, as it would
// behind a system dialog on a phone.
class PausesGame : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

  private:
    bool holding_ = false;
};
