/*
 * Sets up the step that cuts a wreck part along its seam. Build reads the seam, makes the validity
 * checks and marks the part as cut, then, unless only checking, turns the seam's points into child
 * objects and hands them with the torches to LaserPhysic. The camera's follow distance goes to a
 * LaserFollow on the same stage object.
 */
#include "content/levels/LaserStage.h"

#include <string>

#include "content/levels/LaserCutter.h"
#include "content/levels/StageFields.h"
#include "content/levels/StageKit.h"
#include "content/levels/StandSeam.h"
#include "mechanics/LaserFollow.h"
#include "mechanics/LaserPhysic.h"
#include "mechanics/LaserTrack.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"

using engine::GameObject;

namespace content {

void LaserStage::Build(StageKit& kit, StageFields& fields) {
    const std::string part = fields.Text("part");
    kit.Object(fields, "part", StageKit::Names::Wreck);
    StandSeam seam = StandSeam::Read(kit, fields, "follow", part);
    if (!kit.OnShow(part)) fields.Fail("part", "names \"" + part + "\", which is not on the car by then");
    if (kit.standSpinning()) fields.Fail("nobody can cut a seam while the stand spins");
    // Recorded before the checking return, so both kinds of pass leave the kit with the same
    // knowledge of the cut.
    kit.SetCut(part);
    if (kit.checking()) return;

    GameObject* stage = kit.stage();
    GameObject* line = GameObject::Create("Cutting Line", &stage->transform());
    // The children are created in seam order, since their order under the line is the path.
    for (size_t i = 0; i < seam.points.size(); ++i)
        GameObject::Create("Point " + std::to_string(i + 1), &line->transform())
            ->transform()
            .SetPosition(seam.points[i]);
    // The torch starts on the first point facing the second, so the seam needs at least two
    // points.
    LaserCutter::Parts cutter = LaserCutter::Build(
        &stage->transform(), seam.points[0], StandSeam::Facing(seam.points[0], seam.points[1]), seam.normal);
    auto* laser = stage->AddComponent<LaserPhysic>();
    laser->pointsTransform = &line->transform();
    laser->pref_LaserArea = cutter.guideStrip;
    laser->pref_LaserSphere = cutter.cutMark;
    laser->laserAreaMat = cutter.guideMaterial;
    laser->laserLevelDatas = cutter.levels;
    stage->AddComponent<LaserFollow>()->FollowDistance = seam.follow;
    // Added only if the camera lacks one, so several laser stages share a single tracker; it
    // starts disabled.
    if (engine::Camera* camera = engine::Camera::main(); camera && !camera->GetComponent<LaserTrack>())
        camera->gameObject()->AddComponent<LaserTrack>()->SetEnabled(false);
}

}  // namespace content
