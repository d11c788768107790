/*
 * Start does nothing but load the scene named by kStartupScene.
 */
#include "content/AnalyticsStartScene.h"

#include "platform/SceneManager.h"

namespace content {

void AnalyticsStartScene::Start() {
    engine::SceneManager::LoadScene(kStartupScene);
}

}  // namespace content
