#pragma once

#include "platform/Component.h"
#include "platform/MathTypes.h"
#include "platform/Routine.h"

class AudioManager;
class DriftCarController;
struct GameData;
struct StringSO;
namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The drift run's screen: the run clock, then the end panel that counts up the drift score and
// the combo and pays the sum out, or three times it after a rewarded video.
class FreeDriveUIManager : public engine::Component {
  public:
    static constexpr float kTutorialSeconds = 4;
    static constexpr int kScoreTallyStep = 4;
    static constexpr int kComboWorth = 100;

    // The run's time is over: the car brakes and takes no more input.
    static inline bool DepoValue = false;
    static inline bool FireEffectValue = false;

    GameData* gameData = nullptr;
    engine::Color TimeColor{1, 0.25f, 0.2f, 1};
    engine::GameObject* p_tutorialPanel = nullptr;
    engine::GameObject* p_rideCompletePanel = nullptr;
    engine::GameObject* p_gasPanel = nullptr;
    engine::GameObject* CarStateCanvas = nullptr;
    engine::GameObject* ScorePanel = nullptr;
    engine::GameObject* ComboPanel = nullptr;
    engine::GameObject* TimePanel = nullptr;
    engine::Animator* anmt_tutorialAnimator = nullptr;
    engine::Text* ScoreText = nullptr;
    engine::Text* ComboText = nullptr;
    engine::Text* DefaultScoreText = nullptr;
    engine::Text* TimeText = nullptr;
    StringSO* x3Text = nullptr;
    engine::Image* LineImage = nullptr;
    engine::GameObject* RwButton = nullptr;
    engine::GameObject* NextButton = nullptr;
    engine::RectTransform* LightEffect = nullptr;
    DriftCarController* CarController = nullptr;
    int ScoreCounterValue = 0;
    int ComboCounterValue = 0;
    bool ScoreCounterCheck = false;
    bool ComboCounterCheck = false;
    int DefaultScore = 0;
    int X3Score = 0;
    float TimeValue = 60;
    AudioManager* audioManager = nullptr;

    void DefaultMoney();
    void BonusMoney();
    void ClaimX3();
    void OpenEndUI();
    void FireEffectControl();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Routine Tutorial();
    engine::Routine EndRoutine();
    void Clock();
    void ScoreTally();
    void ComboTally();
    void Pay(int amount);
    DriftCarController* Car();

    bool paid_ = false;
};
