#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

// Every sound of the game, synthesised in memory: interface chimes, tool loops and one-shots, the
// car's engine and skid, and a background music loop. Deterministic (own noise generator; the
// game's seeded Random is left alone). Looping clips ("grinder", "spray", "foam", "water",
// "sparks", "engine", "skid", "music") join end to start without a click.
class ClipSynth {
  public:
    static const std::vector<std::string>& Names();
    static bool IsLooping(std::string_view name);
    // Kept for the run; its samples are made when first read. Null, with a log line, for a name
    // not in Names().
    static AudioClipPtr Get(std::string_view name);
    // A fresh clip, made now and not cached (for measuring the synthesis).
    static AudioClipPtr Make(std::string_view name);
    // Makes the samples of every clip now, at start-up, so no frame pays for them later.
    static void SynthesizeAll();
    // Debug: writes every clip as <folder>/<name>.wav.
    static bool WriteAll(const std::string& folder, std::string* error = nullptr);
};

}  // namespace engine
