#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/car/CarModel.h"
#include "core/type_ModifiedData.h"
#include "platform/MathTypes.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

namespace content {

// The seven variants of every customisable part of a built car (CarKit): variant 0 is the car's
// own part, the others are add-ons or replacements of their own shapes and finishes, fitted from
// the car's part sizes so they suit every model.
//
//   Car <n>
//     Variants <type>   (one per part type, in car space)
//       Stock, <variant 1> … <variant 6>
class CarPartVariants {
  public:
    static constexpr int kVariants = 7;
    static constexpr std::array<type_ModifiedData, 8> kTypes = {
        type_ModifiedData::exhaust,    type_ModifiedData::frontBumper, type_ModifiedData::rearBumper,
        type_ModifiedData::sideBumper, type_ModifiedData::hood,        type_ModifiedData::spoiler,
        type_ModifiedData::siren,      type_ModifiedData::wheel};

    struct Spot {
        type_ModifiedData type = type_ModifiedData::none;
        engine::Transform* variants = nullptr;  // children: the variants, in order
        engine::Vector3 anchor{0};              // just outside the part, in car space
        engine::Vector3 outward{0, 0, 1};       // away from the car, in car space
        std::vector<std::string> names;
        std::vector<std::shared_ptr<engine::Sprite>> pictures;  // shop picture per variant
    };

    // Adds every part type's variants under `car`, all hidden but the stock one. Shop pictures
    // only when asked: a car that is only shown needs none.
    static std::vector<Spot> Build(engine::GameObject* car, const CarModel& model, bool pictures = true);
};

}  // namespace content
