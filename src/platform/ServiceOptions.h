#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Result of every rewarded video (--ads); None: no rewarded video is ever available.
enum class AdResultOption { Finished, Skipped, Failed, None };
// Whether an interstitial is ready (--interstitials).
enum class InterstitialOption { Ready, None };

const char* ToString(AdResultOption option);
const char* ToString(InterstitialOption option);

// Integer remote-configuration values by key.
using RemoteValues = std::map<std::string, int, std::less<>>;

// The command-line values of the platform services (see design.md's command line).
struct ServiceOptions {
    AdResultOption ads = AdResultOption::Finished;                 // --ads finished|skipped|failed|none
    InterstitialOption interstitials = InterstitialOption::Ready;  // --interstitials ready|none
    std::vector<std::pair<std::string, int>> remote;               // --remote KEY=INT, in the order given
    std::string remoteFile;                                        // --remote-file FILE
    std::string telemetryFile;                                     // --telemetry FILE
};

// Each parser returns false with a one-line error that names the option and the bad value.
bool ParseAdsOption(std::string_view text, AdResultOption* out, std::string* error);
bool ParseInterstitialsOption(std::string_view text, InterstitialOption* out, std::string* error);
// "KEY=INT": a non-empty key, then a decimal 32-bit integer (optional sign, nothing else).
bool ParseRemoteAssignment(const std::string& text, std::string* key, int* value, std::string* error);
// A JSON object whose every value is a 32-bit integer: {"level_order": 1, "expertise": 0}.
bool ParseRemoteJson(std::string_view text, RemoteValues* out, std::string* error);
// Reads and parses --remote-file; the error names the file.
bool LoadRemoteFile(const std::string& path, RemoteValues* out, std::string* error);
// The remote values of a run: the file's values first, then every --remote (a later one wins).
bool ResolveRemoteValues(const ServiceOptions& options, RemoteValues* out, std::string* error);

}  // namespace engine
