#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: mono 16-bit PCM with a name. Its samples may be made on first use instead:
// a clip that is never heard (headless, or a scene left before it plays) then costs nothing.
class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;
    using Make = std::function<std::vector<int16_t>()>;

    AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate = kSampleRate);
    // `make` runs once, on whichever thread first asks for the samples; it must return sampleCount.
    AudioClip(std::string name, size_t sampleCount, Make make, int sampleRate = kSampleRate);

    const std::string& name() const { return name_; }
    const std::vector<int16_t>& samples() const;
    int frequency() const { return sampleRate_; }
    int channels() const { return 1; }
    // Seconds.
    float length() const;

    // A 16-bit mono WAV file, for listening to and measuring the synthesised clips.
    bool WriteWav(const std::string& path, std::string* error = nullptr) const;

  private:
    std::string name_;
    size_t sampleCount_;
    int sampleRate_;
    mutable Make make_;
    mutable std::once_flag made_;
    mutable std::atomic<bool> ready_;
    mutable std::vector<int16_t> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
