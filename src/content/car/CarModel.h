#pragma once

#include <string>

#include "platform/MathTypes.h"

namespace content {

enum class BodyFamily { Hatchback, Saloon, Coupe, Estate, Pickup, Van, OffRoader, SportsCar };
enum class CarLook { Wreck, Restored };
enum class SpoilerStyle { Lip, Roof, Wing };

// Everything that makes one of the 50 car models look like itself. Lengths in metres, positions
// along the car as z (front +z) measured from its middle, heights from the ground.
struct CarModel {
    int number = 0;
    std::string name;
    BodyFamily family = BodyFamily::Hatchback;

    float length = 4.0f;
    float width = 1.75f;
    float clearance = 0.16f;   // underside above the ground
    float beltHeight = 0.95f;  // top of the lower body: hood line and window sills
    float roofHeight = 1.45f;
    float hoodLength = 1.1f;      // front end to the foot of the windshield
    float windshieldRun = 0.75f;  // how far the windshield leans back
    float deckLength = 0.25f;     // rear end to the foot of the rear window
    float rearWindowRun = 0.35f;
    float frontOverhang = 0.8f;  // front end to the front axle
    float wheelbase = 2.5f;
    float wheelRadius = 0.31f;
    float tyreWidth = 0.2f;
    float rimShare = 0.62f;        // rim radius over wheel radius
    float shoulderRadius = 0.12f;  // rounding where the sides meet the hood and roof
    float planRoundness = 7;       // higher: squarer corners seen from above
    float tumblehome = 0.14f;      // the roof is this much narrower than the sills, each side
    float noseDrop = 0.1f;         // how much the hood falls towards the front end
    float bedDepth = 0;            // pickups: depth of the load bed behind the cab

    int doors = 4;
    int spokes = 5;
    int nuts = 4;
    SpoilerStyle spoiler = SpoilerStyle::Roof;
    bool blackTrim = true;  // bumpers and skirts in black plastic instead of body colour

    engine::Color paint{0.8f, 0.1f, 0.1f, 1};
    engine::Color rim{0.75f, 0.76f, 0.78f, 1};

    bool operator==(const CarModel&) const = default;
};

}  // namespace content
