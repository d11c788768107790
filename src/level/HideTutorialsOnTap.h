#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"

struct GameData;

enum class TutorialString {
    GrindTutorial = 0,
    PaintTutorial = 1,
    HammerTutorial = 2,
    FoamTutorial = 3,
    WashTutorial = 4,
    LeverTutorial = 5,
    ScrapeTutorial = 6,
    ScrewTutorial = 7,
    LaserTutorial = 8,
    CableTutorial = 9
};
enum class TutorialType { TapAndHold = 0, TapTap = 1, Swipe = 2, SwipeUp = 3 };

// "TapAndHold", "TapTap" ...: also the tutorial animator's parameter names.
const char* TutorialTypeName(TutorialType type);
// The language-table number of a tutorial caption.
int TutorialTextNumber(TutorialString tutorial);

// On a stage object: shows the stage's gesture tutorial in the early game, when the stage first
// becomes active.
class HideTutorialsOnTap : public engine::Component {
  public:
    // The run's record; when unset, the HUD's.
    GameData* gameData = nullptr;
    TutorialString tutorial = TutorialString::GrindTutorial;
    TutorialType tutorialType = TutorialType::TapAndHold;
    bool OnClickContinue = false;
    std::string SwipeString;
    // When set, the hand stays after the first touch until this holds (the work has begun), and
    // the 2 s count from then.
    std::function<bool()> shownUntil;

    void Start() override;
    void TypeTutorial();

  private:
    engine::Routine Hide();
    bool TutorialsOver() const;
};
