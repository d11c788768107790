#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/IAdMediation.h"

namespace engine {

class IPackedFiles;

// The services' identities, shipped as assets/services.json:
//   {"ads": {"appKey": …, "bannerAdUnits": […], "interstitialAdUnits": […],
//            "rewardedVideoAdUnits": […]},
//    "attributionTokens": {"level_10": "…", …, "level_50": "…"}}
// The ad key and unit ids are secrets of the game's accounts: never log or trace them.
struct ServiceSettings {
    static constexpr const char* kFileName = "services.json";

    AdUnits ads;
    // Attribution tokens by event name; the level milestones are "level_10" … "level_50".
    std::map<std::string, std::string> attributionTokens;

    template <class V>
    void Visit(V& v) {
        v("ads", ads);
        v("attributionTokens", attributionTokens);
    }

    // "" when there is no such token.
    std::string AttributionToken(std::string_view name) const;
    // The token of the milestone at this level count (10, 20, 30, 40, 50); "" at other levels.
    std::string LevelMilestoneToken(int level) const;

    // Reads and checks the settings: an application key and at least one unit id per ad format
    // are required. The error names the file and the field, never a value.
    static bool Parse(std::string_view text, ServiceSettings* out, std::string* error);
    static bool Load(IPackedFiles& files, ServiceSettings* out, std::string* error);
};

}  // namespace engine
