/*
 * Runs a particle system on simulated time and checks its births, its deaths and when it stops.
 * Lifetimes are pinned by setting minimum and maximum alike, so the counts follow from rate and
 * elapsed time.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Random.h"
#include "platform/render/ParticleSystem.h"

namespace engine {
namespace {

TEST(ParticleSystemTest, EmissionRateDecidesHowManyAreBorn) {
    struct Case {
        float rate;
        int expected;  // after one second, nothing has died yet
    };
    // The tolerance of 1 below covers a birth falling on either side of the last frame, and the
    // fraction in 2.5.
    const Case cases[] = {{0, 0}, {30, 30}, {100, 100}, {2.5f, 2}};
    for (const Case& c : cases) {
        Harness h;
        auto* ps = GameObject::Create("Jet")->AddComponent<ParticleSystem>();
        ps->main.startLifetimeMin = ps->main.startLifetimeMax = 5;
        ps->emission.rateOverTime = c.rate;
        h.Step();  // Awake and OnEnable start it playing
        h.StepSeconds(1);
        EXPECT_NEAR(ps->particleCount(), c.expected, 1) << "rate " << c.rate;
    }
}

TEST(ParticleSystemTest, RateZeroStopsNewParticlesAndOldOnesDie) {
    Harness h;
    auto* ps = GameObject::Create("Jet")->AddComponent<ParticleSystem>();
    ps->main.startLifetimeMin = ps->main.startLifetimeMax = 0.5f;
    ps->emission.rateOverTime = 100;
    h.StepSeconds(0.3f);
    EXPECT_GT(ps->particleCount(), 0);
    ps->emission.rateOverTime = 0;
    // Waiting 0.6 s outlasts the 0.5 s lifetime, so even the youngest particle is gone; a rate of
    // zero alone does not end playback.
    h.StepSeconds(0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
}

TEST(ParticleSystemTest, DoesNotDisturbTheGameRandomStream) {
    Harness a;
    // The first number of a fresh Harness is the reference. The second Harness must start the same
    // stream again for the comparison to mean anything.
    float without = Random::Range(0.0f, 1.0f);
    Harness b;
    auto* ps = GameObject::Create("Jet")->AddComponent<ParticleSystem>();
    ps->emission.rateOverTime = 500;
    b.Step(10);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), without);
}

TEST(ParticleSystemTest, ANonLoopingBurstEndsOnItsOwn) {
    Harness h;
    auto* ps = GameObject::Create("Puff")->AddComponent<ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 0.2f;
    ps->main.startLifetimeMin = ps->main.startLifetimeMax = 0.3f;
    ps->emission.rateOverTime = 50;
    // Emission ends at 0.2 s and the last particle dies about 0.3 s later, so one second leaves
    // ample room.
    h.StepSeconds(1);
    EXPECT_TRUE(ps->isStopped());
}

}  // namespace
}  // namespace engine
