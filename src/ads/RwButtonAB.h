#pragma once

#include <functional>

#include "ui/OpenCloseForABTest.h"

class ButtonEffectX;
struct BoolSO;
struct StringSO;
namespace engine {
class Button;
class Text;
}  // namespace engine

// A rewarded button shown in the design the remote value "rw_button" picks. The owning screen
// attaches what a press does.
class RwButtonAB : public OpenCloseForABTest {
  public:
    static constexpr const char* kRemoteKey = "rw_button";

    bool loadByHand = false;
    int abValue = 0;
    bool writeFromSO = false;
    StringSO* buttonText = nullptr;
    bool interactiveFromSo = false;
    BoolSO* interactiveSO = nullptr;
    bool willInaktif = false;
    ButtonEffectX* selectedButton = nullptr;

    void Start() override;

    void WriteButtonText();
    void Interactivate(bool b);
    void Interactivate();
    void CheckInteractivate();
    void WillInactivete() { willInaktif = true; }
    void WillActivate() { willInaktif = false; }
    void ButtonAddListener(std::function<void()> action);
    engine::Button* SelectedButton() const;
    engine::Text* SelectedButtonText() const;
    ButtonEffectX* SelectedObj() const { return selectedButton; }
    void CloseButtonText();
    void OpenButtonText();
};
