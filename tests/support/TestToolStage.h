#pragma once

#include <vector>

#include "core/stage/IUpgradeable.h"
#include "mechanics/PhysicLevelData.h"
#include "support/TestStage.h"

namespace game_testing {

// A stand-in upgradeable mechanic: tool records with a model each, selected by the shared rule.
class TestToolStage : public TestStage, public IUpgradeable {
  public:
    std::vector<PhysicLevelData> records;
    PhysicLevelData* selected = nullptr;
    int setLevelCalls = 0;
    int lastLevel = 0;

    const char* fizikName() const override { return TestStage::fizikName(); }
    void SetLevel(int _level) override;

    // n records, each with a model object under this mechanic's object.
    void AddRecords(int n);
    int SelectedIndex() const;
};

}  // namespace game_testing
