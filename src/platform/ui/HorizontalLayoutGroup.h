#pragma once

#include "platform/Component.h"
#include "platform/ui/Text.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Lines its active children up left to right inside its rectangle, less the padding, with
// `spacing` between them. Children keep their own sizes unless the group controls them; with
// force-expand each child gets an equal share of the row.
class HorizontalLayoutGroup : public Component {
  public:
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    void SetLayout();
    // Every active group, parents before children; the event system and the UI pass call it.
    static void ApplyAll();
};

}  // namespace engine
