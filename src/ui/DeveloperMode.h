#pragma once

// Whether the run was started with the developer tools (--developer). Scenes add the frame-rate
// display, the screenshot key and the quality switch only then, never on a player's screen.
class DeveloperMode {
  public:
    static bool enabled();
    static void Set(bool on);
};
