#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

// In the first scene: hands over to the analytics service's start scene after 2 s.
class LoadZembloScene : public engine::Component {
  public:
    void Start() override;
    engine::Routine LoadScene();
};
