#pragma once

#include "platform/Component.h"

namespace content {

// On one tool level's model: while that model is the one out, the painter of the tool it hangs
// from is as wide as the model's disc or jet.
class ToolModelReach : public engine::Component {
  public:
    float reach = 0.1f;  // metres

    void OnEnable() override;
};

}  // namespace content
