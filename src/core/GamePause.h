#pragma once

// Holds the game still while something covers it (a dialog, a full-screen advert), as a phone
// does when a system dialog or an advert is in front: scaled time stops, so stages, tweens and
// timed waits wait; real time goes on for the cover itself. Holds nest; the last release gives
// back the time scale the game had before the first hold.
class GamePause {
  public:
    static void Hold();
    static void Release();
    static bool held() { return holds_ > 0; }

  private:
    static int holds_;
    static float resumeScale_;
};
