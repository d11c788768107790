#include <malloc.h>

#include <cstdlib>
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

// The bake workers each got a heap of their own from the C library, which kept what a bake freed:
// two heaps hold 25 MB less at the peak of a long run and bake as fast. A MALLOC_ARENA_MAX set
// by whoever starts the game wins.
void LimitHeaps() {
    if (!std::getenv("MALLOC_ARENA_MAX")) mallopt(M_ARENA_MAX, 2);
}

}  // namespace

int main(int argc, char** argv) {
    LimitHeaps();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "prefs") return RunPrefs({args.begin() + 1, args.end()});
    ParseResult parsed = CommandLine::Parse(args);
    if (parsed.outcome == ParseOutcome::Exit) return parsed.exitCode;
    return GameApp(parsed.options).Run();
}
