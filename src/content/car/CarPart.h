#pragma once

#include "content/car/CarLayout.h"
#include "platform/Component.h"

namespace content {

// Marks an object of a built car as one of its parts, so stages and tests can find parts by kind.
class CarPart : public engine::Component {
  public:
    CarPartKind kind = CarPartKind::Body;
    // Has its own material and texture, laid out for painting.
    bool paintable = false;
};

}  // namespace content
