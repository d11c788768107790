/*
 * Checks audio playback and the synthesised clips. The AudioTest cases step a harness in frames of
 * 0.05 s and compare a source's state and play position with the time that has passed. One backend
 * test repeats the main steps on an engine with the mixer installed, where the same timing must
 * hold. The ClipSynth tests then look at the samples themselves: their levels, whether they come
 * out the same each time, and how they are written to WAV files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipSynth.h"
#include "platform/tween/AudioTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ValueTween.h"

using namespace engine;

namespace {

// The vector's samples start at zero, and their number sets the clip's length; the playback tests
// need just the timing.
AudioClipPtr Silence(float seconds) {
    return std::make_shared<const AudioClip>(
        "test", std::vector<int16_t>(static_cast<size_t>(seconds * AudioClip::kSampleRate)));
}

class AudioTest : public ::testing::Test {
  protected:
    // Must stay declared before source: members are initialised in this order, and source creates
    // its object in the engine the harness sets up.
    Harness h{[] {
        Harness::Options o;
        o.frameTime = 0.05f;
        return o;
    }()};
    AudioSource* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();

    void Play(float clipSeconds, bool loop) {
        source->SetClip(Silence(clipSeconds));
        source->SetLoop(loop);
        source->Play();
    }
    // Rounds because a float quotient can land just under a whole number, and a plain cast would
    // then lose a frame. 0.25 s gives 5 frames.
    int Frames(float s) const { return static_cast<int>(std::lround(s / 0.05f)); }
};

TEST_F(AudioTest, AOneShotEndsByItselfOnRealTime) {
    Play(0.5f, false);
    EXPECT_TRUE(source->isPlaying());
    Time::SetTimeScale(0);  // sound runs on real time, like the device would play it
    h.Step(Frames(0.25f));
    EXPECT_NEAR(source->time(), 0.25f, 1e-4);
    // Nine frames make 0.45 s, one frame short of the clip's 0.5 s, so the next step is the one
    // that ends it.
    h.Step(Frames(0.2f));
    EXPECT_TRUE(source->isPlaying());
    h.Step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    Time::SetTimeScale(1);
}

TEST_F(AudioTest, ALoopWrapsAndLoopOffEndsAtTheEndOfThePass) {
    Play(0.5f, true);
    // 26 frames are 1.3 s: two full passes of 0.5 s and 0.3 s into the third.
    h.Step(Frames(1.3f));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3f, 1e-4);
    // Switching the loop off lets the current pass finish: 0.3 + 0.15 = 0.45 s still plays, and
    // the next frame reaches 0.5 s.
    source->SetLoop(false);
    h.Step(Frames(0.15f));
    EXPECT_TRUE(source->isPlaying());
    h.Step();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PauseHoldsTimeAndGlobalPauseHoldsEverySource) {
    Play(1, false);
    h.Step(Frames(0.3f));
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    h.Step(Frames(0.5f));
    EXPECT_NEAR(source->time(), 0.3f, 1e-4);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());

    AudioListener::SetPause(true);
    h.Step(Frames(2));
    EXPECT_TRUE(source->isPlaying()) << "a global pause is not the source's own";
    EXPECT_NEAR(source->time(), 0.3f, 1e-4);
    AudioListener::SetPause(false);
    h.Step(Frames(0.5f));
    // The two seconds of global pause add nothing: 0.3 + 0.5 = 0.8 s.
    EXPECT_NEAR(source->time(), 0.8f, 1e-4);
}

TEST_F(AudioTest, StopAndANewClipStartOver) {
    Play(1, false);
    h.Step(Frames(0.3f));
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // Unlike Pause, Stop also rewinds to the start.
    EXPECT_EQ(source->time(), 0);
    source->Play();
    h.Step(Frames(0.3f));
    source->SetClip(Silence(1));
    EXPECT_FALSE(source->isPlaying()) << "a new clip stops the old one";
    source->Play();
    source->Play();  // playing again restarts
    EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioTest, DisabledOrInactiveSourcesDoNotPlay) {
    source->SetClip(Silence(1));
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Log::Contains("audio: cannot play a disabled audio source"));
    source->SetEnabled(true);
    source->Play();
    // Here the source is already playing, and switching its object off has to end that at once,
    // with no frame in between.
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ADestroyedPlayingSourceLeavesTheSystem) {
    // A loop cannot end by itself, so the count can fall to 0 just through the destruction.
    Play(10, true);
    EXPECT_EQ(AudioSystem::Active()->playingCount(), 1);
    GameObject::Destroy(source->gameObject());
    h.Step(2);
    EXPECT_EQ(AudioSystem::Active()->playingCount(), 0);
}

TEST_F(AudioTest, VolumeIsClampedAndFadesAreTweensThatCanBeCancelled) {
    source->SetVolume(3);
    EXPECT_EQ(source->volume(), 1);
    source->SetVolume(-1);
    EXPECT_EQ(source->volume(), 0);
    Play(5, true);
    // The fade starts from 0, where the clamp left the volume, so half of a one-second linear fade
    // to 0.5 is 0.25.
    DOFade(*source, 0.5f, 1)->SetEase(Ease::Linear);
    h.Step(Frames(0.5f));
    EXPECT_NEAR(source->volume(), 0.25f, 1e-4);
    EXPECT_EQ(DOKill(*source), 1);
    // Left alive, the fade would have reached 0.5 within this second.
    h.Step(Frames(1));
    EXPECT_NEAR(source->volume(), 0.25f, 1e-4);
}

// The window build opens SDL2_mixer (the dummy driver in CI); its sources must behave exactly like
// the silent ones, and a missing device must not stop the game.
TEST(AudioBackendTest, TheMixerKeepsTheSameStateAsTheSilentBackend) {
    // Builds the engine directly instead of through the harness, and installs the audio before the
    // first source is created.
    Engine engine(EngineConfig{true, 0.05f, 1});
    Audio::Install(engine, false);
    ASSERT_NE(AudioSystem::Active(), nullptr);
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(ClipSynth::Get("click"));
    source->Play();
    auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
    music->SetClip(ClipSynth::Get("music"));
    music->SetLoop(true);
    music->SetVolume(0.1f);
    music->Play();
    engine.RunFrames(3);
    EXPECT_FALSE(source->isPlaying()) << "a 40 ms click is over after two frames of 50 ms";
    music->Pause();
    AudioListener::SetPause(true);
    engine.RunFrames(2);
    AudioListener::SetPause(false);
    music->UnPause();
    engine.RunFrames(2);
    EXPECT_TRUE(music->isPlaying());
    // Three frames before the pause and two after it make 5 * 0.05 = 0.25 s; the two paused frames
    // do not count.
    EXPECT_NEAR(music->time(), 0.25f, 1e-4);
    source->Play();
    source->Stop();
}

TEST(ClipSynthTest, EveryClipIsThereWithSaneLevels) {
    for (const std::string& name : ClipSynth::Names()) {
        SCOPED_TRACE(name);
        AudioClipPtr clip = ClipSynth::Get(name);
        ASSERT_NE(clip, nullptr);
        ASSERT_GT(clip->length(), 0.02f);
        EXPECT_LT(clip->length(), 20.0f);
        int peak = 0;
        double energy = 0;
        for (int16_t s : clip->samples()) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            // Summed as double, because a full-scale square is about 1.07e9 and two of them
            // already overflow a 32-bit int.
            energy += static_cast<double>(s) * s;
        }
        // Dividing by 32768 brings the 16-bit level to a scale of 0 to 1, while the peak limits
        // stay in raw sample units.
        double rms = std::sqrt(energy / static_cast<double>(clip->samples().size())) / 32768.0;
        EXPECT_LT(peak, 32000) << "no clipping";
        EXPECT_GT(peak, 16000) << "not silent";
        EXPECT_GT(rms, 0.02) << "audible, not a lone click";
        if (ClipSynth::IsLooping(name)) {
            // The loop point clicks when the jump from the last sample to the first is far larger than
            // the clip's own sample-to-sample steps.
            const auto& s = clip->samples();
            int largestStep = 0;
            for (size_t i = 1; i < s.size(); ++i)
                largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
            EXPECT_LE(std::abs(s.front() - s.back()), 2 * largestStep);
        }
    }
    EXPECT_EQ(ClipSynth::Get("no-such-sound"), nullptr);
    EXPECT_TRUE(Log::Contains("audio: no synthesised clip named 'no-such-sound'"));
}

TEST(ClipSynthTest, ClipsMadeTogetherMatchClipsMadeOneByOne) {
    ClipSynth::SynthesizeAll();
    for (const std::string& name : ClipSynth::Names()) {
        SCOPED_TRACE(name);
        // Get hands out the shared clip that ClipSynth keeps, while Make builds a separate one.
        // Equal samples show that a clip does not depend on which others were made with it.
        AudioClipPtr kept = ClipSynth::Get(name);
        AudioClipPtr alone = ClipSynth::Make(name);
        ASSERT_NE(kept, nullptr);
        ASSERT_NE(alone, nullptr);
        EXPECT_EQ(kept->name(), name);
        EXPECT_EQ(kept->samples(), alone->samples());
        EXPECT_EQ(ClipSynth::Get(name), kept);
    }
    AudioClipPtr music = ClipSynth::Get("music");
    ClipSynth::SynthesizeAll();
    // Comparing the pointers shows that a second SynthesizeAll keeps the existing clips, so
    // sources that hold one still share it.
    EXPECT_EQ(ClipSynth::Get("music"), music);
}

TEST(ClipSynthTest, WavFilesHoldTheClipExactly) {
    testing_support::TempFolder folder;
    ASSERT_TRUE(ClipSynth::WriteAll(folder.Path()));
    AudioClipPtr clip = ClipSynth::Get("hammer");
    std::ifstream in(folder.File("hammer.wav"), std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A 44-byte header is followed by two bytes per sample. Asserting the size first keeps the
    // fixed offsets below inside the buffer.
    ASSERT_EQ(bytes.size(), 44 + clip->samples().size() * 2);
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
    // The eight bytes join the WAVE tag at offset 8 and the "fmt " chunk name at offset 12.
    EXPECT_EQ(std::string(bytes.data() + 8, 8), "WAVEfmt ");
    uint32_t rate = 0;
    // The sample rate sits at offset 24 as a little-endian number, so the direct copy expects a
    // little-endian machine.
    std::memcpy(&rate, bytes.data() + 24, 4);
    EXPECT_EQ(rate, 44100u);
    EXPECT_EQ(std::memcmp(bytes.data() + 44, clip->samples().data(), clip->samples().size() * 2), 0);
    std::string error;
    // A path in a folder that does not exist must give false and an error text that names the
    // path.
    EXPECT_FALSE(clip->WriteWav("/nonexistent-folder/x.wav", &error));
    EXPECT_NE(error.find("cannot write /nonexistent-folder/x.wav"), std::string::npos);
}

}  // namespace
