#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/MathTypes.h"
#include "platform/physics/detail/PoseTracker.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

// The Bullet side of one collider. Every live collider has a query object (what ray and sphere
// casts see); a static solid collider also has an object in the simulation, while one that
// belongs to a body is a child of that body's compound shape instead.
struct ColliderState {
    std::shared_ptr<btCollisionShape> shape;
    std::shared_ptr<btCollisionShape> dynamicShape;  // convex stand-in, only for concave shapes
    bool dynamicShapeBuilt = false;                  // made when a moving body first needs it
    btCollisionObject queryObject;
    btCollisionObject staticObject;
    bool inQueryWorld = false;
    bool queryStale = false;  // waits in the world's list for its query object to follow its pose
    bool inSimulation = false;

    Rigidbody* body = nullptr;
    bool registered = false;
    bool shapeDirty = true;
    bool trigger = false;  // as last seen

    PoseTracker tracker;
    Vector3 position{0};  // object's world pose
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};                                         // lossy scale the shape was built for
    btTransform shapeTransform = btTransform::getIdentity();  // world pose of the shape
    bool finite = true;
    uint64_t poseVersion = 0;
};

// The Bullet side of one rigid body. The body's origin sits at the centre of its colliders; the
// compound's children are offset back to the object's frame.
struct BodyState {
    BodyState();
    std::unique_ptr<btSphereShape> placeholder;
    std::unique_ptr<btCompoundShape> compound;
    btDefaultMotionState motion;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> colliders;
    std::vector<uint64_t> colliderVersions;
    btTransform comOffset = btTransform::getIdentity();
    bool customCenter = false;  // the game placed the centre of mass (object frame)
    btVector3 center{0, 0, 0};

    bool registered = false;
    bool inWorld = false;
    bool compoundDirty = true;
    // Settings as last applied to Bullet.
    bool kinematic = false;
    float mass = -1, drag = -1, angularDrag = -1;
    bool gravity = true, freezeRotation = false;
    bool settingsApplied = false;

    // Pose last written to (or read from) the object, to tell game code moving it from the body.
    Vector3 lastPosition{0};
    Quaternion lastRotation{1, 0, 0, 0};
    bool poseKnown = false;

    float stillSeconds = 0;  // how long the awake body has all but stood still
};

}  // namespace engine::detail
