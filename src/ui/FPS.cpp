/*
 * Once per refresh interval, shows 1 over the current frame's unscaled duration, cut to a whole
 * number.
 */
#include "ui/FPS.h"

#include "platform/Time.h"
#include "platform/ui/Text.h"

void FPS::Update() {
    float now = engine::Time::unscaledTime();
    if (now <= _timer) return;
    float frame = engine::Time::unscaledDeltaTime();
    int fps = frame > 0 ? static_cast<int>(1.0f / frame) : 0;
    if (_fpsText) _fpsText->text = "FPS: " + std::to_string(fps);
    _timer = now + _hudRefreshRate;
}
