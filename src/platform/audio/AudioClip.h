#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: mono 16-bit PCM with a name.
class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate = kSampleRate);

    const std::string& name() const { return name_; }
    const std::vector<int16_t>& samples() const { return samples_; }
    int frequency() const { return sampleRate_; }
    int channels() const { return 1; }
    // Seconds.
    float length() const;

    // A 16-bit mono WAV file, for listening to and measuring the synthesised clips.
    bool WriteWav(const std::string& path, std::string* error = nullptr) const;

  private:
    std::string name_;
    std::vector<int16_t> samples_;
    int sampleRate_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
