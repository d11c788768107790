#include "platform/physics/detail/ConvexTriangleAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <btBulletCollisionCommon.h>

namespace engine::detail {
namespace {

// Far beyond the rounding of the distance search, so a skipped triangle is one that search
// would also have found out of reach.
constexpr btScalar kSlack = 0.01f;

}  // namespace

struct ConvexTriangleAlgorithm::CreateFunc : btConvexConvexAlgorithm::CreateFunc {
    explicit CreateFunc(const btConvexConvexAlgorithm::CreateFunc& plain)
        : btConvexConvexAlgorithm::CreateFunc(plain.m_pdSolver) {
        m_numPerturbationIterations = plain.m_numPerturbationIterations;
        m_minimumPointsPerturbationThreshold = plain.m_minimumPointsPerturbationThreshold;
    }
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override {
        void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(ConvexTriangleAlgorithm));
        return new (mem)
            ConvexTriangleAlgorithm(ci.m_manifold, ci, a, b, m_pdSolver, m_numPerturbationIterations,
                                    m_minimumPointsPerturbationThreshold);
    }
};

std::unique_ptr<btCollisionAlgorithmCreateFunc> ConvexTriangleAlgorithm::Install(
    btCollisionDispatcher& dispatcher, btCollisionConfiguration& config) {
    auto* plain = config.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, TRIANGLE_SHAPE_PROXYTYPE);
    auto func = std::make_unique<CreateFunc>(*static_cast<btConvexConvexAlgorithm::CreateFunc*>(plain));
    for (int type = 0; type < CONCAVE_SHAPES_START_HERE; ++type)
        if (type != TRIANGLE_SHAPE_PROXYTYPE &&
            config.getCollisionAlgorithmCreateFunc(type, TRIANGLE_SHAPE_PROXYTYPE) == plain)
            dispatcher.registerCollisionCreateFunc(type, TRIANGLE_SHAPE_PROXYTYPE, func.get());
    return func;
}

void ConvexTriangleAlgorithm::processCollision(const btCollisionObjectWrapper* convex,
                                               const btCollisionObjectWrapper* triangle,
                                               const btDispatcherInfo& info, btManifoldResult* result) {
    if (getManifold() && OutOfReach(convex, triangle, *result)) return;
    btConvexConvexAlgorithm::processCollision(convex, triangle, info, result);
}

// The distance search reports a contact only closer than both margins and the manifold's
// breaking distance; its shapes are the cores, each grown by its margin once more. A triangle
// whose corners all lie beyond that reach past one side of the convex shape's own box (margin
// included) is out of reach.
bool ConvexTriangleAlgorithm::OutOfReach(const btCollisionObjectWrapper* convex,
                                         const btCollisionObjectWrapper* triangle,
                                         const btManifoldResult& result) {
    const auto* shape = static_cast<const btConvexShape*>(convex->getCollisionShape());
    const auto* tri = static_cast<const btTriangleShape*>(triangle->getCollisionShape());
    const btScalar reach = 2 * (shape->getMargin() + tri->getMargin()) +
                           getManifold()->getContactBreakingThreshold() +
                           result.m_closestPointDistanceThreshold + kSlack;
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    const btTransform toConvex = convex->getWorldTransform().inverseTimes(triangle->getWorldTransform());
    const btVector3 a = toConvex(tri->m_vertices1[0]), b = toConvex(tri->m_vertices1[1]),
                    c = toConvex(tri->m_vertices1[2]);
    for (int axis = 0; axis < 3; ++axis) {
        if (btMin(a[axis], btMin(b[axis], c[axis])) > hi[axis] + reach) return true;
        if (btMax(a[axis], btMax(b[axis], c[axis])) < lo[axis] - reach) return true;
    }
    return false;
}

}  // namespace engine::detail
