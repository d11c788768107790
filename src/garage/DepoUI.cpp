/*
 * Listens for tank ratios while enabled and eases the gauge towards the latest one.
 */
#include "garage/DepoUI.h"

#include "core/EventManager.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"

void DepoUI::OnEnable() {
    EventManager::BenzinDepoChanged.Add(this, [this](float ratio) { SetFillForeImg(ratio); });
}

void DepoUI::OnDisable() {
    EventManager::BenzinDepoChanged.Remove(this);
}

void DepoUI::Update() {
    // With 0.02 s frames, 1 moving towards 0.5 goes to 0.99 first.
    shown_ += (fillAmount - shown_) * engine::Time::deltaTime();
    if (foreImg) foreImg->SetFillAmount(shown_);
    if (shown_ <= 0) EventManager::BenzinBitti.Invoke();
}
