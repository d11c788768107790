#pragma once

#include "ui/OpenCloseForABTest.h"

// A test switch that always shows its first design.
class TestDeneme : public OpenCloseForABTest {
  public:
    void Start() override;
};
