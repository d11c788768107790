#include "platform/physics/detail/TriangleTree.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace engine::detail {
namespace {

// One thread, started on first use, that builds trees in the order they were asked for.
class TreeBuilder {
  public:
    static TreeBuilder& Instance() {
        static TreeBuilder builder;
        return builder;
    }

    void Add(std::shared_ptr<btCollisionShape> shape, void (*build)(btCollisionShape&)) {
        {
            std::lock_guard lock(mutex_);
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
            jobs_.push_back({std::move(shape), build});
        }
        wake_.notify_one();
    }

    ~TreeBuilder() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

  private:
    struct Job {
        std::shared_ptr<btCollisionShape> shape;
        void (*build)(btCollisionShape&);
    };

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job.build(*job.shape);
            job.shape.reset();  // a shape whose owners went meanwhile goes here, not under the lock
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

// Every triangle mesh shape of the engine is a TriangleTree.
TriangleTree* AsTree(const btCollisionShape* shape) {
    if (!shape || shape->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) return nullptr;
    return const_cast<TriangleTree*>(static_cast<const TriangleTree*>(shape));
}

}  // namespace

TriangleTree::TriangleTree(btStridingMeshInterface* triangles)
    : btBvhTriangleMeshShape(triangles, true, false) {}

void TriangleTree::processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                                       const btVector3& aabbMax) const {
    EnsureBuilt(this);
    btBvhTriangleMeshShape::processAllTriangles(callback, aabbMin, aabbMax);
}

void TriangleTree::Build() {
    std::call_once(built_, [this] { buildOptimizedBvh(); });
}

void TriangleTree::EnsureBuilt(const btCollisionShape* shape) {
    if (TriangleTree* tree = AsTree(shape)) tree->Build();
}

void TriangleTree::BuildSoon(const std::shared_ptr<btCollisionShape>& shape) {
    if (!AsTree(shape.get())) return;
    TreeBuilder::Instance().Add(shape, [](btCollisionShape& s) { AsTree(&s)->Build(); });
}

}  // namespace engine::detail
