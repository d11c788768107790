#pragma once

#include <string>
#include <vector>

#include "content/levels/LevelEntry.h"

namespace content {

// The restoration levels as assets/levels.json describes them. Every entry is checked when the
// file is read, with the same factory code that builds its scene, so a bad entry stops the game at
// start-up with a message naming the level, the stage and the field.
class LevelCatalog {
  public:
    static constexpr const char* kFile = "levels.json";

    // The packed file, read once while its text stays the same. Null with *error on a fault.
    static const LevelCatalog* Load(std::string* error);
    // Throws CatalogueError; `source` names the text in messages.
    static LevelCatalog Parse(const std::string& text, const std::string& source = kFile);

    const std::vector<LevelEntry>& levels() const { return levels_; }
    const LevelEntry* Find(const std::string& scene) const;
    // The first level scene the game can open that has no entry; empty when none is missing.
    std::string Missing() const;
    // Starts working out what checking the levels needs of every car model on the bake workers,
    // for a Load to come: the models do not depend on the file.
    static void PrepareCarPlansSoon();

  private:
    LevelEntry ParseLevel(const nlohmann::json& level, const std::string& where) const;
    static StageEntry ParseStage(const nlohmann::json& stage, const std::string& where);
    static void Check(const LevelEntry& level, const std::string& where);
    // Every model's plan, worked out side by side before the levels are checked one by one.
    static void PrepareCarPlans();

    std::vector<LevelEntry> levels_;
};

}  // namespace content
