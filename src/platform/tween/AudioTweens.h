#pragma once

#include <memory>

namespace engine {

class AudioSource;
template <typename T>
class ValueTween;

// Volume and pitch tweens of an audio source; they die with it and Tweens::Kill(&source) stops
// them (how a running fade is cancelled).
std::shared_ptr<ValueTween<float>> DOFade(AudioSource& source, float to, float duration);
inline std::shared_ptr<ValueTween<float>> DOVolume(AudioSource& source, float to, float duration) {
    return DOFade(source, to, duration);
}
std::shared_ptr<ValueTween<float>> DOPitch(AudioSource& source, float to, float duration);
int DOKill(AudioSource& source, bool complete = false);

}  // namespace engine
