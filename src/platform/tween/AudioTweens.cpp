/*
 * Builds tweens that read and write an audio source's volume or pitch through a pair of lambdas,
 * and kills them by source.
 */
#include "platform/tween/AudioTweens.h"

#include "platform/audio/AudioSource.h"
#include "platform/tween/Tweens.h"

namespace engine {

std::shared_ptr<ValueTween<float>> DOFade(AudioSource& source, float to, float duration) {
    AudioSource* s = &source;
    auto tween = Tweens::To([s] { return s->volume(); }, [s](float v) { s->SetVolume(v); }, to, duration);
    // The lambdas hold a bare pointer to the source; the target is that same pointer, which DOKill
    // passes to Tweens::Kill.
    tween->SetTarget(s);
    return tween;
}

std::shared_ptr<ValueTween<float>> DOPitch(AudioSource& source, float to, float duration) {
    AudioSource* s = &source;
    auto tween = Tweens::To([s] { return s->pitch(); }, [s](float v) { s->SetPitch(v); }, to, duration);
    tween->SetTarget(s);
    return tween;
}

int DOKill(AudioSource& source, bool complete) {
    return Tweens::Kill(&source, complete);
}

}  // namespace engine
