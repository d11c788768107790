/*
 * Passes the offer calls on to the audio manager, doing nothing when none is set.
 */
#include "core/AudioController.h"

#include "core/AudioManager.h"

void AudioController::Offer() {
    if (audioManager) audioManager->OfferFirst();
}

void AudioController::NextOfferSlide() {
    if (audioManager) audioManager->NextOfferSlide();
}
