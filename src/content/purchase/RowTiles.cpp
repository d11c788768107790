/*
 * Re-places a fixed set of tiles around the main camera after each frame's updates, changing only
 * their x and only when the camera enters another tile length.
 */
#include "content/purchase/RowTiles.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/render/Camera.h"

namespace content {

void RowTiles::LateUpdate() {
    if (!camera_) camera_ = engine::Camera::main();
    engine::Camera* camera = camera_.get();
    if (!camera || tiles.empty()) return;
    // With 7 tiles and the camera at 130, floor(6.5) - 3 = 3, so the tiles stand from 60 to 180.
    float first =
        std::floor(camera->transform().position().x / tileLength) - static_cast<float>(tiles.size() / 2);
    if (first == placedAt_) return;
    placedAt_ = first;
    for (size_t i = 0; i < tiles.size(); ++i) {
        engine::Vector3 at = tiles[i]->localPosition();
        at.x = (first + static_cast<float>(i)) * tileLength;
        tiles[i]->SetLocalPosition(at);
    }
}

}  // namespace content
