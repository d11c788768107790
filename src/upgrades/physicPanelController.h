#pragma once

#include <memory>
#include <vector>

#include "core/IToolRewardPanel.h"
#include "platform/Component.h"

class AudioManager;
struct GameData;
namespace engine {
class Animator;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

// The tool reward box after a sale: a quarter more of it fills with every car sold; the full box
// opens on a tap and names the tools it unlocks; then the next car comes, as after the sale.
class physicPanelController : public engine::Component, public IToolRewardPanel {
  public:
    // Animator bools "boxAnim", "boxEffect", "openBox", "physicAnim", "physicOpen".
    engine::Animator* anim = nullptr;
    engine::GameObject* boxArea = nullptr;
    engine::GameObject* physicArea = nullptr;
    engine::GameObject* openBoxParticle = nullptr;
    engine::GameObject* openBoxButton = nullptr;
    engine::GameObject* effect = nullptr;
    engine::GameObject* tapText = nullptr;
    engine::Image* physicObject = nullptr;
    engine::Image* physicGround = nullptr;
    engine::Image* physicBox = nullptr;
    engine::Image* physicBoxLocked = nullptr;  // the lock, shrunk by its fill amount
    engine::Text* percentText = nullptr;
    engine::Text* toolText = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> physicSprite;  // one per unlock
    std::vector<std::shared_ptr<engine::Sprite>> physicGroundSprite;
    std::shared_ptr<engine::Sprite> grindpaintSprite;
    GameData* gameData = nullptr;
    AudioManager* audioManager = nullptr;

    float percent = 0;
    int textPercent = 0;
    bool offerCarControl = false;

    void Start() override;

    void BoxAnim() override;
    void unlockSystem();
    void OpenBoxAnim();
    void openBox();
    void OpenAnim();
    void NextScene();
    void TranslateToolText(int v);

  private:
    engine::Routine lockBox();
    void PresentTool(int v);
    void ShowPercent(const std::string& text);
    static void Show(engine::GameObject* object, bool on);
    bool leaving_ = false;
};
