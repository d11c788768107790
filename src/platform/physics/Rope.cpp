/*
 * Simulates a rope as a Bullet soft body that is stepped by hand, outside any Bullet world. Build
 * lays out the nodes once both end transforms are set, and LateUpdate tries it again until then.
 * Each Step pins the ends, runs the solver in substeps and hands the node positions to points_ and
 * the LineRenderer.
 */
#include "platform/physics/Rope.h"

#include <BulletSoftBody/btSoftBody.h>
#include <BulletSoftBody/btSoftBodyHelpers.h>

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"

namespace engine {
namespace {

btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}

Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

}  // namespace

Rope::Rope() = default;

Rope::~Rope() {
    // The soft body points to world_, so it has to go first; members are destroyed only after this
    // body has run.
    delete body_;
}

void Rope::Start() {
    Build();
}

void Rope::OnDestroy() {
    delete body_;
    // Cleared so that the destructor does not delete the body a second time.
    body_ = nullptr;
}

// The rope is laid out longer than the gap, along a dip below it, so that it hangs from the start.
void Rope::Build() {
    if (!start || !end || body_) return;
    world_ = std::make_unique<btSoftBodyWorldInfo>();
    world_->m_gravity = ToBullet(Physics::gravity());
    world_->air_density = 0;
    const int res = std::max(segments - 1, 1);
    Vector3 a = start->position(), b = end->position();
    // CreateRope adds both end nodes to res: 14 segments give res 13, hence 15 nodes and 14 links.
    body_ = btSoftBodyHelpers::CreateRope(*world_, ToBullet(a), ToBullet(b), res, 1 | 2);
    const float gap = glm::length(b - a);
    // Depth at which two straight legs to the middle would have the wanted length. A level gap of
    // 2 with slack 1.15 dips about 0.57; slack of 1 or less gives no dip.
    const float sag = gap * std::sqrt(std::max(slack * slack - 1, 0.0f)) * 0.5f;
    const int last = body_->m_nodes.size() - 1;
    for (int i = 1; i < last; ++i) {
        float t = float(i) / float(last);
        Vector3 p = a + (b - a) * t + Vector3(0, -sag * 4 * t * (1 - t), 0);
        // m_q is the previous position; setting both keeps the move from being read as speed.
        body_->m_nodes[i].m_x = body_->m_nodes[i].m_q = ToBullet(p);
    }
    body_->updateConstants();  // rest lengths as laid out: the rope keeps its length, not the gap
    body_->m_materials[0]->m_kLST = 1;
    body_->m_cfg.piterations = 8;
    body_->m_cfg.kDP = 0.02f;
    body_->setTotalMass(mass);
    // Zero mass makes the ends immovable for the solver, so links pull only on the nodes between
    // them.
    body_->setMass(0, 0);
    body_->setMass(last, 0);
    ReadPoints();
}

void Rope::PinEnds() {
    const int last = body_->m_nodes.size() - 1;
    btSoftBody::Node& head = body_->m_nodes[0];
    btSoftBody::Node& tail = body_->m_nodes[last];
    head.m_x = head.m_q = ToBullet(start->position());
    tail.m_x = tail.m_q = ToBullet(end->position());
    head.m_v = tail.m_v = btVector3(0, 0, 0);
}

// Points that fell through the floor rest on it and lose their downward speed.
void Rope::KeepAboveFloor() {
    if (!hasFloor) return;
    for (int i = 0; i < body_->m_nodes.size(); ++i) {
        btSoftBody::Node& node = body_->m_nodes[i];
        if (node.m_x.y() >= floorHeight) continue;
        node.m_x.setY(floorHeight);
        // The solver has already derived the velocity from the move, so correcting the position
        // alone would leave the fall in it.
        if (node.m_v.y() < 0) node.m_v.setY(0);
    }
}

void Rope::Step(float deltaTime) {
    if (!body_ || deltaTime <= 0) return;
    PinEnds();
    const float h = deltaTime / float(std::max(substeps, 1));
    for (int i = 0; i < std::max(substeps, 1); ++i) {
        body_->predictMotion(h);
        body_->solveConstraints();
        body_->integrateMotion();
        KeepAboveFloor();
        // Comes after the floor check, so an end whose transform is below the floor still stays on
        // its transform.
        PinEnds();
    }
    ReadPoints();
}

void Rope::LateUpdate() {
    if (!body_) Build();
    Step(Time::deltaTime());
}

void Rope::ReadPoints() {
    points_.resize(body_->m_nodes.size());
    for (int i = 0; i < body_->m_nodes.size(); ++i) points_[i] = FromBullet(body_->m_nodes[i].m_x);
    if (auto* line = gameObject()->GetComponent<LineRenderer>()) {
        line->useWorldSpace = true;
        line->SetPositions(points_);
    }
}

}  // namespace engine
