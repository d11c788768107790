/*
 * Carries what one stage leaves for the next while a level is checked or built: the stand's yaw,
 * which parts are on show, and the last cut. Factories change this state in stage order, so each
 * sees the car as the earlier stages leave it. The real stand is not turned meanwhile; the world
 * conversions add the yaw by calculation and need a car, so they work only when building.
 */
#include "content/levels/StageKit.h"

#include "content/car/CarModel.h"
#include "content/levels/LevelCar.h"
#include "content/levels/StageFields.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace content {

// Leaves car_ null, which is what checking() tests; the names come from the model alone.
StageKit::StageKit(const CarModel& model) : model_(model), names_(LevelCar::PartNames(model)) {}

StageKit::StageKit(const CarModel& model, LevelCar& car) : model_(model), car_(&car) {}

std::vector<GameObject*> StageKit::Objects(StageFields& fields, const char* key, Names names) {
    const std::string prefix = LevelCar::kNewPrefix;
    std::vector<GameObject*> objects;
    for (const std::string& name : fields.Names(key)) {
        bool prefixed = name.rfind(prefix, 0) == 0;
        // Only a field that may mean either car needs the prefix. Elsewhere the field itself
        // decides, so a prefix is refused rather than added twice.
        if (prefixed && names != Names::Either)
            fields.Fail(key, "names \"" + name + "\": write the part's name without \"" + prefix + "\" here");
        std::string part = prefixed ? name.substr(prefix.size()) : name;
        if (checking()) {
            if (!names_.count(part))
                fields.Fail(key, "names \"" + part + "\", which car model " + std::to_string(model_.number) +
                                     " does not have");
            // A null per name keeps the count right, so that Object can still test for exactly
            // one.
            objects.push_back(nullptr);
            continue;
        }
        // With Names::Restored a plain "Hood" is looked up as "new:Hood"; with Either it means the
        // wreck's own.
        GameObject* object = car_->Find(prefixed || names == Names::Restored ? prefix + part : part);
        if (!object) fields.Fail(key, "names \"" + part + "\", which this car does not have");
        objects.push_back(object);
    }
    return objects;
}

GameObject* StageKit::Object(StageFields& fields, const char* key, Names names) {
    // Objects returns an empty list for an absent field, which would give the less exact message
    // below.
    if (!fields.Has(key)) fields.Text(key);  // fails, naming the field
    std::vector<GameObject*> objects = Objects(fields, key, names);
    if (objects.size() != 1) fields.Fail(key, "must name one part");
    return objects.front();
}

bool StageKit::OnShow(const std::string& name) const {
    const std::string prefix = LevelCar::kNewPrefix;
    bool restored = name.rfind(prefix, 0) == 0;
    std::string part = restored ? name.substr(prefix.size()) : name;
    // A hidden wreck hides each of its parts, whatever their own entries say; those entries count
    // again once the wreck is shown.
    if (!restored && !wreckShown_) return false;
    if (part == LevelCar::kWholeCar) return restored ? restoredPartsShown_ : wreckShown_;
    auto it = shown_.find(name);
    return it != shown_.end() ? it->second : (restored ? restoredPartsShown_ : true);
}

void StageKit::SetShown(const std::string& name, bool shown) {
    const std::string prefix = LevelCar::kNewPrefix;
    if (name == LevelCar::kWholeCar) {
        wreckShown_ = shown;
        return;
    }
    if (name == prefix + LevelCar::kWholeCar) {
        // The restored car as a whole means all its parts.
        restoredPartsShown_ = shown;
        // Single entries would otherwise override the new whole: after hiding "new:Hood", showing
        // "new:car" must bring the hood back too.
        std::erase_if(shown_, [&](const auto& entry) { return entry.first.rfind(prefix, 0) == 0; });
        return;
    }
    shown_[name] = shown;
}

// Half sets the yaw and does not add to it, so two in a row still give 180. Spin keeps the last
// yaw, and either other turn ends the spinning.
void StageKit::TurnStand(Turn turn) {
    spinning_ = turn == Turn::Spin;
    if (turn == Turn::Half) yaw_ = 180;
    if (turn == Turn::Reset) yaw_ = 0;
}

Vector3 StageKit::CarDirectionToWorld(const Vector3& direction) const {
    return engine::Quat::Euler(0, yaw_, 0) * (car_->mount()->transform().rotation() * direction);
}

Vector3 StageKit::CarPointToWorld(const Vector3& point) const {
    const engine::Transform& stand = car_->stand()->transform();
    Vector3 atRest = car_->mount()->transform().TransformPoint(point);
    // Turns the point about the stand's position, not the world's origin: with the stand at x = 2,
    // a point at x = 3 and a yaw of 180, the offset 1 becomes -1 and the result is x = 1.
    return stand.position() + engine::Quat::Euler(0, yaw_, 0) * (atRest - stand.position());
}

Quaternion StageKit::CarRotationToWorld(const Quaternion& rotation) const {
    return engine::Quat::Euler(0, yaw_, 0) * car_->mount()->transform().rotation() * rotation;
}

Vector3 StageKit::WorldPointToCar(const Vector3& point) const {
    return car_->mount()->transform().InverseTransformPoint(point);
}

void StageKit::Finish() {
    // An action must not call AtEnd, since growing the list would invalidate this loop. Clearing
    // it afterwards makes a second Finish do nothing.
    for (auto& action : atEnd_) action();
    atEnd_.clear();
}

}  // namespace content
