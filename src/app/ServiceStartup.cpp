/*
 * Start translates the options, finds and locks the data folder, opens the preferences in it and
 * then starts the desktop services, giving up at the first step that fails. Stop takes these down
 * in the opposite order.
 */
#include "app/ServiceStartup.h"

#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"
#include "platform/PlayerPrefs.h"
#include "platform/ServiceOptions.h"
#include "platform/Services.h"

namespace {

bool ToServiceOptions(const LaunchOptions& options, engine::ServiceOptions* out, std::string* error) {
    // Translation comes before any folder work, so a badly written option fails without the data
    // folder being locked or opened.
    if (!engine::ParseAdsOption(options.ads, &out->ads, error)) return false;
    if (!engine::ParseInterstitialsOption(options.interstitials, &out->interstitials, error)) return false;
    for (const std::string& assignment : options.remote) {
        std::string key;
        int value = 0;
        if (!engine::ParseRemoteAssignment(assignment, &key, &value, error)) return false;
        out->remote.emplace_back(std::move(key), value);
    }
    out->remoteFile = options.remoteFile;
    out->telemetryFile = options.telemetryFile;
    return true;
}

}  // namespace

bool ServiceStartup::Start(const LaunchOptions& options, bool headless, std::string* error) {
    engine::ServiceOptions services;
    if (!ToServiceOptions(options, &services, error)) return false;
    std::string folder = engine::DataFolder(options.dataDir, error);
    if (folder.empty()) return false;
    // The lock comes before the preferences are opened, so a refused lock leaves the stored file
    // unread.
    if (!engine::DataFolderLock::Acquire(folder, error)) return false;
    // A damaged file is reported by the store itself and the run goes on with an empty one.
    engine::PlayerPrefs::Open(folder + "/" + engine::PlayerPrefs::kFileName);
    engine::Services::DesktopSetup setup;
    setup.useControllers = !headless;
    return engine::Services::StartDesktop(services, setup, error);
}

void ServiceStartup::Stop() {
    // The lock is released last, so the folder is still held while the preferences close.
    engine::Services::Reset();
    engine::PlayerPrefs::Close();
    engine::DataFolderLock::Release();
}
