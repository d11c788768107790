#pragma once

#include <string>
#include <vector>

// `scrapyard prefs …` (see engine::PrefsTool for the commands, output and exit codes). args are the
// words after "prefs"; dataDir is the --data-dir value ("" for the default folder). Prints to
// stdout, messages to stderr; returns the exit code.
int RunPrefsCommand(const std::vector<std::string>& args, const std::string& dataDir);
