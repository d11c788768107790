/*
 * Opens the start scene from a routine, so frames keep running during the wait.
 */
#include "level/LoadZembloScene.h"

#include "platform/IAnalytics.h"
#include "platform/SceneManager.h"

void LoadZembloScene::Start() {
    StartCoroutine(LoadScene());
}

engine::Routine LoadZembloScene::LoadScene() {
    co_await engine::Seconds{2};
    engine::SceneManager::LoadScene(engine::IAnalytics::kStartScene);
}
