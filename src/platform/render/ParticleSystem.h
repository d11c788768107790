#pragma once

#include <memory>
#include <random>
#include <vector>

#include "platform/Component.h"
#include "platform/MathTypes.h"

namespace engine {

class Material;

// A colour picked between two ends for each new particle.
struct MinMaxGradient {
    Color colorMin{1};
    Color colorMax{1};
    MinMaxGradient() = default;
    MinMaxGradient(const Color& c) : colorMin(c), colorMax(c) {}
    MinMaxGradient(const Color& lo, const Color& hi) : colorMin(lo), colorMax(hi) {}
    Color color() const { return colorMax; }
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShapeType { Cone, Sphere };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

// Emits camera-facing particles at an emission rate. Simulation runs on scaled time headless too,
// so particle counts and states are the same with or without a window; it draws its own random
// numbers and never disturbs the game's seeded stream.
class ParticleSystem : public Component {
  public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        bool playOnAwake = true;
        float startLifetimeMin = 1, startLifetimeMax = 1;
        float startSpeedMin = 2, startSpeedMax = 2;
        float startSizeMin = 0.1f, startSizeMax = 0.1f;
        MinMaxGradient startColor;
        float gravityModifier = 0;
        float simulationSpeed = 1;
        int maxParticles = 1000;
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    } main;
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;  // particles per second
    } emission;
    struct ShapeModule {
        bool enabled = true;
        ParticleShapeType shapeType = ParticleShapeType::Cone;
        float angle = 25;  // cone half angle, degrees, around the local forward
        float radius = 0.05f;
    } shape;
    struct FadeModule {
        bool enabled = true;
        float endAlpha = 0;      // alpha multiplier at the end of a particle's life
        float endSizeScale = 1;  // size multiplier at the end of a particle's life
    } overLifetime;
    // Null: a soft round dot, alpha blended.
    std::shared_ptr<Material> material;
    bool additive = false;

    struct Particle {
        Vector3 position{0};  // in the simulation space
        Vector3 velocity{0};
        Color color{1};
        float size = 0.1f;
        float age = 0;
        float lifetime = 1;
    };

    void Play();
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause() { paused_ = true; }
    void Clear() { particles_.clear(); }
    void Emit(int count);
    // Advances by dt seconds of simulation.
    void Simulate(float dt);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && !paused_ && !emissionFinished_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    bool isPaused() const { return paused_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // Where a particle is in the world.
    Vector3 WorldPosition(const Particle& p) const;
    Color CurrentColor(const Particle& p) const;
    float CurrentSize(const Particle& p) const;

    void Awake() override;
    void OnEnable() override;  // playOnAwake starts again each time the object is shown
    void Update() override;

  private:
    float Range(float lo, float hi);
    Vector3 ConeDirection();
    void SpawnOne();

    std::vector<Particle> particles_;
    std::minstd_rand rng_{0x5CA7u};
    float time_ = 0;
    float emitDebt_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool emissionFinished_ = false;
};

}  // namespace engine
