/*
 * Drives an Animator through bool parameters and checks which transitions play, with which
 * progress values, and whether their end callbacks run. Transitions are registered per parameter
 * and target value, start when SetBool changes the value, and advance as the Harness steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/ui/Animator.h"

namespace engine {
namespace {

TEST(AnimatorTest, ABoolChangePlaysItsTransitionOnceToTheEnd) {
    Harness h;  // 1/60 s frames
    auto* anim = GameObject::Create("Panel")->AddComponent<Animator>();
    std::vector<float> samples;
    int completed = 0;
    anim->OnBool(
        "close", true, 0.5f, [&](float t) { samples.push_back(t); }, [&] { ++completed; });
    h.Step();
    EXPECT_TRUE(samples.empty()) << "nothing plays before the parameter changes";

    anim->SetBool("close", true);
    // The transition takes 0.5 s, about 30 frames; the rest of the second would reveal a repeated
    // end callback.
    h.StepSeconds(1);
    ASSERT_FALSE(samples.empty());
    EXPECT_FLOAT_EQ(samples.back(), 1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(std::is_sorted(samples.begin(), samples.end()));
    EXPECT_FALSE(anim->IsPlaying("close"));

    samples.clear();
    anim->SetBool("close", true);  // same value: no new transition
    h.Step(5);
    EXPECT_TRUE(samples.empty());
}

TEST(AnimatorTest, FlippingBackStopsTheRunningTransitionWithoutItsEnd) {
    Harness h;
    auto* anim = GameObject::Create("Offer")->AddComponent<Animator>();
    int opened = 0, closedDone = 0;
    anim->OnBool("nextOffer", true, 1.0f, nullptr, [&] { ++opened; });
    anim->OnBool("nextOffer", false, 0.2f, nullptr, [&] { ++closedDone; });
    // An unset bool reads as false, so this first flip starts the one-second transition to true.
    anim->SetBool("nextOffer", !anim->GetBool("nextOffer"));
    h.Step(10);
    EXPECT_TRUE(anim->IsPlaying("nextOffer"));
    // Ten frames are only 1/6 s, so the first transition is cut off midway. The two seconds that
    // follow would have been enough for it to finish, yet only the 0.2 s one may report its end.
    anim->SetBool("nextOffer", !anim->GetBool("nextOffer"));
    h.StepSeconds(2);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(closedDone, 1);
}

TEST(AnimatorTest, AnEndCallbackMaySetTheNextParameter) {
    Harness h;
    auto* anim = GameObject::Create("Chain")->AddComponent<Animator>();
    int second = 0;
    // Parameter b is set while the end of a is still being reported, so the animator must accept a
    // new transition from inside its own callback. Both together need about 0.2 s.
    anim->OnBool("a", true, 0.1f, nullptr, [&] { anim->SetBool("b", true); });
    anim->OnBool("b", true, 0.1f, nullptr, [&] { ++second; });
    anim->SetBool("a", true);
    h.StepSeconds(1);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace engine
