#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/MathTypes.h"

namespace engine {
class Button;
}

namespace autoplay {

// What the bot sees of the screen's buttons: those a player could press now (shown, not greyed
// or faded out, on the screen and not covered by another widget at their centre), and how long
// each has stood still where it is, so the bot never taps a button while it is still sliding in.
class ScreenLook {
  public:
    struct SeenButton {
        std::string name;
        std::string parent;  // the name of the object it sits in
        engine::Vector2 center{0};
        double since = 0;  // unscaled time it was first seen at this place
    };

    // Looks again at the screen.
    void Refresh(double now);
    void Forget() { seen_.clear(); }

    // The button of that name (or the one inside an object of that name, as the designs of a
    // rewarded button are) if a player could press it and it has stood still for `settle` s.
    const SeenButton* Ready(const std::string& name, double now, double settle = 0.3) const;
    bool Shown(const std::string& name) const { return Find(name) != nullptr; }
    // Names of every pressable button, sorted (the screen's button state, for progress watching).
    std::vector<std::string> Names() const;

    // Every button a player could press on this frame's screen.
    static std::vector<SeenButton> PressableButtons();
    static bool IsPressable(const engine::Button& button, engine::Vector2* center);

  private:
    const SeenButton* Find(const std::string& name) const;

    std::map<std::string, SeenButton> seen_;
};

}  // namespace autoplay
