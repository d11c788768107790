#pragma once

#include <string>
#include <vector>

#include "app/LaunchOptions.h"

// Parses the game's command line. Errors print one line on stderr and give a non-zero exit code.
class CommandLine {
  public:
    static ParseResult Parse(const std::vector<std::string>& args);
};
