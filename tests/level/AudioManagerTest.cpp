/*
 * Checks how AudioManager shares two audio sources among its sounds: effects and tool loops on
 * one, music and the spark loop on the other. The fixture switches both settings on and fills the
 * clip lists with short silent clips, so that clip name, volume and time tell what is playing. A
 * gesture may call a start every frame, so starts must be repeatable and a stop must let the next
 * start work again; the flags first and otherFirst are cleared for that.
 */
#include <functional>
#include <string>
#include <vector>

#include "HudTestKit.h"
#include "core/PrefKeys.h"
#include "level/AudioManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

namespace hud_testing {
namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioSource;
using engine::PlayerPrefs;

// Silent clips named after their array and index ("physic5"), lasting `seconds`.
AudioManager::Clips MakeClips(const std::string& array, int count, float seconds = 0.25f) {
    // The sample vectors are filled with zeros, which makes the clips silent. At 0.25 s they are
    // short enough to run out within a test.
    AudioManager::Clips clips;
    for (int i = 0; i < count; ++i)
        clips.push_back(std::make_shared<AudioClip>(
            array + std::to_string(i), std::vector<int16_t>(size_t(seconds * AudioClip::kSampleRate))));
    return clips;
}

class AudioManagerTest : public HudTest {
  protected:
    AudioManagerTest() {
        PlayerPrefs::SetInt(PrefKeys::sound, 1);
        PlayerPrefs::SetInt(PrefKeys::music, 1);
        engine::GameObject* object = engine::GameObject::Create("AudioManager");
        audio = object->AddComponent<AudioManager>();
        audio->audioSource = object->AddComponent<AudioSource>();
        audio->otherSource = object->AddComponent<AudioSource>();
        // The lists must reach the highest index a sound asks for: the music, for instance, is
        // otherClips[2], the last of three.
        audio->audioClips = MakeClips("audio", 12);
        audio->physicClips = MakeClips("physic", 19);
        audio->otherClips = MakeClips("other", 3);
        harness.Step();
    }

    AudioSource& effects() { return *audio->audioSource; }
    AudioSource& second() { return *audio->otherSource; }
    static std::string Name(const AudioSource& s) {
        return s.clip() ? s.clip()->name() : std::string("none");
    }

    AudioManager* audio = nullptr;
};

using Operation = void (AudioManager::*)();
// Member-pointer calls go through a local pointer: on a fixture member GCC 12's vptr check
// miscompiles the call (a garbage object pointer under -fsanitize=undefined).

TEST_F(AudioManagerTest, WithSoundOffNoEffectPlaysButTheMusicStillDoes) {
    PlayerPrefs::SetInt(PrefKeys::sound, 0);
    const Operation operations[] = {
        &AudioManager::ClickSound, &AudioManager::SellCar,
        &AudioManager::Confetti,   &AudioManager::unlockBoxAudio,
        &AudioManager::GrindStart, &AudioManager::SprayStart,
        &AudioManager::HammerFull, &AudioManager::LaserAudio,
        &AudioManager::FoamAudio,  &AudioManager::ScrewAudio,
        &AudioManager::WheelOn,    &AudioManager::WheelOff,
        &AudioManager::GlowAudio,  &AudioManager::GrindParticleSound,
    };
    AudioManager* const manager = audio;
    for (Operation op : operations) (manager->*op)();
    harness.Step(3);
    EXPECT_FALSE(effects().isPlaying());
    EXPECT_FALSE(second().isPlaying());

    audio->backSound();
    EXPECT_TRUE(second().isPlaying());
    EXPECT_EQ(Name(second()), "other2");
    EXPECT_FLOAT_EQ(second().volume(), 0.1f);
    EXPECT_TRUE(second().loop());

    PlayerPrefs::SetInt(PrefKeys::music, 0);
    // With music off this call leaves the source alone, so the loop started earlier keeps playing.
    audio->backOff();
    EXPECT_TRUE(second().isPlaying()) << "backOff obeys the music setting too";
}

TEST_F(AudioManagerTest, SprayStopTwiceInARowPlaysTheEndClipOnce) {
    audio->SprayStart();
    harness.Step(5);
    audio->SprayStop();
    EXPECT_EQ(Name(effects()), "physic5");
    EXPECT_TRUE(effects().isPlaying());
    // Three frames stay well inside the 0.25 s end clip, so the second stop meets it still
    // playing. A restart would set its time back to 0 and fail the comparison with into.
    harness.Step(3);
    float into = effects().time();
    ASSERT_GT(into, 0);
    audio->SprayStop();
    EXPECT_TRUE(effects().isPlaying());
    EXPECT_GE(effects().time(), into) << "not restarted";
    EXPECT_FLOAT_EQ(effects().volume(), 0.1f);
    EXPECT_FALSE(effects().loop());
}

TEST_F(AudioManagerTest, AGestureStartsItsToolSoundOnceAndTheStopLetsTheNextGestureStartIt) {
    audio->SprayStart();
    harness.Step(30);
    float fadingIn = effects().volume();
    EXPECT_GT(fadingIn, 0);
    EXPECT_LT(fadingIn, 0.1f);
    float into = effects().time();
    audio->SprayStart();  // every frame while the finger is down
    EXPECT_GE(effects().time(), into);
    // Looping carries the quarter-second clip through this wait, and the volume settles at 0.1
    // instead of rising further.
    harness.StepSeconds(1);
    EXPECT_FLOAT_EQ(effects().volume(), 0.1f);
    EXPECT_TRUE(effects().loop());

    audio->SprayStop();
    harness.StepSeconds(1);
    // No frame runs between this start and the checks, so a time of 0 means the loop began afresh.
    audio->SprayStart();
    EXPECT_EQ(Name(effects()), "physic4");
    EXPECT_FLOAT_EQ(effects().time(), 0);
}

TEST_F(AudioManagerTest, GrindStopFadesOutAndTheCancelledFadeInDoesNotComeBack) {
    audio->GrindStart();
    audio->GrindParticleSound();
    // The stop comes partway through the fade-in. If that fade kept running, it would end within
    // the following 1.5 s and leave the channel audible.
    harness.Step(20);
    audio->GrindStop();
    harness.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(effects().volume(), 0) << "the 1 s fade-in must not win over the fade-out";
    EXPECT_FALSE(effects().loop());
    EXPECT_EQ(Name(second()), "none");
    EXPECT_FALSE(audio->first);
    EXPECT_FALSE(audio->otherFirst);
}

TEST_F(AudioManagerTest, AFollowUpClipPlaysWhenTheFirstEnds) {
    audio->SellCar();
    EXPECT_EQ(Name(effects()), "audio1");
    // 0.2 s lies inside the 0.25 s clip and 0.3 s past it, so the change to audio2 has to fall
    // between the two checks.
    harness.StepSeconds(0.2f);
    EXPECT_EQ(Name(effects()), "audio1");
    harness.StepSeconds(0.1f);
    EXPECT_EQ(Name(effects()), "audio2");
    EXPECT_TRUE(effects().isPlaying());
}

TEST_F(AudioManagerTest, AToolStopCancelsThePendingFollowUp) {
    const Operation stops[] = {&AudioManager::GrindStop, &AudioManager::SprayStop};
    AudioManager* const manager = audio;
    for (Operation stop : stops) {
        // Cleared so that ScrewAudio starts its clip whatever state the stop of the previous round
        // left behind.
        audio->first = false;
        audio->ScrewAudio();
        ASSERT_EQ(Name(effects()), "physic14");
        (manager->*stop)();
        harness.StepSeconds(1);
        // Only the absence of the follow-up is checked, because the stops differ in what they
        // leave on the source: SprayStop has an end clip of its own.
        EXPECT_NE(Name(effects()), "physic15");
    }
}

TEST_F(AudioManagerTest, TheSparkLoopIsSetUpOnceAndThenOnlyResumed) {
    audio->GrindParticleSound();
    // Ten frames move the loop away from its beginning, so a fresh start would show as a different
    // time from the paused one.
    harness.Step(10);
    audio->GrindParticleSoundOff();
    EXPECT_TRUE(second().isPaused());
    float at = second().time();
    audio->GrindParticleSound();
    EXPECT_TRUE(second().isPlaying());
    EXPECT_FLOAT_EQ(second().time(), at) << "resumed where it paused";
    EXPECT_FLOAT_EQ(second().volume(), 0.05f);
    EXPECT_TRUE(second().loop());
}

TEST_F(AudioManagerTest, CancelAudioSilencesBothChannelsAndForgetsTheEffect) {
    audio->FoamAudio();
    // The foam sound and the music sit on different sources, so the one cancel call has to reach
    // both.
    audio->backSound();
    audio->cancelAudio();
    EXPECT_FALSE(effects().isPlaying());
    EXPECT_EQ(Name(effects()), "none");
    EXPECT_FALSE(second().isPlaying());
    EXPECT_FALSE(audio->first);
    audio->FoamAudio();
    EXPECT_TRUE(effects().isPlaying()) << "the next gesture starts its sound again";
}

TEST_F(AudioManagerTest, TheGlobalPauseIsSwitchedOffEveryFrame) {
    // The manager clears this engine-wide flag on its next frame, so a pause set through
    // AudioListener does not last while an AudioManager is running.
    engine::AudioListener::SetPause(true);
    harness.Step();
    EXPECT_FALSE(engine::AudioListener::pause());
}

}  // namespace
}  // namespace hud_testing
