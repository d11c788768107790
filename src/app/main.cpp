#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = CommandLine::Parse(args);
    if (parsed.outcome == ParseOutcome::Exit) return parsed.exitCode;
    return GameApp(parsed.options).Run();
}
