/*
 * Reads a part's cutting line in the car's frame and hands it on as world points, a unit normal
 * and a camera offset.
 */
#include "content/levels/StandSeam.h"

#include "content/car/CarCutLines.h"
#include "content/levels/StageFields.h"
#include "content/levels/StageKit.h"
#include "platform/VectorMath.h"

using engine::Vector3;

namespace content {
namespace {
const Vector3 kRaised{0, 0.35f, 0.45f};  // added to the seam's normal for the default view
constexpr float kViewDistance = 0.75f;
}  // namespace

StandSeam StandSeam::Read(StageKit& kit, StageFields& fields, const char* key, const std::string& part) {
    std::optional<CutLine> line = CarCutLines::For(kit.model(), part);
    if (!line) {
        std::string parts;
        for (const std::string& name : CarCutLines::Parts(kit.model()))
            parts += (parts.empty() ? "" : ", ") + name;
        // Fail must not return here, since `line` is dereferenced right after.
        fields.Fail("part", "names \"" + part + "\", which has no cutting line (lines on: " + parts + ")");
    }
    // Added in the car's frame, before the turn to world: a normal of (0, 1, 0) gives (0, 0.75, 0)
    // + (0, 0.35, 0.45) = (0, 1.1, 0.45).
    Vector3 follow = fields.Has(key) ? fields.Vector(key) : line->normal * kViewDistance + kRaised;
    StandSeam seam;
    // A checking pass gets a seam without points, after the part and the field have both been
    // read.
    if (kit.checking()) return seam;
    for (const Vector3& point : line->points) seam.points.push_back(kit.CarPointToWorld(point));
    seam.normal = engine::Vec3::Normalized(kit.CarDirectionToWorld(line->normal));
    seam.follow = kit.CarDirectionToWorld(follow);
    return seam;
}

engine::Quaternion StandSeam::Facing(const Vector3& from, const Vector3& to) {
    return engine::Quat::LookRotation(to - from);
}

}  // namespace content
