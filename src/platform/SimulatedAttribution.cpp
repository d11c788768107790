/*
 * Counts each event, then searches the name-to-token map by value and traces the first matching
 * name, or null when none matches.
 */
#include "platform/SimulatedAttribution.h"

#include "platform/Trace.h"

namespace engine {

void SimulatedAttribution::TrackEvent(std::string_view token) {
    ++tracked_;
    for (const auto& [name, value] : tokens_) {
        if (value == token) {
            Trace::Write("attribution", {{"name", name}, {"known", true}});
            return;
        }
    }
    Trace::Write("attribution", {{"name", nullptr}, {"known", false}});
}

}  // namespace engine
