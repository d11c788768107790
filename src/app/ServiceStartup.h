#pragma once

#include <string>

#include "app/LaunchOptions.h"

// The services of one run, from the command line: stored preferences in the data folder, then the
// desktop analytics (remote values, telemetry file), ads, haptics and attribution.
class ServiceStartup {
  public:
    // False with a one-line error for a bad option, file or folder.
    static bool Start(const LaunchOptions& options, bool headless, std::string* error);
    // Closes the telemetry file and the preferences.
    static void Stop();
};
