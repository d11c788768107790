/*
 * Maps a mechanic's name to the function that builds its stage, through one constant table that
 * both lookups walk, so a new mechanic needs a single entry there. The table holds plain function
 * pointers and no state.
 */
#include "content/levels/StageFactories.h"

#include <utility>

#include "content/levels/CableStage.h"
#include "content/levels/ExtraStage.h"
#include "content/levels/FoamStage.h"
#include "content/levels/GrindStage.h"
#include "content/levels/HammerStage.h"
#include "content/levels/LaserStage.h"
#include "content/levels/LeverStage.h"
#include "content/levels/MoveStage.h"
#include "content/levels/PaintStage.h"
#include "content/levels/PlacementStage.h"
#include "content/levels/ScrapeStage.h"
#include "content/levels/ScrewStage.h"
#include "content/levels/WashStage.h"

namespace content {
namespace {

// One line a mechanic, so that each registration merges on its own.
// clang-format off
const std::pair<const char*, StageFactories::Factory> kFactories[] = {
    {"placement", PlacementStage::Build},
    {"move", MoveStage::Build},
    {"extra", ExtraStage::Build},
    {"paint", PaintStage::Build},
    {"laser", LaserStage::Build},
    {"scrape", ScrapeStage::Build},
    {"hammer", HammerStage::Build},
    {"lever", LeverStage::Build},
    {"screw", ScrewStage::Build},
    {"cable", CableStage::Build},
    {"grind", GrindStage::Build},
    {"foam", FoamStage::Build},
    {"wash", WashStage::Build},
};
// clang-format on

}  // namespace

// Compares whole names in table order, case included: "paint" finds its factory, "Paint" does not.
// If a name stood twice, the first entry would win.
StageFactories::Factory StageFactories::Find(const std::string& mechanic) {
    for (const auto& [name, factory] : kFactories)
        if (mechanic == name) return factory;
    // A caller must test for null before calling the result, unless it already knows the name is
    // in the table.
    return nullptr;
}

// Builds a fresh list in table order on each call.
std::vector<std::string> StageFactories::Names() {
    std::vector<std::string> names;
    for (const auto& entry : kFactories) names.push_back(entry.first);
    return names;
}

}  // namespace content
