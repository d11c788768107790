#pragma once

#include <memory>
#include <vector>

#include "core/type_ModifiedData.h"
#include "platform/Component.h"
#include "platform/MathTypes.h"

struct ModifiedData;
struct info_ModifiedData;
namespace engine {
class Camera;
class GameObject;
class LineRenderer;
class Sprite;
class Transform;
}  // namespace engine

// One customisable spot of a car: its variants are the children of changeObject, the fitted one
// shown. In the customisation scene it is also a floating marker, joined to its spot by a line,
// that opens the part's shop when tapped; elsewhere (loadCar) it only fits the saved variant.
class ModifiedObject : public engine::Component {
  public:
    bool loadCar = false;
    type_ModifiedData typeModifiedData = type_ModifiedData::none;
    engine::Transform* changeObject = nullptr;
    ModifiedData* modifiedData = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> modifiedObjectsTexture;
    std::vector<engine::GameObject*> modifiedObjectsMesh;
    std::vector<int> modifiedObjectsPrice;
    engine::GameObject* pivot = nullptr;
    engine::LineRenderer* lineRenderer = nullptr;
    engine::Vector3 startScale{1};
    engine::GameObject* markerButton = nullptr;  // the screen button a tap on the marker lands on

    void Start() override;
    void Update() override;

    // Shows the fitted variant only.
    void Load();
    void OnTap();
    info_ModifiedData& Part();

    // Shows variant `index` of `variants` and hides the others; an index out of range shows none.
    static void ShowOnly(const std::vector<engine::GameObject*>& variants, int index);

  private:
    void LineRendererFollow();
    void CheckVisible();
    void TakePrices();
    void Grow(bool visible);

    engine::Camera* camMain_ = nullptr;
};
