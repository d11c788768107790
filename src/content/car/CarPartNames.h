#pragma once

namespace content {

// Names of the parts of every car, as stages and levels find them. Left and right as seen from
// the driver's seat; F/R front and rear.
struct CarPartNames {
    static constexpr const char* kBody = "Body";
    static constexpr const char* kHood = "Hood";
    static constexpr const char* kTrunk = "Trunk";
    static constexpr const char* kDoorFL = "Door FL";
    static constexpr const char* kDoorFR = "Door FR";
    static constexpr const char* kDoorRL = "Door RL";
    static constexpr const char* kDoorRR = "Door RR";
    static constexpr const char* kFrontBumper = "Front Bumper";
    static constexpr const char* kRearBumper = "Rear Bumper";
    static constexpr const char* kSkirtL = "Skirt L";
    static constexpr const char* kSkirtR = "Skirt R";
    static constexpr const char* kMirrorL = "Mirror L";
    static constexpr const char* kMirrorR = "Mirror R";
    static constexpr const char* kExhaust = "Exhaust";
    static constexpr const char* kSpoiler = "Spoiler";
    static constexpr const char* kWheelFL = "Wheel FL";
    static constexpr const char* kWheelFR = "Wheel FR";
    static constexpr const char* kWheelRL = "Wheel RL";
    static constexpr const char* kWheelRR = "Wheel RR";
    static constexpr const char* kTyre = "Tyre";
    static constexpr const char* kRim = "Rim";
    static constexpr const char* kNut = "Nut";      // "Nut 1", "Nut 2"... under each wheel
    static constexpr const char* kScrew = "Screw";  // "Screw 1", "Screw 2"... under the part they fix
    static constexpr const char* kLicensePlate = "License Plate";
    static constexpr const char* kPlateText = "Plate Text";
    static constexpr const char* kWindshield = "Windshield";
    static constexpr const char* kRearWindow = "Rear Window";
    static constexpr const char* kHeadlightL = "Headlight L";
    static constexpr const char* kHeadlightR = "Headlight R";
    static constexpr const char* kTaillightL = "Taillight L";
    static constexpr const char* kTaillightR = "Taillight R";
    static constexpr const char* kGrille = "Grille";
};

}  // namespace content
