#pragma once

#include <memory>
#include <vector>

#include "platform/MathTypes.h"

namespace engine {
class GameObject;
class Material;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace content {

// The engine bay under a car's hood: the engine with its cable terminals and the battery with
// its numbered sockets, each number in its own colour, a surface the cable heads slide on, the
// battery's smoke and the spark of a plug going in. Built in the frame of `parent` (the car's
// mount) around a point, the bay facing the car's +z.
class EngineBay {
  public:
    static constexpr int kHeadLayer = 12;
    static constexpr int kSurfaceLayer = 14;
    static constexpr float kSocketHeight = 0.12f;
    static constexpr float kScale = 1.5f;  // the bay is modelled small and shown at this size

    struct Parts {
        engine::GameObject* root = nullptr;
        engine::GameObject* engine = nullptr;   // children: the terminals
        engine::GameObject* battery = nullptr;  // children: the sockets
        engine::GameObject* surface = nullptr;  // the heads' sliding plane
        engine::ParticleSystem* smoke = nullptr;
        engine::ParticleSystem* spark = nullptr;
        // Where the heads wait before the shuffle, in the bay's frame.
        std::vector<engine::Vector3> headSpots;
    };

    static Parts Build(engine::Transform* parent, const engine::Vector3& centre, int cables);
    // The colour of cable and socket number n (from 1).
    static engine::Color CableColour(int n);
    static std::shared_ptr<engine::Material> Solid(int n);
    static std::shared_ptr<engine::Material> SeeThrough(int n);
};

}  // namespace content
