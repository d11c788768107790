#pragma once

namespace engine {

// Curves a tween's progress. Unset means "the game's default" (EaseCurve::kDefault).
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween does when one of several loops ends: start over, play backwards, or carry on from
// where it ended (each loop adds the whole change again).
enum class LoopType { Restart, Yoyo, Incremental };

// Fast takes the shortest way to the end rotation; FastBeyond360 lerps the Euler angles, so an end
// of -360 turns the whole circle.
enum class RotateMode { Fast, FastBeyond360 };

struct EaseCurve {
    // The whole game eases like this unless a tween says otherwise.
    static constexpr Ease kDefault = Ease::OutQuad;

    // t in [0, 1]; exactly 0 at 0 and exactly 1 at 1 (overshooting curves may leave [0, 1] between).
    static float Evaluate(Ease ease, float t);
};

}  // namespace engine
