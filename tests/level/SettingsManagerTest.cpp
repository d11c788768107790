/*
 * Checks that the settings bar keeps four things in step: the stored preference, the icon shown,
 * the haptics service and the second audio channel. Each test builds the bar by hand with
 * MakeBar(), lets one engine step run its Start, then calls the bar's methods and reads the
 * results back. Preferences meant to look like an earlier run have to be stored before that first
 * step, because Start is what reads them or fills them in.
 */
#include <memory>
#include <string>

#include "HudTestKit.h"
#include "core/PrefKeys.h"
#include "level/AudioManager.h"
#include "level/SettingsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/render/Texture.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace hud_testing {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// The pixels do not matter: the name given here is what Shown() reads back, so each picture needs
// a name of its own.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return engine::Sprite::Create(std::make_shared<engine::Texture>(2, 2), name);
}

class SettingsManagerTest : public HudTest {
  protected:
    // Stored settings are written by each test before Start runs.
    SettingsManager* MakeBar() {
        GameObject* object = GameObject::Create("Settings");
        audio = object->AddComponent<AudioManager>();
        audio->audioSource = object->AddComponent<engine::AudioSource>();
        audio->otherSource = object->AddComponent<engine::AudioSource>();
        audio->otherSource->SetClip(engine::ClipSynth::Get("music"));
        audio->otherClips = {engine::ClipSynth::Get("sparks"), engine::ClipSynth::Get("glow"),
                             engine::ClipSynth::Get("music")};
        // The bar's references are all filled in by hand before the caller steps the engine, so
        // that Start already finds its audio manager, animator, images and sprites in place.
        bar = object->AddComponent<SettingsManager>();
        bar->audioManager = audio;
        bar->anim = object->AddComponent<engine::Animator>();
        bar->haptic = GameObject::Create("Haptic", &object->transform())->AddComponent<engine::Image>();
        bar->sound = GameObject::Create("Sound", &object->transform())->AddComponent<engine::Image>();
        bar->music = GameObject::Create("Music", &object->transform())->AddComponent<engine::Image>();
        bar->openHaptic = Picture("hapticOn");
        bar->closeHaptic = Picture("hapticOff");
        bar->openSound = Picture("soundOn");
        bar->closeSound = Picture("soundOff");
        bar->openMusic = Picture("musicOn");
        bar->closeMusic = Picture("musicOff");
        return bar;
    }
    // An image without a sprite reads as "none", so a missing icon fails the comparison with a
    // readable text instead of dereferencing null.
    static std::string Shown(const engine::Image* image) {
        return image->sprite ? image->sprite->name : "none";
    }

    SettingsManager* bar = nullptr;
    AudioManager* audio = nullptr;
};

TEST_F(SettingsManagerTest, TheFirstRunSwitchesEverythingOn) {
    MakeBar();
    harness.Step();
    for (const char* key : {PrefKeys::sound, PrefKeys::haptic, PrefKeys::music})
        EXPECT_EQ(PlayerPrefs::GetInt(key), 1) << key;
    EXPECT_TRUE(services.haptics->Enabled());
    EXPECT_EQ(Shown(bar->sound), "soundOn");
    EXPECT_EQ(Shown(bar->haptic), "hapticOn");
    EXPECT_EQ(Shown(bar->music), "musicOn");
    EXPECT_TRUE(audio->otherSource->isPlaying());
    EXPECT_FLOAT_EQ(audio->otherSource->volume(), 0.1f);
}

TEST_F(SettingsManagerTest, StoredOffSettingsAreKeptAndShown) {
    PlayerPrefs::SetInt(PrefKeys::sound, 0);
    PlayerPrefs::SetInt(PrefKeys::haptic, 0);
    PlayerPrefs::SetInt(PrefKeys::music, 0);
    MakeBar();
    harness.Step();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::sound), 0);
    EXPECT_FALSE(services.haptics->Enabled());
    EXPECT_EQ(Shown(bar->sound), "soundOff");
    EXPECT_EQ(Shown(bar->haptic), "hapticOff");
    EXPECT_EQ(Shown(bar->music), "musicOff");
    EXPECT_FALSE(audio->otherSource->isPlaying());
    // Switching music off is visible in two ways, a channel that is not playing and a volume of 0
    // in place of the usual 0.1.
    EXPECT_FLOAT_EQ(audio->otherSource->volume(), 0);
}

TEST_F(SettingsManagerTest, ChangeHapticStoresTheNewStateAndLogsIt) {
    // A stored 1 turns to 0, and the other values tried turn to 1: the odd 7 counts as off, so the
    // first press brings it back to a regular value rather than to 0.
    const struct {
        int stored;
        int after;
        const char* line;
    } cases[] = {{0, 1, "volume1"}, {1, 0, "volume0"}, {7, 1, "volume1"}};
    MakeBar();
    harness.Step();
    for (const auto& c : cases) {
        // Two rows expect the same line "volume1", so without clearing the log the last row would
        // count 2.
        engine::Log::Clear();
        // The value is changed behind the bar's back after Start, so changeHaptic() passes only if
        // it reads the stored preference at each press.
        PlayerPrefs::SetInt(PrefKeys::haptic, c.stored);
        bar->changeHaptic();
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::haptic), c.after);
        EXPECT_EQ(services.haptics->Enabled(), c.after == 1);
        EXPECT_EQ(Shown(bar->haptic), c.after == 1 ? "hapticOn" : "hapticOff");
        EXPECT_EQ(engine::Log::Count(c.line), 1) << "stored " << c.stored;
    }
}

TEST_F(SettingsManagerTest, MusicOffPausesTheSecondChannelAndOnPlaysTheMusicAgain) {
    MakeBar();
    harness.Step();
    bar->changeMusic();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::music), 0);
    EXPECT_TRUE(audio->otherSource->isPaused());
    EXPECT_FLOAT_EQ(audio->otherSource->volume(), 0);
    // The second press has to undo both effects of the first, the pause and the zero volume, and
    // leave the music looping.
    bar->changeMusic();
    EXPECT_EQ(Shown(bar->music), "musicOn");
    EXPECT_TRUE(audio->otherSource->isPlaying());
    EXPECT_FLOAT_EQ(audio->otherSource->volume(), 0.1f);
    EXPECT_TRUE(audio->otherSource->loop());
}

TEST_F(SettingsManagerTest, TheBarOpensClosesAndToggles) {
    MakeBar();
    harness.Step();
    // SelectAnim() flips the "open" flag, starting from closed, while openBar() and closeBar() set
    // it to a fixed state.
    bar->SelectAnim();
    EXPECT_TRUE(bar->anim->GetBool("open"));
    bar->SelectAnim();
    EXPECT_FALSE(bar->anim->GetBool("open"));
    bar->openBar();
    EXPECT_TRUE(bar->anim->GetBool("open"));
    bar->closeBar();
    EXPECT_FALSE(bar->anim->GetBool("open"));
}

}  // namespace
}  // namespace hud_testing
