/*
 * Supplies lists of scene names and registers a bare scene, a camera and a name card, for each hub
 * name without a builder. HubNames is empty now, so Register adds nothing.
 */
#include "content/PlaceholderScenes.h"

#include "content/SceneNameCard.h"
#include "core/GameData.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"

namespace content {
namespace {
constexpr int kLevelCount = 50;
}

// Gives "Level 1" to "Level 50", then the three variants, then the reward levels, numbered from 1.
std::vector<std::string> PlaceholderScenes::LevelNames() {
    std::vector<std::string> names;
    for (int n = 1; n <= kLevelCount; ++n) names.push_back("Level " + std::to_string(n));
    for (const char* variant : {"Level 1B", "Level 1C", "Level 1D"}) names.push_back(variant);
    for (int k = 1; k <= GameData::kOfferCarCount; ++k) names.push_back("RewardLevel" + std::to_string(k));
    return names;
}

std::vector<std::string> PlaceholderScenes::HubNames() {
    return {};  // every hub scene is built; a name added to the hubs before its scene goes here
}

void PlaceholderScenes::Register() {
    for (const std::string& name : HubNames())
        if (!engine::SceneManager::Has(name)) engine::SceneManager::Register(name, [name] { Build(name); });
}

void PlaceholderScenes::Build(const std::string& name) {
    engine::GameObject::Create("Main Camera");
    SceneNameCard::Build(name);
}

}  // namespace content
