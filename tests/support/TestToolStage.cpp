/*
 * Builds tool records with ascending levelIDs and keeps the one ToolLevel::Select picks, counting
 * each SetLevel call.
 */
#include "support/TestToolStage.h"

#include <string>

#include "mechanics/ToolLevel.h"
#include "platform/GameObject.h"

namespace game_testing {

void TestToolStage::SetLevel(int _level) {
    ++setLevelCalls;
    lastLevel = _level;
    selected = ToolLevel::Select(records, _level);
}

void TestToolStage::AddRecords(int n) {
    for (int i = 0; i < n; ++i) {
        PhysicLevelData record;
        record.levelID = i;
        record.meshObj = engine::GameObject::Create("Tool" + std::to_string(i), &transform());
        records.push_back(record);
    }
}

// The index is a pointer difference, valid while selected points into records, so records are
// added before selecting.
int TestToolStage::SelectedIndex() const {
    return selected ? static_cast<int>(selected - records.data()) : -1;
}

}  // namespace game_testing
