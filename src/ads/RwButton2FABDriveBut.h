#pragma once

#include "ads/RwButton2FAB.h"

// The rewarded drive button; "drive_button" 1 forces its second design.
class RwButton2FABDriveBut : public RwButton2FAB {
  public:
    static constexpr const char* kSecondDesignKey = "drive_button";

  protected:
    const char* SecondDesignKey() const override { return kSecondDesignKey; }
    ButtonEffectX* InteractTarget() const override;
};
