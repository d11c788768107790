#pragma once

#include <string>

struct GameData;

// The ranges the game itself writes into every field of the save record. A record outside them
// did not come from the game (an edited or damaged store); played on, it would break the game (a
// price formula past its range, a purchase screen with nothing left to buy), so the reader treats
// it as damaged and the writer never stores one.
class SaveRecordCheck {
  public:
    // The first field outside what the game writes, with what was expected and found; empty for a
    // record the game could have written.
    static std::string Fault(const GameData& data);

    // Largest values of the price sequence, at its last car.
    static float LargestFloatPrice();
    static int LargestOffer();
    // Every car of the row, and every one-time offer car, restored before the hub starts over.
    static int LargestLevel();
};
