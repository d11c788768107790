#pragma once

#include <memory>

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

class btCollisionConfiguration;
class btCollisionDispatcher;

namespace engine::detail {

// Bullet's convex-against-triangle test, skipped for a triangle that lies clearly beyond the
// reach of any contact in the convex shape's own frame. A mesh hands every triangle in the
// world-aligned box of a tilted body part over to the test; most lie well outside the part's
// own box, and the full distance search for each is what a part resting on a mesh costs.
class ConvexTriangleAlgorithm : public btConvexConvexAlgorithm {
  public:
    using btConvexConvexAlgorithm::btConvexConvexAlgorithm;

    void processCollision(const btCollisionObjectWrapper* convex, const btCollisionObjectWrapper* triangle,
                          const btDispatcherInfo& info, btManifoldResult* result) override;

    // Makes the dispatcher use this test wherever it would use the plain convex one against a
    // triangle. The returned object must outlive the dispatcher's use.
    static std::unique_ptr<btCollisionAlgorithmCreateFunc> Install(btCollisionDispatcher& dispatcher,
                                                                   btCollisionConfiguration& config);

  private:
    struct CreateFunc;
    bool OutOfReach(const btCollisionObjectWrapper* convex, const btCollisionObjectWrapper* triangle,
                    const btManifoldResult& result);
};

}  // namespace engine::detail
