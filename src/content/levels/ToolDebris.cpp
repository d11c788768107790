/*
 * Puts a particle system on the holder and fills its main settings from a Spray, as ranges for
 * lifetime, speed, size and colour; cone and emission rate stay untouched, for the caller to set
 * on the returned component.
 */
#include "content/levels/ToolDebris.h"

#include "platform/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace content {

engine::ParticleSystem* ToolDebris::Add(engine::GameObject& holder, const Spray& spray) {
    auto* effect = holder.AddComponent<engine::ParticleSystem>();
    effect->main.startLifetimeMin = spray.lifetimeMin;
    effect->main.startLifetimeMax = spray.lifetimeMax;
    effect->main.startSpeedMin = spray.speedMin;
    effect->main.startSpeedMax = spray.speedMax;
    effect->main.startSizeMin = spray.sizeMin;
    effect->main.startSizeMax = spray.sizeMax;
    effect->main.startColor = engine::MinMaxGradient(spray.colorMin, spray.colorMax);
    effect->main.gravityModifier = spray.gravity;
    effect->main.simulationSpace = engine::ParticleSimulationSpace::World;
    return effect;
}

}  // namespace content
