#pragma once

#include "platform/Component.h"

enum class WheelType { FrontLeft = 0, FrontRight = 1, BackLeft = 2, BackRight = 3 };

// Which corner of the car a wheel (its collider or one of its models) belongs to.
class WheelInfo : public engine::Component {
  public:
    WheelType wheelType = WheelType::FrontLeft;
};
