/*
 * Moves and ages particles each frame, then emits new ones at a steady rate. Update scales the
 * frame time and hands it to Simulate, which integrates, removes expired particles and only then
 * spawns through Emit and SpawnOne. Stop ends emission while particles already alive play out,
 * unless it is told to clear them; Pause freezes both.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"

namespace engine {
namespace {
constexpr float kGravity = -9.81f;
}

void ParticleSystem::Awake() {
    // The seed depends on creationId alone, so the same id gives the same random sequence again.
    rng_.seed(static_cast<unsigned>(0x5CA7u + creationId()));
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Only a stopped system starts its clock afresh; a paused one resumes with its time and its
    // owed fraction of a particle.
    if (!playing_) {
        time_ = 0;
        emitDebt_ = 0;
    }
    playing_ = true;
    paused_ = false;
    emissionFinished_ = false;
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    playing_ = false;
    paused_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
}

float ParticleSystem::Range(float lo, float hi) {
    // Equal or reversed bounds yield lo without drawing a number, which also meets the
    // distribution's demand that lo not exceed hi.
    if (hi <= lo) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(rng_);
}

Vector3 ParticleSystem::ConeDirection() {
    if (!shape.enabled) return kForward;
    if (shape.shapeType == ParticleShapeType::Sphere) {
        Vector3 d{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        return glm::length(d) > 1e-4f ? glm::normalize(d) : kForward;
    }
    float a = glm::radians(std::clamp(shape.angle, 0.0f, 90.0f));
    // Uniform over the spherical cap.
    float cosT = Range(std::cos(a), 1.0f);
    float sinT = std::sqrt(std::max(0.0f, 1 - cosT * cosT));
    float phi = Range(0, 6.2831853f);
    return {sinT * std::cos(phi), sinT * std::sin(phi), cosT};
}

void ParticleSystem::SpawnOne() {
    // At the cap a particle is dropped, not queued for later. A negative maximum counts as zero.
    if (static_cast<int>(particles_.size()) >= std::max(0, main.maxParticles)) return;
    Particle p;
    Vector3 dir = ConeDirection();
    Vector3 offset = shape.enabled ? dir * Range(0, shape.radius) : Vector3(0);
    float t = Range(0, 1);
    p.color = ColorUtil::Lerp(main.startColor.colorMin, main.startColor.colorMax, t);
    p.size = Range(main.startSizeMin, main.startSizeMax);
    // The floor matters because CurrentColor and CurrentSize divide by the lifetime.
    p.lifetime = std::max(1e-3f, Range(main.startLifetimeMin, main.startLifetimeMax));
    float speed = Range(main.startSpeedMin, main.startSpeedMax);
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        // World particles are placed once and no longer follow the object; local ones stay in its
        // frame and are transformed when read by WorldPosition.
        p.position = transform().TransformPoint(offset);
        p.velocity = transform().TransformDirection(dir) * speed;
    } else {
        p.position = offset;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) SpawnOne();
}

void ParticleSystem::Simulate(float dt) {
    if (paused_ || dt <= 0) return;
    Vector3 gravity{0, kGravity * main.gravityModifier, 0};
    // Local velocities live in the object's frame, so gravity is turned into it and still pulls
    // down in the world when the object is tilted.
    if (main.simulationSpace == ParticleSimulationSpace::Local)
        gravity = transform().InverseTransformDirection(gravity);
    for (auto& p : particles_) {
        p.age += dt;
        // Velocity is updated before position, so the new velocity already moves the particle in
        // this step.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    time_ += dt;
    // A system that does not loop keeps playing_ set until its last particle has expired, so
    // isPlaying outlasts isEmitting.
    if (!main.loop && time_ >= main.duration) {
        emissionFinished_ = true;
        if (particles_.empty()) playing_ = false;
        return;
    }
    if (!emission.enabled || emission.rateOverTime <= 0) {
        emitDebt_ = 0;
        return;
    }
    // The fraction carries over, so the rate holds at any step length: at 10 per second and dt =
    // 0.25, the first step owes 2.5 and emits 2, the next owes 3 and emits 3.
    emitDebt_ += emission.rateOverTime * dt;
    int whole = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(whole);
    Emit(whole);
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime() * main.simulationSpeed);
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return main.simulationSpace == ParticleSimulationSpace::World ? p.position
                                                                  : transform().TransformPoint(p.position);
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    Color c = p.color;
    // The multiplier runs linearly from 1 at birth to endAlpha at death: with endAlpha 0, half way
    // through life it is 0.5.
    if (overLifetime.enabled)
        c.a *= 1 + (overLifetime.endAlpha - 1) * std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return c;
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    if (!overLifetime.enabled) return p.size;
    return p.size * (1 + (overLifetime.endSizeScale - 1) * std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

}  // namespace engine
