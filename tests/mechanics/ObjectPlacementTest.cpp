/*
 * Follows car parts through an ObjectPlacement stage: old parts wobble, drop and slide away, new
 * ones appear offset and slide into place. LoadPlacement records where the parts start, then the
 * cases step the stage while Observe notes when each part first passes a milestone, in seconds
 * since start-up. Expectations are mostly differences between those times. Observe must run after
 * every step whose timing matters, because a milestone is dated by the frame in which it is seen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "ScriptedStageFixture.h"
#include "mechanics/ObjectPlacement.h"
#include "platform/RecordingHaptics.h"
#include "platform/VectorMath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Primitives.h"

namespace {

using engine::GameObject;
using engine::Quat;
using engine::Rigidbody;
using engine::Vector3;
using mechanics_testing::kFrame;

// Milestones are only seen at whole frames, so a time may be off by about a frame.
constexpr float kTolerance = 1.5f * kFrame;
constexpr float kFall = 9.81f;
const Vector3 kAway{0, 0, -2};  // the stage's direction: 0.4 s at its 5 units per second
const Vector3 kWheelL{-1, 0.4f, 1.5f}, kWheelR{1, 0.4f, 1.5f};

// When one part of a placement stage passed each point of its run, in seconds from start-up.
struct Timeline {
    // -1 means not passed yet. Observe writes a field only while it is negative, so the first time
    // stays.
    double dropped = -1, moving = -1, reached = -1, hidden = -1, shown = -1;
};

class ObjectPlacementTest : public mechanics_testing::ScriptedStageFixture {
  protected:
    // A wheel as the scene holds it: a pivot with the tyre under it, its body held still.
    static GameObject* Wheel(const char* name, Vector3 at) {
        GameObject* pivot = GameObject::Create(name);
        pivot->transform().SetPosition(at);
        GameObject* tyre = GameObject::Create("Tyre", &pivot->transform());
        tyre->AddComponent<engine::BoxCollider>()->size = {0.6f, 0.6f, 0.2f};
        // The tyre's body being released is what Observe counts as the drop.
        tyre->AddComponent<Rigidbody>()->isKinematic = true;
        return pivot;
    }
    // A new part waiting for its turn, hidden as the level start leaves it.
    static GameObject* NewPart(const char* name, Vector3 at) {
        GameObject* part = GameObject::Create(name);
        part->transform().SetPosition(at);
        // A resting pose other than identity, so a shake that ended at identity instead of the
        // part's own pose would fail.
        part->transform().SetLocalRotation(Quat::Euler(0, 0, 90));
        // The stage has to switch the part on, and that moment is recorded as `shown`.
        part->SetActive(false);
        return part;
    }
    static Vector3 At(const GameObject* o) { return o->transform().position(); }
    static GameObject* Child(const GameObject* o) { return o->transform().GetChild(0)->gameObject(); }

    void LoadPlacement(const std::function<void(ObjectPlacement&)>& setUp) {
        // Start positions are recorded inside the builder, before the stage runs, since start-up
        // can already move the put parts or swap take parts for pivots.
        LoadWith([&, this](GameObject& stage) {
            placement = stage.AddComponent<ObjectPlacement>();
            placement->direction = kAway;
            setUp(*placement);
            for (GameObject* part : placement->TakeCarParts) takeStart.push_back(At(part));
            for (GameObject* part : placement->PutCarParts) putStart.push_back(At(part));
            return placement;
        });
        // One empty timeline per part; the start lists are filled only once LoadWith has run the
        // builder.
        take.assign(takeStart.size(), {});
        put.assign(putStart.size(), {});
    }

    // Steps until the stage ends, noting each part's milestones. The end time, or -1.
    double Run(float limit = 12) {
        // The time limit makes a stage that never ends return -1 instead of hanging.
        while (!Ended() && Elapsed() < limit) {
            harness.Step();
            Observe();
        }
        return Ended() ? Elapsed() : -1;
    }

    // Compares the scene with the recorded start positions once per frame and dates whatever
    // changed. It also checks two rules as it goes: take parts vanish together, and the stage does
    // not end before the counter is full.
    void Observe() {
        const double now = Elapsed();
        bool anyHidden = false;
        for (size_t i = 0; i < take.size(); ++i) {
            // Read from the list on each call, because with addPhysicsToTarget the stage replaces
            // the entry by a pivot.
            GameObject* entry = placement->TakeCarParts[i];
            Timeline& t = take[i];
            // The body sits on the entry's first child. An entry without children has none to
            // watch, and its `dropped` stays -1.
            Rigidbody* body =
                entry->transform().childCount() > 0 ? Child(entry)->GetComponent<Rigidbody>() : nullptr;
            if (t.dropped < 0 && body && !body->isKinematic) t.dropped = now;
            // Looks at the entry and not its child, so a tyre falling under its pivot does not
            // count as moving.
            if (t.moving < 0 && !engine::Vec3::Approximately(At(entry), takeStart[i])) t.moving = now;
            if (t.reached < 0 && engine::Vec3::Approximately(At(entry), takeStart[i] + kAway))
                t.reached = now;
            if (t.hidden < 0 && !entry->activeSelf()) t.hidden = now;
            anyHidden = anyHidden || t.hidden >= 0;
        }
        // Checked after the loop, so the entries may be hidden in any order within a frame, but
        // not across frames.
        if (anyHidden) {
            for (GameObject* entry : placement->TakeCarParts)
                EXPECT_FALSE(entry->activeSelf()) << "all go at " << now;
        }
        for (size_t b = 0; b < put.size(); ++b) {
            GameObject* part = placement->PutCarParts[b];
            Timeline& t = put[b];
            if (t.shown < 0 && part->activeSelf()) t.shown = now;
            // A hidden part still sits at its final place, so without the `shown` condition it
            // would count as arrived before it had set off.
            if (t.reached < 0 && t.shown >= 0 && engine::Vec3::Approximately(At(part), putStart[b]))
                t.reached = now;
        }
        const int total = static_cast<int>(take.size() + put.size());
        // Uses at least, since the counter goes on rising with the put parts. With no take parts
        // it holds at the first call.
        if (takesCounted < 0 && placement->Counter >= static_cast<int>(take.size())) takesCounted = now;
        if (allCounted < 0 && placement->Counter == total) allCounted = now;
        if (Ended()) {
            EXPECT_EQ(placement->Counter, total) << "ended before every part was done";
        }
    }

    int Pulses() const { return services.haptics->PulseCount(engine::HapticPulse::HeavyImpact); }
    // Expects the milestone to be set in every run: a leftover -1 would win as the smallest.
    static double Earliest(const std::vector<Timeline>& runs, double Timeline::*field) {
        double earliest = 1e9;
        for (const Timeline& t : runs) earliest = std::min(earliest, t.*field);
        return earliest;
    }
    // Starts at -1, so runs that never passed the milestone do not affect the result.
    static double Latest(const std::vector<Timeline>& runs, double Timeline::*field) {
        double latest = -1;
        for (const Timeline& t : runs) latest = std::max(latest, t.*field);
        return latest;
    }

    ObjectPlacement* placement = nullptr;
    std::vector<Vector3> takeStart, putStart;
    std::vector<Timeline> take, put;
    double takesCounted = -1, allCounted = -1;
};

TEST_F(ObjectPlacementTest, TwoShakenWheelsWobbleDropWaitSlideAwayAndEndTheStageTogether) {
    GameObject* wheels[2];
    LoadPlacement([&](ObjectPlacement& p) {
        AddSoundPlayer();
        wheels[0] = Wheel("WheelFL", kWheelL);
        wheels[1] = Wheel("WheelFR", kWheelR);
        p.take = p.shake = true;
        p.TakeCarParts = {wheels[0], wheels[1]};
    });
    EXPECT_EQ(placement->speed, 5);
    EXPECT_EQ(EffectClip(), "physic17") << "the wheel sound while they wobble";
    // Heights are taken before the first step of the loop below, as the reference for both the
    // hold and the fall.
    float held[2], afterDrop[2] = {0, 0};
    for (int i = 0; i < 2; ++i) held[i] = At(Child(wheels[i])).y;

    // Steps by hand instead of calling Run, because the tyre heights must be sampled between
    // frames.
    while (!Ended() && Elapsed() < 12) {
        harness.Step();
        Observe();
        for (int i = 0; i < 2; ++i) {
            float y = At(Child(wheels[i])).y;
            // Observe has already run for this frame, so a wheel released in it no longer counts
            // as held.
            if (take[i].dropped < 0) {
                EXPECT_EQ(y, held[i]) << "held while it wobbles";
                // The wobble may reach 8 degrees to either side; the extra 0.01 is for rounding.
                EXPECT_LE(Quat::Angle(wheels[i]->transform().rotation(), engine::kIdentity), 8.01f);
                EXPECT_LT(engine::Vec3::Distance(wheels[i]->transform().up(), engine::kUp), 1e-4f)
                    << "about y only";
            } else if (take[i].moving < 0 && Elapsed() - take[i].dropped <= 0.4) {
                // Overwritten each frame, so it ends up holding the last height within 0.4 s of
                // the drop. The expected fall is 0.5 * 9.81 * 0.16, about 0.78 units.
                afterDrop[i] = y;
            }
        }
    }
    ASSERT_TRUE(Ended());
    const double ended = Elapsed();
    EXPECT_EQ(Pulses(), 10) << "five wobbles each";
    EXPECT_EQ(EffectClip(), "physic18") << "the wheel-off sound after they drop";
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GT(take[i].dropped, 0);
        EXPECT_NEAR(held[i] - afterDrop[i], 0.5 * kFall * 0.4 * 0.4, 0.2) << "a real fall once let go";
        EXPECT_NEAR(take[i].moving - take[i].dropped, 0.5, kTolerance);
        // `moving` is noted when the first step of the slide is already done, so the measured time
        // is one frame short of 2 / 5 = 0.4 s.
        EXPECT_NEAR(take[i].reached - take[i].moving, 0.4 - kFrame, kTolerance) << "2 units at 5 per second";
    }
    EXPECT_NEAR(Earliest(take, &Timeline::hidden) - Earliest(take, &Timeline::reached), kFrame, 0.5 * kFrame)
        << "both hidden as soon as the first is there";
    // The stage may end only after the last wheel has arrived, even though both are hidden at the
    // first arrival.
    EXPECT_GE(allCounted, Latest(take, &Timeline::reached));
    EXPECT_NEAR(ended - allCounted, kFrame, 0.5 * kFrame);
    EXPECT_EQ(Runner().stageName, "");
}

TEST_F(ObjectPlacementTest, PutPartsAppearOffsetOnlyOnceEveryTakePartIsDoneThenSlideIn) {
    LoadPlacement([&](ObjectPlacement& p) {
        p.take = p.put = p.shake = true;
        // Old and new wheels share the same places, so the new ones must wait until the old ones
        // are counted.
        p.TakeCarParts = {Wheel("OldWheelL", kWheelL), Wheel("OldWheelR", kWheelR)};
        p.PutCarParts = {NewPart("NewWheelL", kWheelL), NewPart("NewWheelR", kWheelR)};
    });
    const double ended = Run();
    ASSERT_GT(ended, 0);
    ASSERT_GT(takesCounted, 0);
    for (size_t b = 0; b < put.size(); ++b) {
        SCOPED_TRACE(b);
        // The new parts appear one frame after the counter covers all the take parts.
        EXPECT_NEAR(put[b].shown - takesCounted, kFrame, 0.5 * kFrame);
        EXPECT_NEAR(put[b].reached - put[b].shown, 0.4 - kFrame, kTolerance)
            << "slid in from one offset away";
    }
    EXPECT_NEAR(ended - allCounted, kFrame, 0.5 * kFrame);
}

TEST_F(ObjectPlacementTest, PutPartsAloneStartOffsetAtOnceAndShakeThreeTimesBackToTheirPose) {
    LoadPlacement([&](ObjectPlacement& p) {
        p.put = p.putShake = true;
        p.PutCarParts = {NewPart("NewDoorL", {-1, 1, 0}), NewPart("NewDoorR", {1, 1, 0})};
    });
    for (size_t b = 0; b < putStart.size(); ++b) {
        GameObject* part = placement->PutCarParts[b];
        EXPECT_TRUE(part->activeSelf());
        // Loading may already have moved the part, but by no more than 5 * 0.02 = 0.1 units.
        float offset = engine::Vec3::Distance(At(part), putStart[b] + kAway);
        EXPECT_GT(offset, 0) << "on its way at once";
        EXPECT_LE(offset, 5 * 0.02f + 1e-5f) << "from one offset away";
    }
    const double ended = Run();
    ASSERT_GT(ended, 0);
    // Two parts with three wobbles each.
    EXPECT_EQ(Pulses(), 6);
    for (size_t b = 0; b < put.size(); ++b) {
        // These parts are on from the start, so their arrival is measured from zero rather than
        // from `shown`.
        EXPECT_NEAR(put[b].reached, 0.4 - kFrame, kTolerance);
        EXPECT_TRUE(Quat::Approximately(placement->PutCarParts[b]->transform().localRotation(),
                                        Quat::Euler(0, 0, 90)))
            << "the shake ends where the part rests";
    }
    // Counting waits for the shake: three pauses of 0.1 s must lie between the last arrival and
    // the full counter.
    EXPECT_GT(allCounted, Latest(put, &Timeline::reached) + 3 * 0.1) << "three wobbles with their pauses";
}

TEST_F(ObjectPlacementTest, PartsGivenPhysicsHangFromPivotsFallAndAreCarriedAwayAfterASecondAndAHalf) {
    GameObject* parts[2];
    const Vector3 at[2] = {{-1, 1.2f, 0.5f}, {1, 1.2f, -0.5f}};
    // A turn on two axes, so a pivot that failed to copy the part's rotation would be noticed.
    const auto turn = Quat::Euler(0, 30, 10);
    LoadPlacement([&](ObjectPlacement& p) {
        GameObject* car = GameObject::Create("Car");
        // The car is raised by 0.1, so a pivot placed at the part's local position would be 0.1
        // too low.
        car->transform().SetPosition({0, 0.1f, 0});
        for (int i = 0; i < 2; ++i) {
            parts[i] = GameObject::Create(i == 0 ? "Hood" : "Trunk", &car->transform());
            parts[i]->transform().SetPosition(at[i]);
            parts[i]->transform().SetRotation(turn);
            parts[i]->AddComponent<engine::MeshFilter>()->mesh = engine::Primitives::Cube();
        }
        parts[1]->AddComponent<engine::MeshCollider>();  // a collider of its own, not convex
        p.take = p.addPhysicsToTarget = true;
        p.TakeCarParts = {parts[0], parts[1]};
    });
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // The list now holds the new pivot, while `parts` still points at the original object
        // hanging below it.
        GameObject* pivot = placement->TakeCarParts[i];
        EXPECT_EQ(pivot->name, "pivot");
        EXPECT_EQ(pivot->transform().parent(), nullptr);
        EXPECT_TRUE(engine::Vec3::Approximately(At(pivot), at[i]));
        EXPECT_LT(Quat::Angle(pivot->transform().rotation(), turn), 1e-3f);
        EXPECT_EQ(parts[i]->transform().parent(), &pivot->transform());
        EXPECT_LT(engine::Vec3::Magnitude(parts[i]->transform().localPosition()), 0.01f)
            << "one physics step at most";
        EXPECT_EQ(parts[i]->GetComponents<Rigidbody>().size(), 1u);
        // One collider each: the hood had none and is given one, the trunk had its own and gets no
        // second.
        EXPECT_EQ(parts[i]->GetComponents<engine::MeshCollider>().size(), 1u);
    }
    EXPECT_TRUE(parts[0]->GetComponent<engine::MeshCollider>()->convex);
    EXPECT_FALSE(parts[1]->GetComponent<engine::MeshCollider>()->convex) << "its own collider is kept";

    // Half a second of free fall is about 1.23 units, taking the parts from y 1.2 to roughly 0.
    harness.StepSeconds(0.5f);
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(At(parts[i]).y, 1.2f - 0.5f * kFall * 0.25f, 0.25f) << "falls " << i;

    ASSERT_GT(Run(), 0);
    for (const Timeline& t : take) {
        // Counted from start-up, including the half second already stepped above.
        EXPECT_NEAR(t.moving, 1.5, kTolerance);
        EXPECT_NEAR(t.reached - t.moving, 0.4 - kFrame, kTolerance);
    }
}

TEST_F(ObjectPlacementTest, RemovingPhysicsTakesTheBodyAndMeshColliderOffEachEntry) {
    GameObject* part = nullptr;
    LoadPlacement([&](ObjectPlacement& p) {
        part = GameObject::Create("Bumper");
        // The bumper starts with both components the stage has to take off, so finding neither
        // afterwards is the stage's work.
        part->AddComponent<engine::MeshFilter>()->mesh = engine::Primitives::Cube();
        part->AddComponent<engine::MeshCollider>()->convex = true;
        part->AddComponent<Rigidbody>()->isKinematic = true;
        p.take = p.removePhysicFromTarget = true;
        p.TakeCarParts = {part};
    });
    harness.Step();
    EXPECT_EQ(part->GetComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(part->GetComponent<engine::MeshCollider>(), nullptr);
    // The stage must still reach its end with the body gone; the slide does not depend on physics.
    EXPECT_GT(Run(), 0);
}

}  // namespace
