/*
 * Looks up the mark's material once in Start, then fades its colour in Update until Cooled reports
 * it finished.
 */
#include "mechanics/CutMark.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/VectorMath.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace {
const engine::Color kWhite{1, 1, 1, 1};
}

void CutMark::Start() {
    auto* renderer = gameObject()->GetComponentInChildren<engine::MeshRenderer>();
    material_ = renderer ? renderer->material() : nullptr;
}

bool CutMark::Cooled() const {
    // A missing material counts as cooled, which protects Update. The comparison is approximate
    // because proportional steps only creep toward white.
    return !material_ || engine::ColorUtil::Approximately(material_->color, kWhite);
}

void CutMark::Update() {
    if (Cooled()) return;
    const float step = std::min(engine::Time::deltaTime(), 1.0f);
    material_->color = material_->color + (kWhite - material_->color) * step;
}
