#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

// `scrapyard prefs dump | get KEY | set [--string] KEY VALUE | delete KEY | clear`: inspects and
// edits the stored preferences of a data folder (dataDir: the --data-dir value, "" for the default
// folder). args are the words after "prefs" (a leading "prefs" is skipped).
// Exit codes: 0 done; 1 no such key (get, delete), no usable data folder, or a failed write;
// 2 bad usage (the usage line goes to err).
//   dump   one JSON object of every key in key order: integers as numbers, strings as strings
//   get    an integer prints as its decimal digits, a string as itself, each with a newline
//   set    VALUE is stored as an integer when it is a 32-bit decimal integer, else as a string;
//          --string stores it as a string always
// A damaged preferences file is reported in one line on stderr (through the log), kept aside, and
// the command goes on with an empty store.
class PrefsTool {
  public:
    static int Run(const std::vector<std::string>& args, const std::string& dataDir, std::ostream& out,
                   std::ostream& err);
};

}  // namespace engine
