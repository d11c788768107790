#pragma once

struct GameData;

namespace content {

// The records that the scenes share for the whole run, handed by reference to the components
// that need them.
class GameAssets {
  public:
    static GameData& Data();
};

}  // namespace content
