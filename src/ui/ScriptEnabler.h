#pragma once

#include "platform/Component.h"

// Keeps another component enabled: whatever switched it off during the frame, it is back on
// after the frame's updates.
class ScriptEnabler : public engine::Component {
  public:
    engine::Component* baseBehaviour = nullptr;

    void LateUpdate() override;
};
