#include "content/levels/StageFactories.h"

#include <utility>

#include "content/levels/ExtraStage.h"
#include "content/levels/HammerStage.h"
#include "content/levels/LeverStage.h"
#include "content/levels/MoveStage.h"
#include "content/levels/PaintStage.h"
#include "content/levels/PlacementStage.h"

namespace content {
namespace {

const std::pair<const char*, StageFactories::Factory> kFactories[] = {
    {"placement", PlacementStage::Build}, {"move", MoveStage::Build},     {"extra", ExtraStage::Build},
    {"paint", PaintStage::Build},         {"hammer", HammerStage::Build}, {"lever", LeverStage::Build},
};

}  // namespace

StageFactories::Factory StageFactories::Find(const std::string& mechanic) {
    for (const auto& [name, factory] : kFactories)
        if (mechanic == name) return factory;
    return nullptr;
}

std::vector<std::string> StageFactories::Names() {
    std::vector<std::string> names;
    for (const auto& entry : kFactories) names.push_back(entry.first);
    return names;
}

}  // namespace content
