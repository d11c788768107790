#pragma once

// The looping animation of an offer button.
enum class ButtonEffectType : int {
    None = 0,
    ScaleYaylanma = 1,
    Button3D = 2,
    Button3DWShiner = 3,
    ScaleYayWShiner = 4,
    LightButton = 5,
    FlareButton = 6,
    TimerButton = 7,
};
