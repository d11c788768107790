/*
 * Keeps one variant of a car part visible and runs the floating marker for that spot. Start
 * gathers the variants, leaves a pivot at the original position, moves the marker off it and fits
 * the saved choice. After that, Update turns the marker with the camera, redraws its line and
 * casts a ray from the pivot to decide whether it grows or shrinks. A tap hands the variants,
 * prices and part record to ModifiedManager.
 */
#include "garage/ModifiedObject.h"

#include <algorithm>

#include "core/ModifiedData.h"
#include "garage/ModifiedManager.h"
#include "garage/ModifiedPriceData.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"

namespace {
constexpr float kLineWidth = 0.05f;
}

void ModifiedObject::ShowOnly(const std::vector<engine::GameObject*>& variants, int index) {
    for (size_t i = 0; i < variants.size(); ++i)
        if (variants[i]) variants[i]->SetActive(static_cast<int>(i) == index);
}

// Without a record this returns one static object shared by all such spots and blanked on each
// such call, so nothing written through the reference lasts.
info_ModifiedData& ModifiedObject::Part() {
    static info_ModifiedData none;
    if (!modifiedData) return none = info_ModifiedData{};
    return modifiedData->GetModifiedData(static_cast<int>(typeModifiedData));
}

void ModifiedObject::Start() {
    camMain_ = engine::Camera::main();
    if (!lineRenderer) lineRenderer = gameObject()->GetComponentInChildren<engine::LineRenderer>();
    modifiedObjectsMesh.clear();
    if (changeObject)
        for (int i = 0; i < changeObject->childCount(); ++i)
            modifiedObjectsMesh.push_back(changeObject->GetChild(i)->gameObject());
    // Created after the children are collected, because under changeObject it would otherwise
    // count as a variant and be hidden. It takes the spot's position before the marker moves away.
    pivot = engine::GameObject::Create("pivot", changeObject);
    pivot->transform().SetPosition(transform().position());
    startScale = transform().localScale();
    transform().SetPosition(transform().position() + transform().forward() * 0.5f + transform().up() * 0.5f);
    // The record must be filled before Load reads currentSelectID from it.
    if (modifiedData) ModifiedManager::Load(*modifiedData);
    Load();
    if (loadCar) {
        gameObject()->SetActive(false);
        if (markerButton) markerButton->SetActive(false);
        return;
    }
    TakePrices();
}

// Each early return leaves the prices already held in place.
void ModifiedObject::TakePrices() {
    ModifiedManager* manager = ModifiedManager::instance;
    if (!manager || !manager->modifiedPriceData) return;
    const auto& lists = manager->modifiedPriceData->carModifiedPriceDatas;
    int list = manager->currentPriceDataID;
    if (list < 0 || list >= static_cast<int>(lists.size())) return;
    if (const Price* price = lists[size_t(list)].Find(typeModifiedData)) modifiedObjectsPrice = price->value;
}

void ModifiedObject::Load() {
    ShowOnly(modifiedObjectsMesh, Part().currentSelectID);
}

void ModifiedObject::Update() {
    if (loadCar) return;
    if (!camMain_) camMain_ = engine::Camera::main();
    if (!camMain_) return;
    transform().SetRotation(camMain_->transform().rotation());
    LineRendererFollow();
    CheckVisible();
}

void ModifiedObject::LineRendererFollow() {
    if (!lineRenderer || !pivot) return;
    lineRenderer->SetPositionCount(2);
    lineRenderer->SetPosition(0, pivot->transform().position());
    lineRenderer->SetPosition(1, transform().position());
}

// A line from the spot to the camera: the marker shows only while nothing but the camera is in
// the way and no shop is open.
void ModifiedObject::CheckVisible() {
    if (!pivot) return;
    engine::Vector3 from = pivot->transform().position();
    engine::Vector3 to = camMain_->transform().position() - from;
    float distance = glm::length(to);
    if (distance < 1e-4f) return;
    engine::RaycastHit hit;
    // The extra 0.5 lets the ray reach into the camera's collider: with the camera 3 units away it
    // is 3.5 long. When nothing is hit, the marker keeps its present size.
    if (!engine::Physics::Raycast(from, to / distance, hit, distance + 0.5f)) return;
    ModifiedManager* manager = ModifiedManager::instance;
    bool shopClosed = manager && manager->GetBuyButtonIsActive();
    bool camera = hit.collider && hit.collider->gameObject() == camMain_->gameObject();
    Grow(camera && shopClosed);
}

// Closes a share of the gap per frame: at dt 0.02 the scale covers 0.12 of it and the line width
// 0.24. The cap at 1 makes a long frame land on the goal instead of overshooting.
void ModifiedObject::Grow(bool visible) {
    float dt = engine::Time::deltaTime();
    engine::Vector3 scale = transform().localScale();
    engine::Vector3 goal = visible ? startScale : engine::Vector3(0);
    transform().SetLocalScale(scale + (goal - scale) * std::min(1.0f, 6 * dt));
    if (lineRenderer) {
        float width = visible ? kLineWidth : 0;
        lineRenderer->startWidth += (width - lineRenderer->startWidth) * std::min(1.0f, 12 * dt);
        lineRenderer->endWidth = lineRenderer->startWidth * 0.2f;
    }
    // With a start scale of 2 the button switches on above 1; a zero start scale counts as fully
    // shrunk and avoids the division.
    float share = startScale.x > 0 ? transform().localScale().x / startScale.x : 0;
    if (markerButton) markerButton->SetActive(share > 0.5f);
}

void ModifiedObject::OnTap() {
    ModifiedManager* manager = ModifiedManager::instance;
    if (!manager || !manager->GetBuyButtonIsActive()) return;
    manager->OpenShopPanel(modifiedObjectsMesh, modifiedObjectsTexture, modifiedObjectsPrice, Part(), this);
    if (pivot) {
        engine::Vector3 at = pivot->transform().position();
        manager->FocusCamera(at.x, at.y, at.z, ModifiedManager::kSpotFov);
    }
}
