/*
 * Turns the offered car by frame time, at 24 degrees a second unless changed, and deactivates its
 * object once the offer is null, taken or inactive.
 */
#include "content/offers/OfferShowcase.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "trading/OneTimeOffersManage.h"

namespace content {

void OfferShowcase::Update() {
    if (!offer || offer->taken() || !offer->isActiveAndEnabled()) {
        gameObject()->SetActive(false);
        return;
    }
    transform().Rotate(engine::Vector3(0, degreesPerSecond * engine::Time::deltaTime(), 0),
                       engine::Transform::Space::Self);
}

}  // namespace content
