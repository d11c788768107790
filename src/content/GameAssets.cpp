/*
 * Creates the shared GameData on the first call; later calls return the same object.
 */
#include "content/GameAssets.h"

#include "core/GameData.h"

namespace content {

GameData& GameAssets::Data() {
    static GameData data;
    return data;
}

}  // namespace content
