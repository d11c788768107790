#pragma once

#include <optional>

struct GameData;

// A bought car whose level has not been finished yet. The purchase itself is only in memory
// until the sale stores the next car, but a record saved in the middle of the level (a language
// chosen there) already holds it: the money paid and the car marked bought. Remembering the car
// lets the next start take the player back into its level instead of to a hub where that car
// stands bought and unrestored.
class CarInRestoration {
  public:
    // The hub is buying car `carNumber`; called before any part of the purchase reaches memory.
    static void Begin(int carNumber);
    // The car's sale is stored.
    static void End();
    // The car of a stored record that is paid for and still to be restored: the car bought last,
    // still the current car and marked bought. A mark that no longer fits the record (the purchase
    // never reached it, or the sale did) is dropped.
    static std::optional<int> Pending(const GameData& data);

    // The licence-plate flow sells car `carNumber` at the hub before its level, with `levelsDone`
    // levels finished; called before any part of the sale reaches memory. The record holds the
    // sale once the car number has moved past the car.
    static void BeginPlateSale(int carNumber, int levelsDone);
    struct PlateSale {
        int car = 0;
        bool levelFinished = false;  // the level is counted; only the scene after it is missing
    };
    // The plate sale held by a stored record whose car record has not been stepped yet. A mark
    // that no longer fits the record is dropped.
    static std::optional<PlateSale> PendingPlateSale(const GameData& data);
};
