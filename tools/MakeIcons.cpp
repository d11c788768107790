// Draws the desktop icon at every size the hicolor theme keeps, into packaging/icons.
#include <cstdio>
#include <filesystem>
#include <string>

#include "content/AppIcon.h"

// Returns 2 for a wrong argument count, 1 when an icon cannot be written and 0 when all are.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: scrapyard_make_icons OUTPUT_FOLDER\n");
        return 2;
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        std::string side = std::to_string(size);
        std::filesystem::path folder = std::filesystem::path(argv[1]) / (side + "x" + side);
        // An existing folder is no error, so the tool can run again over its own output.
        std::filesystem::create_directories(folder);
        std::string file = (folder / "org.scrapyard.Scrapyard.png").string();
        std::string error;
        // Stops at the first failure; sizes already written stay on disk.
        if (!engine::Screenshot::WritePng(content::AppIcon::Paint(size), file, &error)) {
            std::fprintf(stderr, "scrapyard_make_icons: %s\n", error.c_str());
            return 1;
        }
        std::printf("%s\n", file.c_str());
    }
    return 0;
}
