#pragma once

#include <cstdint>

#include "core/stage/PhysicsType.h"
#include "platform/Component.h"

class AudioManager;
class PhysicsShopManager;
struct GameData;
struct PhysicLevels;
struct PhysicsPrice;
namespace engine {
class Transform;
}

// One tool's card in the tool shop: its three level rows, buying a level with money, unlocking
// one with a video, and choosing among the owned levels. The chosen level's sale bonus is kept in
// GameData::upgradeMoney.
//
// Card layout: children 0 … count − 2 are the level rows (row k for level k), the last child is
// not a row. In a row, child 5 is the selection mark and children 1 … count − 2 are its state
// pieces; an owned row shows only the last of those pieces.
class PhysicsUI : public engine::Component {
  public:
    static constexpr int kSelectionMark = 5;

    PhysicsType physicsType = PhysicsType::grind;
    GameData* gameData = nullptr;

    int oldSelect = 0;
    bool selectCheck = false;
    int rewardValue = 0;

    void Start() override;

    void NextLevel(int level);
    void Reward(int level);
    void ClaimReward();
    void SelectObject(int level);
    void Save();

    int CurrentLevel() const;
    // The level field of the tool in the chosen-level record.
    static int32_t& LevelOf(PhysicLevels& levels, PhysicsType type);
    // The name the shop's telemetry gives the tool ("Grind", "Foam&Wash" ...).
    static const char* ToolName(PhysicsType type);
    // upgradeMoney after the chosen level moves from `from` to `to`, never below 0.
    static int32_t MoveBonus(int32_t upgradeMoney, const PhysicsPrice& tool, int from, int to);

  private:
    PhysicsPrice& Price() const;
    bool Owns(int level) const;
    int RowCount() const;
    engine::Transform* Row(int level) const;
    void ShowSelection(int level);
    void HideSelections();
    void ShowOwnedRows();
    void ShowOwned(int level);
    void UnlockRewardLevel();
    void SendUpgrade(int price, int level);
    void PlayClick();
    void PlayError();

    AudioManager* audioManager_ = nullptr;
    PhysicsShopManager* shop_ = nullptr;
};
