/*
 * Scales the turn by the frame time, so the speed holds at any frame rate.
 */
#include "content/auction/Spinner.h"

#include "platform/Time.h"
#include "platform/Transform.h"

namespace content {

void Spinner::Update() {
    transform().Rotate(engine::Vector3(0, 0, degreesPerSecond * engine::Time::deltaTime()),
                       engine::Transform::Space::Self);
}

}  // namespace content
