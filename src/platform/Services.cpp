/*
 * Holds the process-wide set of platform services and hands out references to the current ones.
 * Getters create a default on first use, setters replace one service, and StartDesktop prepares a
 * whole set before it installs any of it. Update then drives the ads and haptics of whichever set
 * is installed.
 */
#include "platform/Services.h"

#include <optional>

#include "platform/AnalyticsOutbox.h"
#include "platform/DesktopHaptics.h"
#include "platform/FolderPackedFiles.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/RecordingAdMediation.h"
#include "platform/RecordingAnalytics.h"
#include "platform/RecordingAttribution.h"
#include "platform/RecordingHaptics.h"
#include "platform/SimulatedAdMediation.h"
#include "platform/SimulatedAttribution.h"
#include "platform/TelemetryAnalytics.h"

namespace engine {
namespace {

// An empty member means "not created yet", so setting a service to null brings its default back at
// the next getter call.
struct Registry {
    std::shared_ptr<IHaptics> haptics;
    std::shared_ptr<IAdMediation> ads;
    std::shared_ptr<IAnalytics> analytics;
    std::shared_ptr<IAttribution> attribution;
    std::shared_ptr<IPackedFiles> files;
    std::optional<ServiceSettings> settings;
};

Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

IHaptics& Services::Haptics() {
    auto& s = State();
    if (!s.haptics) s.haptics = std::make_shared<RecordingHaptics>();
    return *s.haptics;
}

IAdMediation& Services::Ads() {
    auto& s = State();
    if (!s.ads) s.ads = std::make_shared<RecordingAdMediation>();
    return *s.ads;
}

IAnalytics& Services::Analytics() {
    auto& s = State();
    if (!s.analytics) s.analytics = std::make_shared<RecordingAnalytics>();
    return *s.analytics;
}

IAttribution& Services::Attribution() {
    auto& s = State();
    if (!s.attribution) s.attribution = std::make_shared<RecordingAttribution>();
    return *s.attribution;
}

IPackedFiles& Services::PackedFiles() {
    auto& s = State();
    if (!s.files) s.files = std::make_shared<FolderPackedFiles>(FolderPackedFiles::DefaultAssetsRoot());
    return *s.files;
}

const ServiceSettings& Services::Settings() {
    auto& s = State();
    if (!s.settings) {
        ServiceSettings loaded;
        std::string error;
        if (!ServiceSettings::Load(PackedFiles(), &loaded, &error)) Log::Warning("services: " + error);
        // Stored even when loading failed: callers then get default settings, and the file is not
        // read again, nor the warning repeated, on each call.
        s.settings = std::move(loaded);
    }
    return *s.settings;
}

// If the registry held the last share, references taken earlier from the getter dangle after this,
// as with the other setters; fetch the service anew instead of keeping the reference.
void Services::SetHaptics(std::shared_ptr<IHaptics> haptics) {
    State().haptics = std::move(haptics);
}
void Services::SetAds(std::shared_ptr<IAdMediation> ads) {
    State().ads = std::move(ads);
}
void Services::SetAnalytics(std::shared_ptr<IAnalytics> analytics) {
    State().analytics = std::move(analytics);
}
void Services::SetAttribution(std::shared_ptr<IAttribution> attribution) {
    State().attribution = std::move(attribution);
}
void Services::SetPackedFiles(std::shared_ptr<IPackedFiles> files) {
    State().files = std::move(files);
    // Settings are read from the packed files, so new files make Settings() load again. This also
    // discards anything given to SetSettings, which therefore has to be called after this method.
    State().settings.reset();
}
void Services::SetSettings(ServiceSettings settings) {
    State().settings = std::move(settings);
}

bool Services::StartDesktop(const ServiceOptions& options, const DesktopSetup& setup, std::string* error) {
    auto files = std::make_shared<FolderPackedFiles>(
        setup.assetsRoot.empty() ? FolderPackedFiles::DefaultAssetsRoot() : setup.assetsRoot);
    if (!files->RootExists()) {
        if (error) *error = "the assets folder " + files->Root() + " does not exist";
        return false;
    }
    ServiceSettings settings;
    // Loads straight from the new folder and not through PackedFiles(), which would still give the
    // previously installed files.
    if (!ServiceSettings::Load(*files, &settings, error)) return false;

    RemoteValues remote;
    if (!ResolveRemoteValues(options, &remote, error)) return false;
    auto analytics = std::make_shared<TelemetryAnalytics>(std::move(remote));
    if (!options.telemetryFile.empty() && !analytics->OpenTelemetryFile(options.telemetryFile, error))
        return false;
    // The outbox is optional: when it cannot be opened, the run continues with a warning and
    // analytics works without one.
    std::string outboxError;
    auto outbox = AnalyticsOutbox::Open(PlayerPrefs::Store().Database(), &outboxError);
    if (outbox)
        analytics->SetOutbox(outbox);
    else
        Log::Warning("analytics: no outbox: " + outboxError);

    // Steps that can fail must stay above this point, or a failed start would leave a mix of old
    // and new services.
    auto& s = State();
    s.files = files;
    // Needs the tokens before the next statement moves the settings away.
    s.attribution = std::make_shared<SimulatedAttribution>(settings.attributionTokens);
    s.settings = std::move(settings);
    s.analytics = analytics;
    s.ads = std::make_shared<SimulatedAdMediation>(options.ads, options.interstitials);
    s.haptics = std::make_shared<DesktopHaptics>(setup.useControllers);
    return true;
}

// The returned struct shares ownership, so a test can still read its fakes after Reset or a setter
// has dropped them from the registry.
Services::Recording Services::InstallRecording() {
    Recording r{std::make_shared<RecordingHaptics>(), std::make_shared<RecordingAdMediation>(),
                std::make_shared<RecordingAnalytics>(), std::make_shared<RecordingAttribution>()};
    auto& s = State();
    s.haptics = r.haptics;
    s.ads = r.ads;
    s.analytics = r.analytics;
    s.attribution = r.attribution;
    return r;
}

void Services::Update() {
    auto& s = State();
    // Hold references: a callback may swap a service while it runs.
    if (auto ads = s.ads) ads->Update();
    // Read only after the ads update, so haptics swapped in by an ad callback are the ones
    // updated. Even a Reset inside that callback leaves s valid, because it assigns to the same
    // registry object.
    if (auto haptics = s.haptics) haptics->Update();
}

void Services::Reset() {
    // Releases only the registry's shares; a service that someone else holds lives on, and the
    // next getter call creates a default.
    State() = Registry{};
}

}  // namespace engine
