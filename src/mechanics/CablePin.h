#pragma once

#include "mechanics/CablePinStatus.h"
#include "platform/Component.h"

// Numbers a cable head or a battery socket (from 1) and tells where a head stands.
class CablePin : public engine::Component {
  public:
    int pinNo = 0;
    CablePinStatus pinStatus = CablePinStatus::NotTouched;

    bool pinned() const {
        return pinStatus == CablePinStatus::PinnedCorrect || pinStatus == CablePinStatus::PinnedWrong;
    }
};
