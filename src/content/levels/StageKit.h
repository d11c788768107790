#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/MathTypes.h"

namespace engine {
class GameObject;
}

namespace content {

class LevelCar;
class StageFields;
struct CarModel;

// What a stage factory builds with: the level's car, the stage object it fills, and where the
// stand will have turned the car by the time the stage runs. The same factory code runs twice:
// once at start-up, checking, where every field is read and every name is tested but nothing is
// made, and once when the level scene is built. A factory therefore reads all its fields before
// `if (kit.checking()) return;`.
class StageKit {
  public:
    enum class Turn { Half, Reset, Spin };

    // Checking a level of this model.
    explicit StageKit(const CarModel& model);
    // Building a level around this car.
    StageKit(const CarModel& model, LevelCar& car);

    bool checking() const { return car_ == nullptr; }
    const CarModel& model() const { return model_; }
    LevelCar& car() const { return *car_; }

    // The stage object being filled (null while checking).
    engine::GameObject* stage() const { return stage_; }
    void BeginStage(engine::GameObject* stage) {
        stage_ = stage;
        previousCut_ = std::move(cut_);
        cut_.clear();
    }

    // The part a laser stage cuts, so that the scrape right after it knows the seam; empty when
    // the stage before this one cut nothing.
    void SetCut(std::string part) { cut_ = std::move(part); }
    const std::string& previousCut() const { return previousCut_; }

    // Which car a field's plain names mean.
    enum class Names {
        Wreck,     // the wreck's parts
        Restored,  // the restored car's parts
        Either,    // the wreck's, or the restored car's with LevelCar::kNewPrefix
    };
    // The objects named by a field (a name or a list of names), LevelCar::kWholeCar included. Null
    // entries while checking. Fails on a name the car does not have.
    std::vector<engine::GameObject*> Objects(StageFields& fields, const char* key, Names names);
    // One object; the field must be present.
    engine::GameObject* Object(StageFields& fields, const char* key, Names names);

    // The stand's turn as it will be when this stage starts.
    float standYaw() const { return yaw_; }
    bool standSpinning() const { return spinning_; }
    void TurnStand(Turn turn);
    // A direction or point in the car's own frame, as the world sees it then.
    engine::Vector3 CarDirectionToWorld(const engine::Vector3& direction) const;
    engine::Vector3 CarPointToWorld(const engine::Vector3& point) const;
    engine::Quaternion CarRotationToWorld(const engine::Quaternion& rotation) const;
    // The car's frame at build time: the stand not yet turned, the car at rest on it.
    engine::Vector3 WorldPointToCar(const engine::Vector3& point) const;

    // Whether a part is on show when this stage starts, by the catalogue's name for it ("Hood",
    // "new:Hood", "car"): the wreck's parts start on the car, the restored car's wait hidden.
    bool OnShow(const std::string& name) const;
    void SetShown(const std::string& name, bool shown);

    // Runs once every stage is built: for what must not disturb the other stages' measurements.
    void AtEnd(std::function<void()> action) { atEnd_.push_back(std::move(action)); }
    void Finish();

  private:
    const CarModel& model_;
    LevelCar* car_ = nullptr;
    std::set<std::string> names_;
    engine::GameObject* stage_ = nullptr;
    std::map<std::string, bool> shown_;
    bool wreckShown_ = true;
    bool restoredPartsShown_ = false;
    float yaw_ = 0;
    bool spinning_ = false;
    std::vector<std::function<void()>> atEnd_;
    std::string cut_;
    std::string previousCut_;
};

}  // namespace content
