/*
 * Forwards the end of each frame to Services::Update.
 */
#include "platform/ServicesSystem.h"

#include "platform/Services.h"

namespace engine {

void ServicesSystem::OnEndOfFrame() {
    Services::Update();
}

}  // namespace engine
