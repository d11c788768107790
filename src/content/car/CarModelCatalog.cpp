/*
 * Builds the fixed list of car models from two inputs: a body template per family and a
 * pseudo-random variation seeded by the car's number. The first call to All makes the whole list
 * by running Make for each number in turn; Get then only picks from it. Make looks up the family,
 * copies its template and alters it with one Dice, so the order of its draws is part of the data:
 * the same code gives the same cars on each run. Tables and code here are tied together by index
 * and by enum order.
 */
#include "content/car/CarModelCatalog.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace content {
namespace {

using engine::Color;
using F = BodyFamily;

// Which body each car number has: cheap small cars first, the sports cars towards the end.
constexpr std::array<F, CarModelCatalog::kModelCount> kFamilies = {
    F::Hatchback, F::Saloon,    F::Hatchback, F::Estate,    F::Hatchback, F::Pickup,    F::Saloon,
    F::Van,       F::Hatchback, F::Coupe,     F::Estate,    F::OffRoader, F::Saloon,    F::Pickup,
    F::Hatchback, F::Van,       F::Coupe,     F::Estate,    F::OffRoader, F::Saloon,    F::Hatchback,
    F::Pickup,    F::Coupe,     F::Van,       F::Estate,    F::OffRoader, F::Saloon,    F::SportsCar,
    F::Hatchback, F::Coupe,     F::Pickup,    F::Estate,    F::Van,       F::OffRoader, F::Saloon,
    F::SportsCar, F::Coupe,     F::Hatchback, F::Estate,    F::OffRoader, F::Pickup,    F::SportsCar,
    F::Saloon,    F::Coupe,     F::Van,       F::OffRoader, F::SportsCar, F::Estate,    F::Coupe,
    F::SportsCar};

constexpr std::array<Color, 16> kPaints = {
    {{0.78f, 0.08f, 0.07f, 1},
     {0.08f, 0.28f, 0.62f, 1},
     {0.93f, 0.93f, 0.90f, 1},
     {0.15f, 0.16f, 0.18f, 1},  // graphite rather than pure black: the shape still reads
     {0.95f, 0.72f, 0.10f, 1},
     {0.12f, 0.45f, 0.25f, 1},
     {0.60f, 0.62f, 0.65f, 1},
     {0.95f, 0.42f, 0.08f, 1},
     {0.30f, 0.62f, 0.80f, 1},
     {0.45f, 0.07f, 0.12f, 1},
     {0.85f, 0.80f, 0.62f, 1},
     {0.20f, 0.22f, 0.35f, 1},
     {0.55f, 0.75f, 0.45f, 1},
     {0.62f, 0.20f, 0.55f, 1},
     {0.05f, 0.55f, 0.55f, 1},
     {0.36f, 0.30f, 0.24f, 1}}};

// Indexed by the value of BodyFamily, so the order must follow the enum: Coupe is third there and
// gets "Vireo". A new family needs its make at the same place.
constexpr std::array<const char*, 8> kMakes = {"Pebble", "Regent", "Vireo", "Wayfarer",
                                               "Hauler", "Porter", "Ridge", "Falco"};
// Each trim brings its own leading space, because Make joins it straight onto the make.
constexpr std::array<const char*, 7> kTrims = {"", " GL", " Sport", " Classic", " Turbo", " LX", " Deluxe"};

// A small deterministic generator: the same number always gives the same car.
struct Dice {
    // Whole state of the generator; unsigned, so the multiplication in Next wraps modulo 2^32 by
    // definition.
    uint32_t state;
    float Next() {
        // A linear congruential step. The low bits of such a generator repeat after short periods,
        // so the next line drops eight of them and keeps the upper 24, which a float holds
        // exactly; the result is at least 0 and below 1.
        state = state * 1664525u + 1013904223u;
        return float((state >> 8) & 0xFFFFFF) / float(0x1000000);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
    // Gives 0 to count - 1, the min guarding against rounding up to count. The count must be at
    // least 1: with 0 the result would be -1.
    int Pick(int count) { return std::min(int(Next() * count), count - 1); }
};

// The family's typical car before variation. Fields a case doesn't name take their defaults from
// CarModel, so changing a default there changes these families too. The hood, windshield run, rear
// window run and deck must together stay shorter than the length, as the roof gets what is left:
// 3.9 - 0.95 - 0.75 - 0.32 - 0.1 = 1.78 m for the hatchback.
CarModel Template(BodyFamily family) {
    CarModel m;
    m.family = family;
    switch (family) {
        case F::Hatchback:
            m = {.name = {},
                 .length = 3.9f,
                 .width = 1.72f,
                 .clearance = 0.16f,
                 .beltHeight = 0.92f,
                 .roofHeight = 1.48f,
                 .hoodLength = 0.95f,
                 .windshieldRun = 0.75f,
                 .deckLength = 0.1f,
                 .rearWindowRun = 0.32f,
                 .frontOverhang = 0.78f,
                 .wheelbase = 2.45f,
                 .wheelRadius = 0.30f,
                 .tyreWidth = 0.19f,
                 .planRoundness = 6,
                 .spoiler = SpoilerStyle::Roof};
            break;
        case F::Saloon:
            m = {.name = {},
                 .length = 4.6f,
                 .width = 1.8f,
                 .clearance = 0.15f,
                 .beltHeight = 0.93f,
                 .roofHeight = 1.45f,
                 .hoodLength = 1.2f,
                 .windshieldRun = 0.8f,
                 .deckLength = 0.85f,
                 .rearWindowRun = 0.6f,
                 .frontOverhang = 0.9f,
                 .wheelbase = 2.75f,
                 .wheelRadius = 0.32f,
                 .tyreWidth = 0.21f,
                 .spoiler = SpoilerStyle::Lip};
            break;
        case F::Coupe:
            m = {.name = {},
                 .length = 4.4f,
                 .width = 1.82f,
                 .clearance = 0.13f,
                 .beltHeight = 0.88f,
                 .roofHeight = 1.34f,
                 .hoodLength = 1.35f,
                 .windshieldRun = 0.9f,
                 .deckLength = 0.55f,
                 .rearWindowRun = 0.95f,
                 .frontOverhang = 0.9f,
                 .wheelbase = 2.6f,
                 .wheelRadius = 0.32f,
                 .tyreWidth = 0.22f,
                 .shoulderRadius = 0.13f,
                 .tumblehome = 0.17f,
                 .doors = 2,
                 .spoiler = SpoilerStyle::Lip,
                 .blackTrim = false};
            break;
        case F::Estate:
            m = {.name = {},
                 .length = 4.7f,
                 .width = 1.8f,
                 .clearance = 0.16f,
                 .beltHeight = 0.95f,
                 .roofHeight = 1.5f,
                 .hoodLength = 1.15f,
                 .windshieldRun = 0.8f,
                 .deckLength = 0.1f,
                 .rearWindowRun = 0.22f,
                 .frontOverhang = 0.9f,
                 .wheelbase = 2.8f,
                 .wheelRadius = 0.32f,
                 .tyreWidth = 0.21f,
                 .spoiler = SpoilerStyle::Roof};
            break;
        case F::Pickup:
            m = {.name = {},
                 .length = 5.2f,
                 .width = 1.9f,
                 .clearance = 0.26f,
                 .beltHeight = 1.12f,
                 .roofHeight = 1.84f,
                 .hoodLength = 1.4f,
                 .windshieldRun = 0.6f,
                 .deckLength = 1.75f,
                 .rearWindowRun = 0.1f,
                 .frontOverhang = 0.95f,
                 .wheelbase = 3.1f,
                 .wheelRadius = 0.38f,
                 .tyreWidth = 0.26f,
                 .shoulderRadius = 0.09f,
                 .planRoundness = 9,
                 .tumblehome = 0.08f,
                 .noseDrop = 0.06f,
                 .bedDepth = 0.45f,
                 .nuts = 5,
                 .spoiler = SpoilerStyle::Roof};
            break;
        case F::Van:
            m = {.name = {},
                 .length = 4.9f,
                 .width = 1.95f,
                 .clearance = 0.18f,
                 .beltHeight = 1.05f,
                 .roofHeight = 2.0f,
                 .hoodLength = 0.75f,
                 .windshieldRun = 0.7f,
                 .deckLength = 0.08f,
                 .rearWindowRun = 0.1f,
                 .frontOverhang = 0.85f,
                 .wheelbase = 3.0f,
                 .wheelRadius = 0.33f,
                 .tyreWidth = 0.22f,
                 .shoulderRadius = 0.1f,
                 .planRoundness = 9,
                 .tumblehome = 0.06f,
                 .noseDrop = 0.08f,
                 .nuts = 5,
                 .spoiler = SpoilerStyle::Roof};
            break;
        case F::OffRoader:
            m = {.name = {},
                 .length = 4.5f,
                 .width = 1.9f,
                 .clearance = 0.28f,
                 .beltHeight = 1.16f,
                 .roofHeight = 1.86f,
                 .hoodLength = 1.1f,
                 .windshieldRun = 0.42f,
                 .deckLength = 0.1f,
                 .rearWindowRun = 0.12f,
                 .frontOverhang = 0.75f,
                 .wheelbase = 2.7f,
                 .wheelRadius = 0.40f,
                 .tyreWidth = 0.28f,
                 .rimShare = 0.55f,
                 .shoulderRadius = 0.07f,
                 .planRoundness = 11,
                 .tumblehome = 0.06f,
                 .noseDrop = 0.05f,
                 .nuts = 5,
                 .spoiler = SpoilerStyle::Roof};
            break;
        // The tightest split of the length: 4.45 - 1.5 - 1.0 - 1.1 - 0.45 leaves only 0.4 m of
        // roof, so lengthening any of these parts soon uses it up.
        case F::SportsCar:
            m = {.name = {},
                 .length = 4.45f,
                 .width = 1.94f,
                 .clearance = 0.11f,
                 .beltHeight = 0.84f,
                 .roofHeight = 1.2f,
                 .hoodLength = 1.5f,
                 .windshieldRun = 1.0f,
                 .deckLength = 0.45f,
                 .rearWindowRun = 1.1f,
                 .frontOverhang = 0.95f,
                 .wheelbase = 2.6f,
                 .wheelRadius = 0.33f,
                 .tyreWidth = 0.27f,
                 .rimShare = 0.7f,
                 .shoulderRadius = 0.14f,
                 .planRoundness = 5,
                 .tumblehome = 0.2f,
                 .noseDrop = 0.13f,
                 .doors = 2,
                 .spokes = 10,
                 .nuts = 5,
                 .spoiler = SpoilerStyle::Wing,
                 .blackTrim = false};
            break;
    }
    // Each case assigns a whole new CarModel, which puts family back to its default, so it has to
    // be set again here.
    m.family = family;
    return m;
}

// The number must be within 0-49, since it indexes kFamilies unchecked; All passes only such
// numbers.
CarModel Make(int number) {
    BodyFamily family = kFamilies[size_t(number)];
    CarModel m = Template(family);
    // Each draw moves the state on, so adding, removing or reordering one changes whatever is
    // drawn after it for that car. Some draws below happen only for certain families, so the
    // sequences differ between them.
    Dice dice{uint32_t(number) * 2654435761u + 12345u};
    m.number = number;
    // Later cars in the same family grow a little: more car for more money.
    float grade = 0.97f + 0.06f * float(number) / CarModelCatalog::kModelCount;
    // One factor for length and wheelbase keeps the car's proportions. Car 0 has grade 0.97 and a
    // first draw of about 0.0204, so the range gives 0.9616, the stretch is 0.933 and the 3.9 m
    // hatchback becomes 3.64 m long.
    float stretch = dice.Range(0.96f, 1.04f) * grade;
    m.length *= stretch;
    m.wheelbase *= stretch;
    m.hoodLength *= dice.Range(0.94f, 1.06f);
    // A pickup's bed grows with the car itself and takes no draw here.
    m.deckLength *= family == F::Pickup ? stretch : dice.Range(0.9f, 1.1f);
    // Width follows the grade only up to 1.01, which is reached at number 34; later cars get
    // longer but no wider on that account.
    m.width *= dice.Range(0.97f, 1.03f) * std::min(grade, 1.01f);
    // Heights shift by centimetres instead of scaling: roof and sills can come at most 6 cm closer
    // together, so even the sports car keeps about 0.3 m between them.
    m.roofHeight += dice.Range(-0.04f, 0.04f);
    m.beltHeight += dice.Range(-0.02f, 0.02f);
    m.windshieldRun *= dice.Range(0.9f, 1.1f);
    m.wheelRadius *= dice.Range(0.97f, 1.04f);
    m.shoulderRadius *= dice.Range(0.85f, 1.15f);
    // Splits the new overhang between front and rear as the template does, so it must come after
    // length and wheelbase are scaled. For a hatchback the front share is 0.78 / (3.9 - 2.45) =
    // 0.54.
    m.frontOverhang =
        (m.length - m.wheelbase) * (m.frontOverhang / (Template(family).length - Template(family).wheelbase));
    if (family == F::Hatchback && dice.Next() < 0.4f) m.doors = 2;
    if (family == F::Pickup && dice.Next() < 0.5f) {
        m.doors = 2;
        // The total length stays the same, so the extra bed is taken from the cab. Added after the
        // stretch, it is 0.35 m on any pickup.
        m.deckLength += 0.35f;  // a short cab leaves a longer bed
    }
    // The four families left out keep their template's trim: body colour for coupes and sports
    // cars, black for off-roaders and pickups.
    if (family != F::Coupe && family != F::SportsCar && family != F::OffRoader && family != F::Pickup)
        m.blackTrim = dice.Next() < 0.5f;
    const int spokeChoices[] = {5, 6, 7, 8, 10};
    // The count given to Pick must match the length of spokeChoices.
    if (family != F::SportsCar) m.spokes = spokeChoices[dice.Pick(5)];
    // Tests the radius after variation and only ever raises the count: a saloon's 0.32 m wheel
    // gets five nuts if its draw enlarged it, while a hatchback's reaches 0.312 m at most and
    // stays at four.
    if (m.wheelRadius > 0.32f) m.nuts = 5;
    // Steps of 7 with a shift of 0 to 2 put neighbouring numbers 5 to 9 places apart in the 16
    // paints, so two cars in a row never share one. Number 3 with a shift of 1 gives 22 % 16 = 6.
    m.paint = kPaints[size_t((number * 7 + dice.Pick(3)) % int(kPaints.size()))];
    float chrome = dice.Range(0.55f, 0.85f);
    // The brightness is drawn before this choice even when the dark rim wins, so the name's draw
    // below comes at the same point either way.
    m.rim = dice.Next() < 0.25f ? Color(0.12f, 0.12f, 0.13f, 1)
                                : Color(chrome, chrome + 0.01f, chrome + 0.03f, 1);
    // Names count from 1 while numbers count from 0: number 9, a coupe, with the trim " Turbo" is
    // "Vireo Turbo 10".
    m.name = std::string(kMakes[size_t(family)]) + kTrims[size_t(dice.Pick(int(kTrims.size())))] + " " +
             std::to_string(number + 1);
    return m;
}

}  // namespace

// The static local is filled once, on the first call, even if several threads make it together.
// The vector is never changed afterwards, so references into it stay valid, and the car at index i
// has number i.
const std::vector<CarModel>& CarModelCatalog::All() {
    static const std::vector<CarModel> models = [] {
        std::vector<CarModel> all;
        for (int i = 0; i < kModelCount; ++i) all.push_back(Make(i));
        return all;
    }();
    return models;
}

// A number out of range gives the nearest end of the list: -3 gives car 0 and 80 gives car 49.
const CarModel& CarModelCatalog::Get(int number) {
    return All()[size_t(std::clamp(number, 0, kModelCount - 1))];
}

// Returns string literals, so the caller neither frees nor copies them; a value outside the enum
// gives "car", never null.
const char* CarModelCatalog::FamilyName(BodyFamily family) {
    switch (family) {
        case F::Hatchback:
            return "hatchback";
        case F::Saloon:
            return "saloon";
        case F::Coupe:
            return "coupe";
        case F::Estate:
            return "estate";
        case F::Pickup:
            return "pickup";
        case F::Van:
            return "van";
        case F::OffRoader:
            return "off-roader";
        case F::SportsCar:
            return "sports car";
    }
    return "car";
}

}  // namespace content
