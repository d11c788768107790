/*
 * A lighter scrape stage that borrows mark lookup, movement and flakes from ScrapePhysic's static
 * helpers but aims the scraper by the surface under it. Start loads the marks and places the
 * scraper on the first; each Update moves and aims it, then lets a held finger take the next mark
 * as the new targetPos. A held frame with no marks left asks for the next stage.
 */
#include "mechanics/ScrapePhysicV2.h"

#include "core/SceneSingleton.h"
#include "level/StageManager.h"
#include "mechanics/ScrapePhysic.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

using engine::GameObject;
using engine::Input;
using engine::Vector3;

void ScrapePhysicV2::Start() {
    spheres = ScrapePhysic::MarksBefore(*gameObject());
    targetPos = targetMesh ? targetMesh->position() : Vector3(0);
    if (!spheres.empty()) targetPos = spheres.front()->transform().position();
    if (targetMesh) targetMesh->SetPosition(targetPos);
}

Vector3 ScrapePhysicV2::SurfaceNormal(const Vector3& at, const Vector3& fallback) {
    const int layer = engine::LayerMask::NameToLayer(kSurfaceLayer);
    // An unknown layer name gives a negative index, which must not reach the shift below.
    if (layer < 0) return fallback;
    const int mask = 1 << layer;
    std::vector<engine::Collider*> near = engine::Physics::OverlapSphere(at, kSurfaceSearchRadius, mask);
    if (near.empty()) return fallback;
    // The ray needs a direction, so it aims at the position of the first collider found, which
    // need not be the nearest; a point lying on that position has none and takes the fallback.
    Vector3 toSurface = near.front()->transform().position() - at;
    engine::RaycastHit hit;
    if (engine::Vec3::Magnitude(toSurface) < 1e-5f ||
        !engine::Physics::Raycast(at, engine::Vec3::Normalized(toSurface), hit, engine::Physics::kInfinity,
                                  mask))
        return fallback;
    return hit.normal;
}

void ScrapePhysicV2::Update() {
    if (targetMesh) {
        // The null mark keeps Trail from turning the scraper, since its facing is set from the
        // surface below.
        ScrapePhysic::Trail(*targetMesh, targetPos, nullptr);
        Vector3 aim = SurfaceNormal(targetPos, targetMesh->up()) + normalIter;
        // A normal that normalIter cancels out leaves no direction, so the old facing stays. With
        // normal (0, 1, 0) the default offset aims along (-0.5, 1, 0).
        if (engine::Vec3::Magnitude(aim) > 1e-5f) targetMesh->SetForward(aim);
    }
    const bool overHud = Input::IsPointerOverUI();
    if (Input::GetMouseButton(0) && !overHud) {
        if (!marksLeft()) {
            if (StageManager* stages = SceneSingleton::Require<StageManager>("ScrapePhysicV2::Update")) {
                stages->stageName = ScrapePhysic::kStageName;
                stages->NextStage(false);
            }
            return;
        }
        GameObject* mark = spheres[sphereCount];
        targetPos = mark->transform().position();
        ScrapePhysic::Flakes(parcacikPart, 70);
        GameObject::Destroy(mark);
        spheres[sphereCount] = nullptr;
        ++sphereCount;
    }
    if (Input::GetMouseButtonUp(0) && !overHud) ScrapePhysic::Flakes(parcacikPart, 0);
}
