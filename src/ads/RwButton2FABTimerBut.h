#pragma once

#include "ads/RwButton2FAB.h"

struct StringSO;

// The timed claim button; "claim_offer_button" 1 forces its second design.
class RwButton2FABTimerBut : public RwButton2FAB {
  public:
    static constexpr const char* kSecondDesignKey = "claim_offer_button";

    bool writeFromSO = false;
    StringSO* buttonText = nullptr;

  protected:
    const char* SecondDesignKey() const override { return kSecondDesignKey; }
    void AfterSetup() override;
};
