#pragma once

#include <memory>
#include <string>

#include "platform/IAdMediation.h"
#include "platform/IAnalytics.h"
#include "platform/IAttribution.h"
#include "platform/IHaptics.h"
#include "platform/IPackedFiles.h"
#include "platform/ServiceOptions.h"
#include "platform/ServiceSettings.h"

namespace engine {

class RecordingAdMediation;
class RecordingAnalytics;
class RecordingAttribution;
class RecordingHaptics;

// The current implementation of every platform service; game code reaches them here
// (Services::Analytics().CustomEvent(...)). Until a front-end starts the desktop services, each
// getter gives a recording fake (packed files: the real assets folder, settings: its
// services.json), so game code and tests never meet a missing service. Main thread only.
class Services {
  public:
    static IHaptics& Haptics();
    static IAdMediation& Ads();
    static IAnalytics& Analytics();
    static IAttribution& Attribution();
    static IPackedFiles& PackedFiles();
    static const ServiceSettings& Settings();

    static void SetHaptics(std::shared_ptr<IHaptics> haptics);
    static void SetAds(std::shared_ptr<IAdMediation> ads);
    static void SetAnalytics(std::shared_ptr<IAnalytics> analytics);
    static void SetAttribution(std::shared_ptr<IAttribution> attribution);
    static void SetPackedFiles(std::shared_ptr<IPackedFiles> files);
    static void SetSettings(ServiceSettings settings);

    struct DesktopSetup {
        bool useControllers = false;  // game-controller rumble (a window: true; headless: false)
        std::string assetsRoot;       // "" → FolderPackedFiles::DefaultAssetsRoot()
    };
    // The desktop services of a run: assets folder and services.json, remote values (--remote,
    // --remote-file), telemetry file and the outbox beside the stored preferences (so open
    // PlayerPrefs first), simulated ads from --ads/--interstitials, controller haptics, simulated
    // attribution. False with a one-line error for a bad option or file; nothing is replaced then.
    static bool StartDesktop(const ServiceOptions& options, const DesktopSetup& setup, std::string* error);

    struct Recording {
        std::shared_ptr<RecordingHaptics> haptics;
        std::shared_ptr<RecordingAdMediation> ads;
        std::shared_ptr<RecordingAnalytics> analytics;
        std::shared_ptr<RecordingAttribution> attribution;
    };
    // Fresh recording fakes for haptics, ads, analytics and attribution (packed files and settings
    // stay as they are); returned so the test can inspect and steer them.
    static Recording InstallRecording();

    // Once per frame on the main thread, from the engine loop: ads deliver their results and
    // continuous haptics end on time.
    static void Update();
    // Back to the defaults (closes the telemetry file).
    static void Reset();
};

}  // namespace engine
