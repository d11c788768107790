#pragma once

// The first-run sound settings that several scene controllers run: everything on when "sound" was
// never stored, then haptics switched by "haptic".
class FirstRunSettings {
  public:
    static void Apply();
};
