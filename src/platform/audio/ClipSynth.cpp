/*
 * Synthesises the game's sounds from code: each named plan gives a length, a peak and a recipe
 * that adds tones, bells and filtered noise into a float Buffer. Synthesize runs the recipe, folds
 * the loop ends together where asked and converts the result to 16-bit PCM. Get returns cached
 * clips that do this on first use, Make does it at once, and SynthesizeAll spreads it over
 * threads. Noise seeds are fixed, so a recipe gives the same sound on each run.
 */
#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <future>
#include <map>
#include <system_error>
#include <thread>

#include "platform/Log.h"

namespace engine {
namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kTwoPi = 6.28318530718f;
// Every clip peaks here: -3 dBFS leaves room for two sounds at once before the mixer clips.
constexpr float kPeak = 0.708f;

// A sine table with linear interpolation: the music alone needs millions of sines and the whole
// set must synthesise within a couple of hundred milliseconds.
class SineTable {
  public:
    // One entry more than a full cycle, so that interpolating from the last step can read its
    // right-hand neighbour without wrapping.
    SineTable() {
        for (size_t i = 0; i <= kSize; ++i) table_[i] = std::sin(kTwoPi * static_cast<float>(i) / kSize);
    }
    // phase in cycles, not negative
    float operator()(float phase) const {
        float p = phase * static_cast<float>(kSize);
        auto whole = static_cast<uint32_t>(p);
        float f = p - static_cast<float>(whole);
        // The mask drops whole cycles: phase 1.25 gives position 5120, which becomes entry 1024, a
        // quarter cycle. This needs kSize to be a power of two.
        size_t i = whole & (kSize - 1);
        return table_[i] + (table_[i + 1] - table_[i]) * f;
    }

  private:
    static constexpr size_t kSize = 4096;
    std::array<float, kSize + 1> table_{};
};

// Built on first use; the language makes that initialisation happen once even when several threads
// arrive together.
const SineTable& Sine() {
    static const SineTable table;
    return table;
}

enum class Wave { Sine, Triangle, Square, Saw };

// Each shape is the first few harmonics of its Fourier series rather than a sharp-edged wave,
// which keeps high overtones, and so aliasing, down. Peaks differ between shapes, but ToPcm
// rescales the finished clip.
float Shape(Wave wave, float phase) {
    const SineTable& s = Sine();
    switch (wave) {
        case Wave::Sine:
            return s(phase);
        case Wave::Triangle:
            return s(phase) - s(3 * phase) / 9 + s(5 * phase) / 25;
        case Wave::Square:
            return s(phase) + s(3 * phase) / 3 + s(5 * phase) / 5;
        case Wave::Saw:
            return s(phase) + s(2 * phase) / 2 + s(3 * phase) / 3 + s(4 * phase) / 4;
    }
    return 0;
}

class Noise {
  public:
    // A xorshift generator stuck at zero would stay there, hence the replacement for a zero seed.
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Maps the 32-bit state onto about -1 to 1.
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }
    float Uniform(float lo, float hi) { return lo + (hi - lo) * (Next() * 0.5f + 0.5f); }

  private:
    uint32_t state_;
};

// Times are in seconds. A zero attack starts at full level and a zero release ends without a fade,
// so {0, 0, 0} is a constant level, as the loops use.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;     // time constant of the exponential fall after the attack; <= 0 holds
    float release = 0.01f;  // linear fade at the very end, so nothing stops with a click
};

// Walks an envelope sample by sample: no exp() per sample, which the time budget cannot afford.
class EnvelopeRun {
  public:
    // The per-sample factor fall_ is chosen so that the level drops to 1/e, about 0.37, after
    // `decay` seconds: for 0.1 s that is 4410 multiplications.
    EnvelopeRun(const Envelope& e, float duration)
        : attack_(static_cast<long>(e.attack * kRate)),
          release_(static_cast<long>(e.release * kRate)),
          count_(static_cast<long>(duration * kRate)),
          fall_(e.decay > 0 ? std::exp(-1.0f / (e.decay * kRate)) : 1.0f) {}

    // Each call moves on one sample, so it must be called exactly once per output sample.
    float Next() {
        float a = i_ < attack_ ? static_cast<float>(i_) / static_cast<float>(attack_) : 1.0f;
        // The fall starts when the attack is over, so the full level is reached before it decays.
        if (i_ >= attack_) decay_ *= fall_;
        // Counts down to 1 on the last sample: a release of 441 samples ends at 1/441 of the
        // level, close enough to silence.
        long left = count_ - i_;
        float r =
            release_ > 0 && left < release_ ? static_cast<float>(left) / static_cast<float>(release_) : 1.0f;
        ++i_;
        return a * decay_ * r;
    }

  private:
    long attack_, release_, count_;
    float fall_;
    float decay_ = 1;
    long i_ = 0;
};

// A clip being built: float samples, written with wrap-around for loops so tails ring on past the
// loop point into its start.
class Buffer {
  public:
    Buffer(float seconds, bool wrap) : s_(Samples(seconds)), wrap_(wrap) {}
    static size_t Samples(float seconds) { return static_cast<size_t>(seconds * kRate); }
    // The samples a crossfade of `seconds` takes off the end of `size`.
    static size_t Fade(size_t size, float seconds) { return std::min(size / 2, Samples(seconds)); }
    size_t size() const { return s_.size(); }
    float seconds() const { return static_cast<float>(s_.size()) / kRate; }

    // In a loop of 22050 samples, index 22060 lands on sample 10. Without wrapping, whatever falls
    // outside the clip is dropped. Wrapping relies on a buffer that is not empty.
    void Add(long index, float value) {
        if (wrap_) {
            const long n = static_cast<long>(s_.size());
            while (index >= n) index -= n;
            while (index < 0) index += n;
            s_[static_cast<size_t>(index)] += value;
        } else if (index >= 0 && index < static_cast<long>(s_.size())) {
            s_[static_cast<size_t>(index)] += value;
        }
    }

    // A note gliding exponentially from f0 to f1 over its duration.
    void Tone(float at, float duration, float f0, float f1, float amp, Envelope env, Wave wave = Wave::Sine,
              float vibratoHz = 0, float vibratoDepth = 0) {
        long start = static_cast<long>(at * kRate);
        long count = static_cast<long>(duration * kRate);
        if (count <= 0) return;
        EnvelopeRun level(env, duration);
        // Phase is summed step by step, so the wave stays continuous while the pitch moves; double
        // keeps rounding from drifting over long notes.
        double phase = 0;
        double f = f0;
        // The ratio applied per sample, which multiplies up to f1/f0 over the note: a glide from
        // 180 to 90 Hz passes about 127 Hz halfway. Both frequencies must be above zero.
        const double glide = std::pow(static_cast<double>(f1) / f0, 1.0 / static_cast<double>(count));
        for (long i = 0; i < count; ++i) {
            // Vibrato bends this sample's step and leaves f alone, so the glide does not
            // accumulate it. A depth of 0.03 swings the pitch 3 percent either way.
            double step = f;
            if (vibratoDepth > 0)
                step *= 1 + vibratoDepth * Sine()(vibratoHz * static_cast<float>(i) / kRate);
            phase += step / kRate;
            f *= glide;
            // Dropping the whole cycles before the cast to float keeps the phase precise and not
            // negative, as the sine table requires.
            Add(start + i, amp * level.Next() * Shape(wave, static_cast<float>(phase - std::floor(phase))));
        }
    }

    // A struck metal or glass sound: inharmonic partials, the higher ones dying faster.
    void Bell(float at, float f, float amp, float decay) {
        static constexpr std::array<std::pair<float, float>, 4> kPartials{
            {{1.0f, 1.0f}, {2.76f, 0.45f}, {5.40f, 0.25f}, {8.93f, 0.12f}}};
        // After five time constants the fundamental is below 1 percent, so the note can end there.
        // Dividing the decay by the ratio shortens the upper partials: with 0.12 s, the 2.76
        // partial falls in about 0.043 s.
        for (auto [ratio, weight] : kPartials)
            Tone(at, decay * 5, f * ratio, f * ratio, amp * weight, {0.002f, decay / ratio, 0.02f});
    }

    // Noise through a band-pass (two one-pole filters), with an envelope and an optional
    // amplitude flutter.
    void Hiss(float at, float duration, float amp, float lowHz, float highHz, Envelope env, uint32_t seed,
              float flutterHz = 0, float flutterDepth = 0) {
        Noise noise(seed);
        long start = static_cast<long>(at * kRate);
        long count = static_cast<long>(duration * kRate);
        // One-pole smoothing factors from cutoff frequencies: 6000 Hz gives about 0.575. kLow
        // serves the low-pass and so takes the upper edge of the band; kHigh takes the lower edge.
        float kLow = 1 - std::exp(-kTwoPi * highHz / kRate);
        float kHigh = 1 - std::exp(-kTwoPi * lowHz / kRate);
        float lp = 0, hpBase = 0, lp2 = 0;
        EnvelopeRun level(env, duration);
        for (long i = 0; i < count; ++i) {
            float t = static_cast<float>(i) / kRate;
            float x = noise.Next();
            // Two low-pass stages in a row steepen the upper edge. hpBase then follows the slow
            // part below lowHz, and subtracting it leaves the band between.
            lp += kLow * (x - lp);
            lp2 += kLow * (lp - lp2);
            hpBase += kHigh * (lp2 - hpBase);
            float band = lp2 - hpBase;
            // The level moves between 1 - flutterDepth and 1, so a depth of 0.5 never falls below
            // half.
            float flutter =
                flutterDepth > 0 ? 1 - flutterDepth * (0.5f + 0.5f * Sine()(flutterHz * t)) : 1.0f;
            Add(start + i, amp * level.Next() * flutter * band);
        }
    }

    // Ends that meet: the last `seconds` fade into the first ones (noise clips, whose tails the
    // wrap-around cannot make periodic).
    void CrossfadeLoop(float seconds) {
        // A 1.1 s clip with a 0.1 s fade keeps 44100 of its 48510 samples. The new first sample is
        // the old sample 44100, the one that followed the last sample kept, so the jump back
        // continues the sound.
        size_t fade = Fade(s_.size(), seconds);
        size_t keep = s_.size() - fade;
        for (size_t i = 0; i < fade; ++i) {
            float w = static_cast<float>(i) / static_cast<float>(fade);
            s_[i] = s_[i] * w + s_[keep + i] * (1 - w);
        }
        s_.resize(keep);
    }

    // Scales the loudest sample to `peak`, so a recipe's amplitudes matter only relative to each
    // other: 0.708 becomes about 23199. A silent buffer gets gain 0 instead of a division by zero.
    std::vector<int16_t> ToPcm(float peak) const {
        float max = 0;
        for (float v : s_) max = std::max(max, std::abs(v));
        float gain = max > 0 ? peak / max : 0.0f;
        std::vector<int16_t> out(s_.size());
        for (size_t i = 0; i < s_.size(); ++i)
            out[i] = static_cast<int16_t>(std::lround(std::clamp(s_[i] * gain, -1.0f, 1.0f) * 32767.0f));
        return out;
    }

  private:
    std::vector<float> s_;
    bool wrap_;
};

// Equal temperament with note 69 at 440 Hz; 12 more doubles it, so 81 is 880 Hz.
float Note(int midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

using Recipe = std::function<void(Buffer&)>;

struct ClipPlan {
    float seconds;
    bool loop;
    float peak;
    Recipe recipe;
    float crossfade = 0;  // seconds of the end faded into the start, after the recipe

    // Known before the clip is made, so a clip has its length while its samples wait.
    size_t Samples() const {
        // Must agree with what Synthesize produces, since AudioClip cuts or pads the samples to
        // this count. Both sides use Buffer::Samples and Buffer::Fade for that reason.
        const size_t made = Buffer::Samples(seconds);
        return crossfade > 0 ? made - Buffer::Fade(made, crossfade) : made;
    }
};

// ---- interface and economy ------------------------------------------------------------------

void Click(Buffer& b) {
    // A very short falling tone for the body, with a fainter, higher one that dies three times as
    // fast for the edge.
    b.Tone(0, 0.03f, 1900, 1500, 1.0f, {0.0005f, 0.006f, 0.005f});
    b.Tone(0, 0.01f, 4200, 4200, 0.3f, {0.0002f, 0.002f, 0.003f});
}

void Confetti(Buffer& b) {
    b.Hiss(0, 0.08f, 0.6f, 800, 6000, {0.001f, 0.02f, 0.02f}, 11);
    // A rising C major arpeggio, one bell every 70 ms after the noise burst.
    const int notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) b.Bell(0.03f + 0.07f * static_cast<float>(i), Note(notes[i]), 0.5f, 0.12f);
}

void Sell(Buffer& b) {
    // The second note, a fourth higher, enters while the first still rings.
    b.Tone(0, 0.3f, Note(79), Note(79), 0.6f, {0.004f, 0.12f, 0.05f}, Wave::Triangle);
    b.Tone(0.12f, 0.48f, Note(84), Note(84), 0.7f, {0.004f, 0.18f, 0.08f}, Wave::Triangle);
}

void Cash(Buffer& b) {
    b.Hiss(0, 0.06f, 0.7f, 1500, 7000, {0.001f, 0.015f, 0.02f}, 23);
    b.Bell(0.05f, Note(88), 0.55f, 0.15f);
    b.Bell(0.11f, Note(93), 0.55f, 0.18f);
}

void Offer(Buffer& b) {
    b.Tone(0, 0.2f, Note(72), Note(72), 0.6f, {0.002f, 0.06f, 0.03f});
    b.Tone(0.09f, 0.26f, Note(76), Note(76), 0.6f, {0.002f, 0.08f, 0.04f});
}

void Slide(Buffer& b) {
    // The slow 80 ms attack makes the noise swell instead of strike, with a faint rising tone
    // beneath it.
    b.Hiss(0, 0.25f, 1.0f, 600, 2600, {0.08f, 0.1f, 0.06f}, 31);
    b.Tone(0, 0.25f, 500, 1100, 0.12f, {0.06f, 0.12f, 0.05f});
}

void Buy(Buffer& b) {
    const int notes[] = {72, 76, 79, 84};
    // Each note starts 70 ms later and is 70 ms shorter, so the whole chord ends together at 0.7
    // s, inside the 0.75 s clip.
    for (int i = 0; i < 4; ++i)
        b.Tone(0.07f * static_cast<float>(i), 0.7f - 0.07f * static_cast<float>(i), Note(notes[i]),
               Note(notes[i]), 0.45f, {0.003f, 0.2f, 0.08f}, Wave::Triangle);
}

void Money(Buffer& b) {
    for (int i = 0; i < 12; ++i) {
        float at = 0.065f * static_cast<float>(i);
        // The starting pitch drops 40 Hz per tick while the end stays at 2400 Hz: the first tick
        // glides down from 2600, the sixth is level and the last glides up from 2160.
        b.Tone(at, 0.05f, 2600 - 40.0f * static_cast<float>(i), 2400, 0.5f, {0.0005f, 0.012f, 0.01f});
        b.Tone(at, 0.04f, 5200, 5200, 0.1f, {0.0005f, 0.006f, 0.01f});
    }
}

void BoxFull(Buffer& b) {
    // A one-octave sweep with a slow attack leads into the four bells, which begin at 0.25 s.
    b.Tone(0, 0.8f, Note(67), Note(79), 0.3f, {0.2f, 0.5f, 0.2f}, Wave::Triangle, 5, 0.004f);
    const int notes[] = {79, 83, 86, 91};
    for (int i = 0; i < 4; ++i) b.Bell(0.25f + 0.08f * static_cast<float>(i), Note(notes[i]), 0.35f, 0.12f);
}

void Box(Buffer& b) {
    b.Tone(0, 0.3f, 180, 90, 0.9f, {0.002f, 0.06f, 0.05f});
    b.Hiss(0, 0.08f, 0.5f, 200, 1800, {0.001f, 0.02f, 0.03f}, 41);
}

void Unlock(Buffer& b) {
    // Two quick ticks 80 ms apart, the second higher, come before the two bells.
    b.Tone(0, 0.03f, 2500, 2000, 0.6f, {0.0005f, 0.006f, 0.01f});
    b.Tone(0.08f, 0.03f, 3000, 2400, 0.6f, {0.0005f, 0.006f, 0.01f});
    b.Bell(0.14f, Note(84), 0.5f, 0.15f);
    b.Bell(0.2f, Note(91), 0.4f, 0.15f);
}

void Error(Buffer& b) {
    // Two notes back to back, the second four semitones lower; the square shape makes them harsher
    // than the sine and triangle tones.
    b.Tone(0, 0.16f, Note(69), Note(69), 0.5f, {0.004f, 0.1f, 0.03f}, Wave::Square);
    b.Tone(0.16f, 0.19f, Note(65), Note(65), 0.5f, {0.004f, 0.1f, 0.05f}, Wave::Square);
}

// ---- tools ----------------------------------------------------------------------------------

void Grinder(Buffer& b) {
    b.Tone(0, 1, 180, 180, 0.35f, {0, 0, 0}, Wave::Saw, 3, 0.01f);
    // The flutter chops the noise 30 times a second between half and full level.
    b.Hiss(0, 1.1f, 0.8f, 1800, 5000, {0, 0, 0}, 51, 30, 0.5f);
}

void Spray(Buffer& b) {
    // The flat envelope matters in a loop, where a fade would be heard on each pass. The plan's
    // crossfade folds the last 0.1 s into the start, leaving 1 s.
    b.Hiss(0, 1.1f, 1.0f, 3000, 8000, {0, 0, 0}, 61, 7, 0.15f);
}

void SprayEnd(Buffer& b) {
    b.Hiss(0, 0.25f, 1.0f, 2500, 7000, {0.002f, 0.06f, 0.05f}, 67);
    b.Tone(0, 0.06f, 300, 120, 0.3f, {0.001f, 0.02f, 0.02f});
}

void Hammer(Buffer& b) {
    b.Tone(0, 0.15f, 120, 70, 0.8f, {0.001f, 0.04f, 0.03f});
    // Frequencies that are not multiples of one another sound like metal. Their amplitudes fall as
    // 0.4, 0.2, 0.13 and 0.1, and each sags by 1 percent.
    static constexpr std::array<float, 4> kMetal{420, 1130, 1870, 2650};
    for (size_t i = 0; i < kMetal.size(); ++i)
        b.Tone(0, 0.35f, kMetal[i], kMetal[i] * 0.99f, 0.4f / static_cast<float>(i + 1),
               {0.0005f, 0.09f, 0.05f});
    b.Hiss(0, 0.03f, 0.5f, 1000, 6000, {0.0005f, 0.008f, 0.01f}, 71);
}

void HammerMiss(Buffer& b) {
    b.Tone(0, 0.2f, 110, 60, 0.9f, {0.002f, 0.05f, 0.04f});
    b.Hiss(0, 0.1f, 0.4f, 150, 900, {0.002f, 0.03f, 0.03f}, 73);
}

// Shared by both lever sounds. The zero decay holds the level between the fades, while the pitch
// climbs by a quarter: 95 Hz ends near 119 Hz.
void Creak(Buffer& b, float f, float seconds, float amp, uint32_t seed) {
    b.Tone(0, seconds, f, f * 1.25f, amp * 0.5f, {0.03f, 0, 0.08f}, Wave::Saw, 9, 0.03f);
    b.Hiss(0, seconds, amp * 0.4f, 400, 1600, {0.03f, 0, 0.08f}, seed, 12, 0.6f);
}

void Lever(Buffer& b) {
    Creak(b, 95, 0.5f, 1.0f, 81);
    // Starts at 0.5 s, exactly where the creak ends.
    b.Tone(0.5f, 0.1f, 1800, 1500, 0.4f, {0.0005f, 0.02f, 0.02f});
}

void LeverIdle(Buffer& b) {
    Creak(b, 75, 0.5f, 0.7f, 83);
}

void Laser(Buffer& b) {
    // This tone and the next, an octave higher, share one vibrato setting, so they stay an octave
    // apart as they waver.
    b.Tone(0, 1, 880, 880, 0.45f, {0.02f, 0, 0.05f}, Wave::Sine, 6, 0.01f);
    b.Tone(0, 1, 1760, 1760, 0.15f, {0.02f, 0, 0.05f}, Wave::Sine, 6, 0.01f);
    b.Hiss(0, 1, 0.25f, 3000, 9000, {0.02f, 0, 0.05f}, 91, 50, 0.5f);
}

void Scraper(Buffer& b) {
    // A depth of 0.7 drops the noise to 0.3 of its level 18 times a second, which gives the rasp.
    b.Hiss(0, 0.6f, 1.0f, 1200, 3500, {0.02f, 0, 0.06f}, 101, 18, 0.7f);
    b.Tone(0, 0.6f, 320, 300, 0.1f, {0.02f, 0, 0.06f}, Wave::Saw);
}

void Foam(Buffer& b) {
    Noise rng(111);
    b.Hiss(0, 1.1f, 0.35f, 300, 2500, {0, 0, 0}, 113);
    // Forty short rising blips over the noise bed. They draw from one fixed sequence, so adding or
    // reordering a draw changes the blips after it. The latest start, 1.0 s, plus 0.04 s still
    // fits the 1.1 s made.
    for (int i = 0; i < 40; ++i) {
        float at = rng.Uniform(0, 1.0f);
        float f = rng.Uniform(500, 1300);
        b.Tone(at, 0.04f, f, f * 1.6f, rng.Uniform(0.15f, 0.35f), {0.002f, 0.012f, 0.01f});
    }
}

void Water(Buffer& b) {
    // Two noise bands flutter at unrelated rates, 4 and 11 Hz, so the pulsing is less regular.
    b.Hiss(0, 1.1f, 1.0f, 250, 1800, {0, 0, 0}, 121, 4, 0.2f);
    b.Hiss(0, 1.1f, 0.4f, 2000, 5000, {0, 0, 0}, 123, 11, 0.5f);
}

void Screwdriver(Buffer& b) {
    // Vibrato here and flutter below both run at 25 Hz, so pitch and noise pulse together.
    b.Tone(0, 0.5f, 220, 240, 0.5f, {0.01f, 0, 0.05f}, Wave::Square, 25, 0.02f);
    b.Hiss(0, 0.5f, 0.3f, 1500, 4000, {0.01f, 0, 0.05f}, 131, 25, 0.8f);
}

void ScrewSpin(Buffer& b) {
    b.Tone(0, 0.6f, 330, 420, 0.5f, {0.01f, 0.3f, 0.08f}, Wave::Square, 30, 0.02f);
}

void ScrewOut(Buffer& b) {
    b.Tone(0, 0.12f, 900, 300, 0.7f, {0.001f, 0.04f, 0.03f});
    b.Tone(0.1f, 0.2f, 2200, 2100, 0.3f, {0.0005f, 0.03f, 0.03f});
}

void WheelOn(Buffer& b) {
    b.Tone(0, 0.25f, 140, 80, 0.8f, {0.002f, 0.05f, 0.04f});
    // Bell takes a frequency in Hz, so 1500 is used directly here rather than through Note.
    b.Bell(0.03f, 1500, 0.25f, 0.05f);
}

void WheelOff(Buffer& b) {
    b.Tone(0, 0.35f, 100, 55, 0.9f, {0.002f, 0.08f, 0.05f});
    b.Hiss(0, 0.3f, 0.35f, 200, 1200, {0.002f, 0.06f, 0.05f}, 141, 20, 0.6f);
}

// ---- ambient, driving, music ----------------------------------------------------------------

void Sparks(Buffer& b) {
    Noise rng(151);
    // This loop has no crossfade: a burst that starts near the end wraps round and finishes at the
    // start. Each burst has its own seed, or all would carry the same noise.
    for (int i = 0; i < 45; ++i) {
        float at = rng.Uniform(0, 1.0f);
        b.Hiss(at, 0.02f, rng.Uniform(0.3f, 1.0f), 3000, 9000, {0.0005f, 0.004f, 0.005f},
               static_cast<uint32_t>(200 + i));
    }
}

void Glow(Buffer& b) {
    const int chord[] = {72, 76, 79, 83};
    // A C major seventh chord that swells for 0.25 s before it fades.
    for (int n : chord) b.Tone(0, 0.9f, Note(n), Note(n), 0.25f, {0.25f, 0.35f, 0.2f}, Wave::Sine, 4, 0.003f);
    // The highest partial of this bell lies near 18.7 kHz, below the 22.05 kHz limit of the sample
    // rate; a bell three semitones higher would alias.
    b.Bell(0.2f, Note(96), 0.15f, 0.2f);
}

void Engine(Buffer& b) {
    // 40 Hz firing and its harmonics: whole cycles in 0.5 s, so the loop is seamless as it is.
    b.Tone(0, 0.5f, 40, 40, 0.6f, {0, 0, 0}, Wave::Saw);
    // A new pitch here has to fit whole cycles into 0.5 s too: 80 Hz gives 40, whereas 41 Hz would
    // give 20.5 and click at the loop point.
    b.Tone(0, 0.5f, 80, 80, 0.3f, {0, 0, 0}, Wave::Square);
    b.Tone(0, 0.5f, 120, 120, 0.15f, {0, 0, 0}, Wave::Sine);
}

void Skid(Buffer& b) {
    b.Tone(0, 0.7f, 900, 900, 0.35f, {0, 0, 0}, Wave::Triangle, 13, 0.03f);
    b.Hiss(0, 0.7f, 0.6f, 1500, 4500, {0, 0, 0}, 161, 9, 0.3f);
}

void Backfire(Buffer& b) {
    b.Hiss(0, 0.2f, 1.0f, 60, 1200, {0.001f, 0.04f, 0.05f}, 171);
    b.Tone(0, 0.25f, 90, 45, 0.8f, {0.001f, 0.05f, 0.05f});
}

// Four bars at 120 bpm, C G Am F: soft pad, round bass, plucked arpeggio.
void Music(Buffer& b) {
    constexpr float kBar = 2.0f;
    constexpr float kEighth = kBar / 8;
    // Chord tones as note numbers, in inversions that keep the notes close from bar to bar; the
    // roots for the bass are listed separately.
    const std::array<std::array<int, 3>, 4> chords{{{60, 64, 67}, {59, 62, 67}, {57, 60, 64}, {57, 60, 65}}};
    const std::array<int, 4> roots{48, 43, 45, 41};
    const std::array<int, 8> arp{0, 1, 2, 1, 0, 2, 1, 2};
    for (int bar = 0; bar < 4; ++bar) {
        const auto& chord = chords[static_cast<size_t>(bar % 4)];
        float at = kBar * static_cast<float>(bar);
        // Each pad runs 0.3 s into the next bar, under that chord's 0.3 s attack. The last one
        // reaches 8.3 s and wraps onto the start of the 8 s loop.
        for (int n : chord) b.Tone(at, kBar + 0.3f, Note(n), Note(n), 0.09f, {0.3f, 0, 0.4f});
        // Bass notes fall on the first and third beats, 1 s apart.
        for (int beat : {0, 2}) {
            float f = Note(roots[static_cast<size_t>(bar % 4)]);
            b.Tone(at + 0.5f * static_cast<float>(beat), 0.9f, f, f, 0.35f, {0.01f, 0.35f, 0.1f},
                   Wave::Triangle);
        }
        for (int step = 0; step < 8; ++step) {
            // In the first bar, step 3 picks chord tone 1, note 64, and plays it an octave up as
            // 76, at 0.75 s and with the weaker accent.
            int n = chord[static_cast<size_t>(arp[static_cast<size_t>(step)])] + 12;
            float accent = step % 2 == 0 ? 1.0f : 0.7f;
            b.Tone(at + kEighth * static_cast<float>(step), 0.45f, Note(n), Note(n), 0.16f * accent,
                   {0.003f, 0.14f, 0.05f});
        }
    }
}

// Built once and never changed, so pointers to its plans stay valid for the clips that hold them.
// The transparent comparison allows lookup by string_view without making a string.
const std::map<std::string, ClipPlan, std::less<>>& Plans() {
    static const std::map<std::string, ClipPlan, std::less<>> plans{
        {"click", {0.04f, false, kPeak, Click}},
        {"confetti", {0.9f, false, kPeak, Confetti}},
        {"sell", {0.65f, false, kPeak, Sell}},
        {"cash", {0.9f, false, kPeak, Cash}},
        {"offer", {0.4f, false, kPeak, Offer}},
        {"slide", {0.28f, false, kPeak, Slide}},
        {"buy", {0.75f, false, kPeak, Buy}},
        {"money", {0.85f, false, kPeak, Money}},
        {"boxFull", {0.9f, false, kPeak, BoxFull}},
        {"box", {0.32f, false, kPeak, Box}},
        {"unlock", {0.85f, false, kPeak, Unlock}},
        {"error", {0.38f, false, kPeak, Error}},
        {"grinder", {1.1f, true, kPeak, Grinder, 0.1f}},
        {"spray", {1.1f, true, kPeak, Spray, 0.1f}},
        {"sprayEnd", {0.28f, false, kPeak, SprayEnd}},
        {"hammer", {0.38f, false, kPeak, Hammer}},
        {"hammerMiss", {0.22f, false, kPeak, HammerMiss}},
        {"lever", {0.62f, false, kPeak, Lever}},
        {"leverIdle", {0.5f, false, kPeak, LeverIdle}},
        {"laser", {1.0f, false, kPeak, Laser}},
        {"scraper", {0.6f, false, kPeak, Scraper}},
        {"foam", {1.1f, true, kPeak, Foam, 0.1f}},
        {"water", {1.1f, true, kPeak, Water, 0.1f}},
        {"screwdriver", {0.5f, false, kPeak, Screwdriver}},
        {"screwSpin", {0.6f, false, kPeak, ScrewSpin}},
        {"screwOut", {0.32f, false, kPeak, ScrewOut}},
        {"wheelOn", {0.4f, false, kPeak, WheelOn}},
        {"wheelOff", {0.5f, false, kPeak, WheelOff}},
        {"sparks", {1.0f, true, kPeak, Sparks}},
        {"glow", {0.95f, false, kPeak, Glow}},
        {"engine", {0.5f, true, kPeak, Engine}},
        {"skid", {0.7f, true, kPeak, Skid, 0.1f}},
        {"backfire", {0.3f, false, kPeak, Backfire}},
        {"music", {8.0f, true, 0.5f, Music}},
    };
    return plans;
}

// Holds a reference to each clip handed out by Get, so samples once made stay in memory. It has no
// lock: calls to Get must not overlap.
std::map<std::string, AudioClipPtr, std::less<>>& Cache() {
    static std::map<std::string, AudioClipPtr, std::less<>> cache;
    return cache;
}

// Null, with a log line, for a name that is not in Names().
const ClipPlan* PlanNamed(std::string_view name) {
    auto found = Plans().find(name);
    if (found != Plans().end()) return &found->second;
    Log::Error("audio: no synthesised clip named '" + std::string(name) + "'");
    return nullptr;
}

std::vector<int16_t> Synthesize(const ClipPlan& plan) {
    Buffer buffer(plan.seconds, plan.loop);
    plan.recipe(buffer);
    // The crossfade comes before the conversion because it changes the levels, and the peak must
    // be measured on the final samples.
    if (plan.crossfade > 0) buffer.CrossfadeLoop(plan.crossfade);
    return buffer.ToPcm(plan.peak);
}

}  // namespace

const std::vector<std::string>& ClipSynth::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, plan] : Plans()) out.push_back(name);
        return out;
    }();
    return names;
}

// An unknown name counts as not looping and, unlike in PlanNamed, logs nothing.
bool ClipSynth::IsLooping(std::string_view name) {
    auto found = Plans().find(name);
    return found != Plans().end() && found->second.loop;
}

// Scenes hand every clip they might play to their AudioManager; a clip's samples are made when
// something first reads them (the device plays it, or SynthesizeAll), not when it is handed out.
AudioClipPtr ClipSynth::Get(std::string_view name) {
    // Repeated calls return the same pointer, which lets AudioSource::SetClip recognise a clip
    // that is already set.
    auto cached = Cache().find(name);
    if (cached != Cache().end()) return cached->second;
    const ClipPlan* plan = PlanNamed(name);
    if (!plan) return nullptr;
    // The length is worked out from the plan now; the samples wait until something calls
    // samples().
    auto clip = std::make_shared<const AudioClip>(std::string(name), plan->Samples(),
                                                  [plan] { return Synthesize(*plan); });
    Cache().emplace(std::string(name), clip);
    return clip;
}

// Synthesises afresh on each call and leaves the cache alone.
AudioClipPtr ClipSynth::Make(std::string_view name) {
    const ClipPlan* plan = PlanNamed(name);
    if (!plan) return nullptr;
    return std::make_shared<const AudioClip>(std::string(name), Synthesize(*plan));
}

// Clips share nothing while they are made, so they are made side by side, the longest first; the
// cache is filled on the calling thread only.
void ClipSynth::SynthesizeAll() {
    std::vector<AudioClipPtr> clips;
    for (const std::string& name : Names()) clips.push_back(Get(name));
    // Starting the 8 s music first avoids ending with one thread busy on it while the others idle.
    std::stable_sort(clips.begin(), clips.end(),
                     [](const AudioClipPtr& a, const AudioClipPtr& b) { return a->length() > b->length(); });
    Sine();  // built once, before any worker reads it
    // hardware_concurrency may return 0 when the count is unknown, which the clamp turns into 1.
    unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic counter gives each index to one thread, so faster threads simply take more
        // clips.
        for (size_t i = next++; i < clips.size(); i = next++) clips[i]->samples();
    };
    std::vector<std::future<void>> running;
    try {
        // Counts from 1 because the calling thread does a share of the work itself.
        for (unsigned w = 1; w < std::min<size_t>(workers, clips.size()); ++w)
            running.push_back(std::async(std::launch::async, work));
    } catch (const std::system_error&) {
        // No more threads to be had: the ones running and this one share the rest.
    }
    work();
    // Waits for the workers, which use this function's locals by reference, and passes on an
    // exception thrown in one of them.
    for (auto& job : running) job.get();
}

// Stops at the first clip that cannot be written and leaves the earlier files in place. The folder
// must already exist, since opening a file does not create it.
bool ClipSynth::WriteAll(const std::string& folder, std::string* error) {
    for (const std::string& name : Names()) {
        AudioClipPtr clip = Get(name);
        if (!clip || !clip->WriteWav(folder + "/" + name + ".wav", error)) return false;
    }
    return true;
}

}  // namespace engine
