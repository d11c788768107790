/*
 * Forwards two offer cues to the assigned AudioManager, silent without one.
 */
#include "level/AudioController.h"

#include "level/AudioManager.h"

void AudioController::Offer() {
    if (audioManager) audioManager->OfferFirst();
}

void AudioController::NextOfferSlide() {
    if (audioManager) audioManager->NextOfferSlide();
}
