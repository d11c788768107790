#pragma once

#include "platform/Component.h"

namespace engine {
class GameObject;
}

namespace content {

// A strip over every screen while the stored progress cannot be written (a full disk, a read-only
// data folder): the player should not play on believing the game keeps what they earn. It lets
// every touch through, and goes away once writes reach the file again.
class UnsavedProgressBanner : public engine::Component {
  public:
    static constexpr int kTextNumber = 79;
    static constexpr const char* kFallback = "Progress is not being saved: the storage cannot be written";
    static UnsavedProgressBanner* instance;

    // Once per run, kept across scene loads.
    static void Create();

    engine::GameObject* strip = nullptr;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    bool Shown() const;

  private:
    void Follow();
};

}  // namespace content
