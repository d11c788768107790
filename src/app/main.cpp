#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/PrefsCommand.h"

namespace {

// `scrapyard prefs …` takes --data-dir anywhere among its words.
int RunPrefs(std::vector<std::string> words) {
    std::string dataDir;
    for (size_t i = 0; i < words.size();) {
        if (words[i] == "--data-dir" && i + 1 < words.size()) {
            dataDir = words[i + 1];
            words.erase(words.begin() + i, words.begin() + i + 2);
        } else if (words[i].rfind("--data-dir=", 0) == 0) {
            dataDir = words[i].substr(11);
            words.erase(words.begin() + i);
        } else {
            ++i;
        }
    }
    return RunPrefsCommand(words, dataDir);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "prefs") return RunPrefs({args.begin() + 1, args.end()});
    ParseResult parsed = CommandLine::Parse(args);
    if (parsed.outcome == ParseOutcome::Exit) return parsed.exitCode;
    return GameApp(parsed.options).Run();
}
