/*
 * Implements a clip that holds its PCM from the start or makes it on first request. The length
 * comes from the promised sample count, so asking for it never triggers synthesis. WriteWav goes
 * through samples() and therefore does.
 */
#include "platform/audio/AudioClip.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate)
    : name_(std::move(name)),
      sampleCount_(samples.size()),
      sampleRate_(sampleRate > 0 ? sampleRate : kSampleRate),
      ready_(true),
      samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, size_t sampleCount, Make make, int sampleRate)
    : name_(std::move(name)),
      sampleCount_(sampleCount),
      sampleRate_(sampleRate > 0 ? sampleRate : kSampleRate),
      make_(std::move(make)),
      ready_(false) {}

// The acquire load pairs with the release store below, so a thread that sees ready_ set also sees
// the finished samples. Threads that arrive earlier wait in call_once. If make_ throws, the flag
// stays unset and the next caller tries again.
const std::vector<int16_t>& AudioClip::samples() const {
    if (!ready_.load(std::memory_order_acquire))
        std::call_once(made_, [this] {
            samples_ = make_();
            samples_.resize(sampleCount_);  // length() was promised before the samples existed
            // Frees whatever the maker captured, as it is not called again.
            make_ = nullptr;
            ready_.store(true, std::memory_order_release);
        });
    return samples_;
}

float AudioClip::length() const {
    return static_cast<float>(sampleCount_) / static_cast<float>(sampleRate_);
}

bool AudioClip::WriteWav(const std::string& path, std::string* error) const {
    const std::vector<int16_t>& samples = this->samples();
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte tag and size: one second at 44100 Hz has 88200 data
    // bytes, so 88236 is written here.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<uint32_t>(sampleRate_));
    PutU32(out, static_cast<uint32_t>(sampleRate_) * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (int16_t s : samples) PutU16(out, static_cast<uint16_t>(s));

    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // Closing comes first in the expression so that the file is closed even after a short write; a
    // failed final flush also counts as failure.
    ok = std::fclose(f) == 0 && ok;
    if (!ok && error) *error = "cannot write " + path + ": " + std::strerror(errno);
    return ok;
}

}  // namespace engine
