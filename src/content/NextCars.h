#pragma once

struct GameData;

namespace content {

// Starts making the meshes of the cars the next scene builds while the game is still busy with
// other things (start-up, the scene before): a guess that misses costs a worker's time only, never
// what the game shows or does.
class NextCars {
  public:
    // A new player's first level: its wreck and the restored car it turns into.
    static void ForFirstStart();
    // The purchase row round the current car, in the order the hub builds its slots.
    static void ForPurchaseRow(const GameData& data);
    // The restored car of the level that buying the current car opens.
    static void ForBoughtCar(const GameData& data);
    // The row the hub opens on once the current car is sold: the next car's.
    static void ForPurchaseRowAfterSale(const GameData& data);
    // A level's wreck and its restored self.
    static void ForLevel(int model);
};

}  // namespace content
