/*
 * Publishes the manager that woke last; one destroyed after being replaced leaves its successor's
 * pointer alone.
 */
#include "core/StageManager.h"

StageManager* StageManager::instance = nullptr;

void StageManager::Awake() { instance = this; }

void StageManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}
