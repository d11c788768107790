#include "content/SceneCatalog.h"

#include "platform/GameObject.h"
#include "platform/SceneManager.h"

namespace content {

void SceneCatalog::RegisterAll() {
    // Until the start-up flow exists the game opens on an empty yard.
    engine::SceneManager::Register("Boot", [] { engine::GameObject::Create("Main Camera"); });
}

std::string SceneCatalog::StartScene() { return "Boot"; }

}  // namespace content
