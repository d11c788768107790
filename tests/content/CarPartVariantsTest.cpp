/*
 * Checks the exchangeable parts that CarPartVariants adds to a restored car. The first test builds
 * them for a range of models and demands that a type's variants differ both in the scene and in
 * their pictures, and that their pieces stay close to the body. It does so by turning each variant
 * into a text and each picture into a hash, then counting the distinct ones in a set. The second
 * test fits variants through ModifiedObject::ShowOnly and watches whether the car's own part is
 * hidden or shown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/car/CarKit.h"
#include "content/car/CarModelCatalog.h"
#include "content/car/CarPartNames.h"
#include "content/car/CarPartVariants.h"
#include "garage/ModifiedObject.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"

using namespace engine;
using namespace content;

namespace {

// Thousandths as whole numbers, 0.1234 giving 123, so tiny float differences do not make two equal
// variants look different.
long Rounded(float v) {
    return std::lround(v * 1000);
}

// What a player sees of a variant: its shapes, where they sit, how big they are and their finish.
std::string Look(Transform* variant) {
    // Sorted, so the order of the children does not matter, and repeats are kept: four equal
    // pieces give another text than three.
    std::multiset<std::string> parts;
    std::function<void(Transform*)> walk = [&](Transform* t) {
        GameObject* o = t->gameObject();
        auto* filter = o->GetComponent<MeshFilter>();
        auto* renderer = o->GetComponent<MeshRenderer>();
        // Objects without a mesh or renderer add nothing, so a variant with no drawn piece gives
        // an empty text, which the test below looks for.
        if (filter && renderer && filter->mesh) {
            // World position and scale include what the parents contribute. Rotation is not
            // recorded, so variants that differ only in how a piece is turned count as alike.
            Vector3 p = t->position(), s = t->lossyScale();
            Color c = renderer->sharedMaterial->color;
            parts.insert(std::to_string(filter->mesh->positions.size()) + " " + std::to_string(Rounded(p.x)) +
                         "," + std::to_string(Rounded(p.y)) + "," + std::to_string(Rounded(p.z)) + " " +
                         std::to_string(Rounded(s.x)) + "," + std::to_string(Rounded(s.y)) + "," +
                         std::to_string(Rounded(s.z)) + " " + std::to_string(Rounded(c.r)) + "," +
                         std::to_string(Rounded(c.g)) + "," + std::to_string(Rounded(c.b)));
        }
        for (Transform* child : t->children()) walk(child);
    };
    walk(variant);
    std::string look;
    for (const std::string& part : parts) look += part + ";";
    return look;
}

// Hashes the raw texels, four bytes each, so two sprites with separate textures but the same
// picture count as one.
size_t PictureHash(const Sprite& sprite) {
    const Texture& texture = *sprite.texture;
    std::string bytes(reinterpret_cast<const char*>(texture.pixels()),
                      size_t(texture.width() * texture.height() * 4));
    return std::hash<std::string>{}(bytes);
}

// The special cars' models and a few marketplace ones, from the smallest body to the largest.
const std::vector<int> kModels = {0, 5, 7, 11, 27, 35, 41, 43, 46, 49};

TEST(CarPartVariantsTest, EveryPartTypeHasSevenVariantsThatLookDifferent) {
    Harness harness;
    for (int model : kModels) {
        SCOPED_TRACE("model " + std::to_string(model));
        GameObject* car = CarKit::Build(model, CarLook::Restored);
        const CarModel& m = CarModelCatalog::Get(model);
        std::vector<CarPartVariants::Spot> spots = CarPartVariants::Build(car, m);
        ASSERT_EQ(spots.size(), CarPartVariants::kTypes.size());
        for (const CarPartVariants::Spot& spot : spots) {
            SCOPED_TRACE(ModifiedTypeName(int(spot.type)));
            ASSERT_EQ(spot.variants->childCount(), CarPartVariants::kVariants);
            ASSERT_EQ(spot.pictures.size(), size_t(CarPartVariants::kVariants));
            std::set<std::string> looks;
            std::set<size_t> pictures;
            for (int i = 0; i < CarPartVariants::kVariants; ++i) {
                Transform* variant = spot.variants->GetChild(i);
                // Look also walks variants that are switched off, so they can be compared without
                // fitting them one by one.
                EXPECT_EQ(variant->gameObject()->activeSelf(), i == 0)
                    << "only the stock part is fitted at first";
                std::string look = Look(variant);
                // The stock variant may be empty, since the car's own part can stand in for it.
                // The others need something to draw.
                EXPECT_TRUE(i == 0 || !look.empty()) << variant->gameObject()->name << " has nothing to show";
                looks.insert(look);
                ASSERT_NE(spot.pictures[size_t(i)], nullptr);
                pictures.insert(PictureHash(*spot.pictures[size_t(i)]));
                // Every piece sits on or next to the car, not somewhere off in the scene.
                std::function<void(Transform*)> near = [&](Transform* t) {
                    // Measured in the car's own space, so the limits hold wherever the car stands.
                    // A car 1.8 wide allows x up to 0.9 + 0.6 = 1.5 to either side.
                    Vector3 p = car->transform().InverseTransformPoint(t->position());
                    EXPECT_LT(std::abs(p.x), m.width * 0.5f + 0.6f) << t->gameObject()->name;
                    EXPECT_LT(std::abs(p.z), m.length * 0.5f + 0.6f) << t->gameObject()->name;
                    EXPECT_GT(p.y, -0.1f);
                    EXPECT_LT(p.y, m.roofHeight + 1.2f);
                    for (Transform* child : t->children()) near(child);
                };
                // Starts at the pieces, so the position of the variant's own holder object is not
                // checked.
                for (Transform* piece : variant->children()) near(piece);
            }
            // A set drops repeats, so the full count is reached only if no two variants are alike.
            EXPECT_EQ(looks.size(), size_t(CarPartVariants::kVariants));
            EXPECT_EQ(pictures.size(), size_t(CarPartVariants::kVariants));
        }
        // The car goes before the next model is built, so the cars do not pile up in one scene.
        GameObject::Destroy(car);
        harness.Step();
    }
}

// Wheels, spoilers and exhausts of their own take the place of the car's: fitting one hides the
// car's part, fitting the stock one brings it back.
TEST(CarPartVariantsTest, AReplacingVariantHidesTheCarsOwnPartWhileFitted) {
    Harness harness;
    GameObject* car = CarKit::Build(41, CarLook::Restored);
    std::vector<CarPartVariants::Spot> spots = CarPartVariants::Build(car, CarModelCatalog::Get(41));
    struct Case {
        type_ModifiedData type;
        std::string stock;
    };
    // A slash means a part inside a part: the rim is looked up under the front left wheel, the
    // other two directly under the car.
    const std::vector<Case> cases = {
        {type_ModifiedData::wheel, std::string(CarPartNames::kWheelFL) + "/" + CarPartNames::kRim},
        {type_ModifiedData::spoiler, CarPartNames::kSpoiler},
        {type_ModifiedData::exhaust, CarPartNames::kExhaust},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ModifiedTypeName(int(c.type)));
        const CarPartVariants::Spot* spot = nullptr;
        for (const auto& s : spots)
            if (s.type == c.type) spot = &s;
        ASSERT_NE(spot, nullptr);
        std::vector<GameObject*> variants;
        for (Transform* child : spot->variants->children()) variants.push_back(child->gameObject());
        GameObject* stock = nullptr;
        Transform* at = &car->transform();
        size_t slash = c.stock.find('/');
        if (slash != std::string::npos) at = at->Find(c.stock.substr(0, slash));
        stock = at->Find(slash == std::string::npos ? c.stock : c.stock.substr(slash + 1))->gameObject();
        ModifiedObject::ShowOnly(variants, 3);
        EXPECT_FALSE(stock->activeSelf());
        // Going from 3 straight to 5 switches one replacement off and another on, and the stock
        // part must stay hidden through that change as well.
        ModifiedObject::ShowOnly(variants, 5);
        EXPECT_FALSE(stock->activeSelf());
        ModifiedObject::ShowOnly(variants, 0);
        EXPECT_TRUE(stock->activeSelf());
    }
}

}  // namespace
