#pragma once

#include "platform/render/Screenshot.h"

namespace content {

// The game's icon for desktops and menus: a restored car on the yard's orange, drawn by the same
// painter as the in-game icons so it stays sharp at every size.
class AppIcon {
  public:
    static engine::Picture Paint(int size);
};

}  // namespace content
