/*
 * Turns a level's list of stages into scene objects, or only tests the list when the kit is
 * checking. For each stage the kit is moved on, the camera pose worked out, the factory run and
 * the fields checked for leftovers; building then adds the tutorial and the camera point. The kit
 * and the set of taught mechanics carry over from stage to stage, so the order of stages matters.
 * Faults surface as exceptions from the field reader.
 */
#include "content/levels/StageSequence.h"

#include <optional>
#include <set>
#include <string>

#include "content/levels/CameraFraming.h"
#include "content/levels/LevelCar.h"
#include "content/levels/LevelEntry.h"
#include "content/levels/StageFactories.h"
#include "content/levels/StageFields.h"
#include "content/levels/StageKit.h"
#include "content/levels/StageTutorial.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

using engine::GameObject;
using engine::Vector3;

namespace content {
namespace {

constexpr float kDefaultFill = 0.7f;

std::vector<Vector3> Corners(const StageKit& kit, const std::vector<GameObject*>& objects) {
    std::vector<Vector3> points;
    for (GameObject* object : objects) {
        engine::Bounds b = LevelCar::ShownBounds(*object);
        // The three bits of the counter choose the sides: corner 5 is 101 in binary, so x and z
        // are positive and y negative.
        for (int corner = 0; corner < 8; ++corner) {
            Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                         (corner & 4) ? 1.0f : -1.0f);
            // The bounds are measured with the stand unturned, so each corner goes into the car's
            // frame and back out with the planned yaw.
            points.push_back(kit.CarPointToWorld(kit.WorldPointToCar(b.center + b.extents * sign)));
        }
    }
    return points;
}

// The pose of the stage's "camera" field: the named parts framed as the stand will have turned
// them; nothing when the stage keeps the camera where it is.
std::optional<CameraPose> StageCamera(StageKit& kit, StageFields& fields, const nlohmann::json& stage,
                                      const std::string& where) {
    // Marked by hand, because the object is taken from the JSON directly and read by a reader of
    // its own, which checks its own leftovers.
    fields.Accept("camera");
    if (!fields.Has("camera")) return std::nullopt;
    const nlohmann::json& camera = stage.at("camera");
    if (!camera.is_object()) fields.Fail("camera", "must be an object with \"frame\" and \"from\"");
    StageFields c(camera, where + ", camera");
    // Text fails here with "missing field"; Objects would accept the absence and leave nothing to
    // frame.
    if (!c.Has("frame")) c.Text("frame");
    std::vector<GameObject*> frame = kit.Objects(c, "frame", StageKit::Names::Either);
    Vector3 from = c.Vector("from");
    float fill = c.Number("fill", kDefaultFill);
    c.CheckAllRead();
    if (fill <= 0 || fill > 1) c.Fail("fill", "must lie above 0 and at most 1");
    // A spinning stand has no single yaw to work out a pose for.
    if (kit.standSpinning()) c.Fail("cannot frame parts while the stand spins");
    // Comes after every test, so that checking finds the same faults as building; from here on
    // real objects are needed.
    if (kit.checking()) return std::nullopt;
    return CameraFraming::Frame(Corners(kit, frame), kit.CarDirectionToWorld(from), fill);
}

}  // namespace

// The three lists in the result grow together, one entry per stage, so an index means the same
// stage in each. They stay empty when checking.
StageSequence::Result StageSequence::Run(StageKit& kit, const LevelEntry& level, engine::Transform* root,
                                         const std::string& where) {
    Result result;
    std::set<std::string> taught;
    for (size_t i = 0; i < level.stages.size(); ++i) {
        const StageEntry& entry = level.stages[i];
        std::string stageWhere = where + ", stage " + std::to_string(i + 1) + " (" + entry.mechanic + ")";
        StageFields fields(entry.fields, stageWhere);
        for (const char* common : {"mechanic", "bar", "icon"}) fields.Accept(common);
        GameObject* stage = nullptr;
        if (!kit.checking()) {
            stage = GameObject::Create("Stage " + std::to_string(i + 1) + " " + entry.mechanic, root);
            stage->SetActive(false);  // each waits for its turn
        }
        // Called with null when checking too, as it also hands the last stage's cut on to this
        // one.
        kit.BeginStage(stage);
        // Before the factory, which may change the kit's stand: the pose belongs to the moment the
        // stage starts.
        std::optional<CameraPose> pose = StageCamera(kit, fields, entry.fields, stageWhere);
        // The result is called untested, so the level's mechanics must all be in the table by now.
        StageFactories::Find(entry.mechanic)(kit, fields);
        fields.CheckAllRead();
        if (kit.checking()) continue;
        // Follows the factory because it looks for a PaintV2 on the finished stage.
        StageTutorial::AddIfFirst(*stage, entry.mechanic, taught);

        engine::Transform* camPos = nullptr;
        if (pose) {
            camPos = &GameObject::Create("CamPos", &stage->transform())->transform();
            camPos->SetPositionAndRotation(pose->position, pose->rotation);
        }
        result.stages.push_back(stage);
        result.camPos.push_back(camPos);
        result.bar.push_back(entry.bar);
    }
    // Deferred actions wait until the last stage has been measured and built.
    kit.Finish();
    return result;
}

}  // namespace content
