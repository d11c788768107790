/*
 * Loads the service settings from packed JSON and looks up attribution tokens in them. Load
 * fetches the text and passes it to Parse, which fills a local object, checks the required ad
 * fields and replaces the output only when all checks pass.
 */
#include "platform/ServiceSettings.h"

#include "platform/IPackedFiles.h"
#include "platform/JsonRecord.h"

namespace engine {

std::string ServiceSettings::AttributionToken(std::string_view name) const {
    // The map uses the default comparator, so find needs a std::string and not a view.
    auto it = attributionTokens.find(std::string(name));
    return it == attributionTokens.end() ? std::string() : it->second;
}

std::string ServiceSettings::LevelMilestoneToken(int level) const {
    // 30 looks up "level_30", while 35 and 60 give an empty string; the lower bound is what
    // excludes 0, since 0 % 10 is also 0.
    if (level < 10 || level > 50 || level % 10 != 0) return {};
    return AttributionToken("level_" + std::to_string(level));
}

bool ServiceSettings::Parse(std::string_view text, ServiceSettings* out, std::string* error) {
    ServiceSettings settings;
    JsonReadResult r = JsonRecord::ReadText(text, settings);
    auto fail = [&](const std::string& why) {
        if (error) *error = std::string(kFileName) + ": " + why;
        return false;
    };
    if (!r) return fail(r.error);
    // The first missing field ends the check. Attribution tokens are not checked here; an absent
    // one shows up later as an empty string.
    if (settings.ads.appKey.empty()) return fail("ads.appKey is missing");
    if (settings.ads.bannerAdUnits.empty()) return fail("ads.bannerAdUnits has no unit id");
    if (settings.ads.interstitialAdUnits.empty()) return fail("ads.interstitialAdUnits has no unit id");
    if (settings.ads.rewardedVideoAdUnits.empty()) return fail("ads.rewardedVideoAdUnits has no unit id");
    *out = std::move(settings);
    return true;
}

bool ServiceSettings::Load(IPackedFiles& files, ServiceSettings* out, std::string* error) {
    auto text = files.ReadText(kFileName);
    if (!text) {
        if (error) *error = std::string(kFileName) + ": not found in the assets";
        return false;
    }
    return Parse(*text, out, error);
}

}  // namespace engine
