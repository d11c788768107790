#pragma once

// Every stored-preference key of the game. An integer read of a missing key gives 0; for the keys
// marked "presence" only whether the key exists counts.
struct PrefKeys {
    static constexpr const char* data = "data";  // JSON of the save record
    // A stored record that could not be read, kept as it was found so nothing is lost.
    static constexpr const char* dataDamaged = "data_damaged";
    // The car number bought and not yet restored; see CarInRestoration.
    static constexpr const char* carInRestoration = "carInRestoration";
    // With carInRestoration in the licence-plate flow: the levels finished when the car was sold.
    static constexpr const char* levelsDoneAtPlateSale = "levelsDoneAtPlateSale";
    static constexpr const char* sound = "sound";
    static constexpr const char* music = "music";
    static constexpr const char* haptic = "haptic";
    static constexpr const char* expertiseAB = "expertiseAB";  // presence: starting money granted
    static constexpr const char* LevelFreeDrive = "LevelFreeDrive";
    static constexpr const char* FreeDriveLevelValue = "FreeDriveLevelValue";
    static constexpr const char* GameLoop = "GameLoop";  // presence: the game was finished once
    static constexpr const char* giftBox = "giftBox";
    static constexpr const char* OldUserUnlockControl = "OldUserUnlockControl";  // presence
    static constexpr const char* camPosGarage = "camPosGarage";
    static constexpr const char* camPosPersonalGarage = "camPosPersonalGarage";
    static constexpr const char* driveRewardCounter = "driveRewardCounter";
    static constexpr const char* personalDriveRewardCounter = "personalDriveRewardCounter";
    static constexpr const char* modifiedcarinfo = "modifiedcarinfo";
    static constexpr const char* modifiedcarorder = "modifiedcarorder";
    static constexpr const char* StageNameLeadingToGarage = "StageNameLeadingToGarage";
    // Each customisation record is stored under its own saveName.
};
