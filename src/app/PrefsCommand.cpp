/*
 * Passes the words on to PrefsTool, bound to the process's standard streams.
 */
#include "app/PrefsCommand.h"

#include <iostream>

#include "platform/PrefsTool.h"

int RunPrefsCommand(const std::vector<std::string>& args, const std::string& dataDir) {
    return engine::PrefsTool::Run(args, dataDir, std::cout, std::cerr);
}
