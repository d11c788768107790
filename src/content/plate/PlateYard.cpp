/*
 * Sets out the yard from primitives and SceneryProps pieces under one PlateYard object. The yellow
 * frame is laid around the given spot, while the rest stands at fixed coordinates, so moving the
 * spot does not move the lane or the hall. The position is read once, so the spot must be in place
 * before Build.
 */
#include "content/plate/PlateYard.h"

#include "content/purchase/SceneryProps.h"
#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

using engine::Color;
using engine::PrimitiveType;
using P = content::SceneryProps;

namespace content {

void PlateYard::Build(engine::Transform* spot) {
    engine::GameObject* yard = engine::GameObject::Create("PlateYard");
    engine::Transform* y = &yard->transform();
    P::Solid(PrimitiveType::Plane, "Ground", y, {0, 0, 0}, {12, 1, 12}, {0.36f, 0.37f, 0.36f, 1}, {0, 0, 0},
             0.1f);
    P::Solid(PrimitiveType::Cube, "Lane", y, {-12, 0.005f, 0}, {40, 0.01f, 3.4f}, {0.22f, 0.23f, 0.25f, 1});
    // The spot: a yellow frame around the car's place.
    const Color yellow{0.98f, 0.8f, 0.12f, 1};
    const engine::Vector3 at = spot->position();
    for (float z : {-1.35f, 1.35f})
        P::Solid(PrimitiveType::Cube, "SpotLine", y, at + engine::Vector3(0, 0.012f, z),
                 {5.2f, 0.012f, 0.14f}, yellow);
    // These bars are 2.84 long to close the corners: the others lie at 1.35 and are 0.14 wide, so
    // their outer edges are 1.42 from the middle.
    for (float x : {-2.6f, 2.6f})
        P::Solid(PrimitiveType::Cube, "SpotLine", y, at + engine::Vector3(x, 0.012f, 0),
                 {0.14f, 0.012f, 2.84f}, yellow);

    // The inspection hall behind the spot, with a lit sign and a roller door.
    P::Solid(PrimitiveType::Cube, "Hall", y, {2, 3.2f, 9}, {16, 6.4f, 4}, {0.62f, 0.66f, 0.72f, 1});
    // The hall's front is at 9 - 2 = 7; the door reaches 6.95, just proud of it.
    P::Solid(PrimitiveType::Cube, "RollerDoor", y, {1, 2, 6.98f}, {6, 4, 0.06f}, {0.46f, 0.5f, 0.56f, 1});
    engine::GameObject* sign =
        P::Solid(PrimitiveType::Cube, "Sign", y, {1, 5.2f, 6.9f}, {5, 0.9f, 0.1f}, {0.2f, 0.55f, 0.95f, 1});
    sign->GetComponent<engine::MeshRenderer>()->sharedMaterial->emission = {0.1f, 0.35f, 0.7f, 1};
    P::Building(y, {-16, 0, 12}, {10, 8, 6}, {0.55f, 0.42f, 0.34f, 1});
    P::Container(y, {12, 0, 6}, 80, {0.75f, 0.2f, 0.16f, 1});
    P::Container(y, {12.5f, 2.6f, 6.5f}, 95, {0.16f, 0.4f, 0.7f, 1});
    P::Crane(y, {-8, 0, 14}, 30);
    // The same dice goes through the stacks and then the blocks.
    P::Dice dice(19);
    for (float x : {-4.2f, 2.6f, 7.5f}) P::TyreStack(y, {x, 0, 4.5f}, dice);
    for (float x : {-12.0f, 9.5f}) P::ScrapBlock(y, {x, 0, 5.5f}, dice);
    for (float x : {-20.0f, -14.0f, 16.0f, 22.0f}) P::FencePanel(y, {x, 0, 16}, 6, {0.5f, 0.52f, 0.5f, 1});
    P::StreetLamp(y, {-4.5f, 0, 3.2f});
    P::StreetLamp(y, {5.5f, 0, 3.2f});
}

}  // namespace content
