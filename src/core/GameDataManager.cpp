/*
 * Loads the shared record on Awake and gives other code a static way to save it. Without a record
 * the instance is still published, and SaveData does nothing.
 */
#include "core/GameDataManager.h"

#include "core/DataManager.h"
#include "core/GameData.h"
#include "platform/Log.h"

GameDataManager* GameDataManager::instance = nullptr;

void GameDataManager::Awake() {
    instance = this;
    if (!data) {
        engine::Log::Error("GameDataManager has no save record to load");
        return;
    }
    DataManager::Load(*data);
}

void GameDataManager::OnDestroy() {
    // A later instance may have taken over the pointer, and it must stay published.
    if (instance == this) instance = nullptr;
}

void GameDataManager::SaveData() {
    if (data) DataManager::Save(*data);
}
