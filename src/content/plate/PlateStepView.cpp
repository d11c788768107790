/*
 * Two game events drive the step: EnterLicensePlate unlocks the keypad and starts its fade and the
 * zoom, ShowOffers hides the car card. Both subscriptions use this component as the key, so
 * OnDisable can remove them.
 */
#include "content/plate/PlateStepView.h"

#include "core/EventManager.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/CanvasGroup.h"

namespace content {

void PlateStepView::OnEnable() {
    EventManager::EnterLicensePlate.Add(this, [this] { CarArrived(); });
    EventManager::ShowOffers.Add(this, [this] { OffersOpened(); });
}

void PlateStepView::OnDisable() {
    EventManager::EnterLicensePlate.Remove(this);
    EventManager::ShowOffers.Remove(this);
}

void PlateStepView::CarArrived() {
    if (keypad) {
        // Input opens at once, while the fade is still running.
        keypad->interactable = keypad->blocksRaycasts = true;
        engine::DOFade(*keypad, 1, kFadeTime);
    }
    if (camera) {
        // The tween's lambdas hold the camera rather than this component.
        engine::Camera* lens = camera;
        engine::ValueTween<float>::Create([lens] { return lens->fieldOfView; },
                                          [lens](const float& v) { lens->fieldOfView = v; }, plateFieldOfView,
                                          kZoomTime)
            ->SetTarget(lens->gameObject());
    }
}

void PlateStepView::OffersOpened() {
    if (carCard) carCard->SetActive(false);
}

}  // namespace content
