#pragma once

#include "ui/OpenCloseForABTest.h"

class ButtonEffectX;
struct BoolSO;
namespace engine {
class GameObject;
}

// A rewarded button with the designs of "rw_button" plus a separate second design that its own
// remote switch (or loadByHand2) forces. The drive and timed-claim buttons differ only in that
// switch and in small extras.
class RwButton2FAB : public OpenCloseForABTest {
  public:
    static constexpr const char* kDesignKey = "rw_button";

    engine::GameObject* secondObj = nullptr;
    bool loadByHand = false;
    int abValue = 0;
    bool loadByHand2 = false;
    int abValue2 = 0;  // kept with the scene; no logic reads it
    bool interactiveFromSo = false;
    BoolSO* interactiveSO = nullptr;
    ButtonEffectX* selectedButton = nullptr;

    void Start() override;
    void Interactivate(bool b);
    void Interactivate();
    void CheckInteractivate();

  protected:
    virtual const char* SecondDesignKey() const = 0;
    virtual ButtonEffectX* InteractTarget() const { return selectedButton; }
    virtual void AfterSetup() {}
};
