/*
 * Checks that a lookup by type gives the right marker when the scene has changed since an earlier
 * lookup. Each case gets a fresh world with one marker under a holder and one beside it, looks
 * once, applies its change and looks again. The expected marker is given as a number and resolved
 * after the change, because the third one does not exist before it.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Harness.h"

using namespace engine;

namespace {

struct Marker : Component {};
// A search for Marker must find this derived type too.
struct LoudMarker : Marker {};

struct Pair {
    GameObject *holder, *first, *second;
    Harness* harness;
};

// Leaves only a marker made after the first lookup, on an object named "Third".
template <typename T>
void OnlyALaterOneLeft(Pair& p) {
    // The two markers drop out in different ways: First through its inactive parent, Second by its
    // marker alone while its object stays active.
    p.holder->SetActive(false);
    p.second->GetComponent<Marker>()->SetEnabled(false);
    GameObject::Create("Third")->AddComponent<T>();
}

struct LookupCase {
    std::string name;
    std::function<void(Pair&)> change;
    bool includeInactive;
    int expected;  // 1 first, 2 second, 3 the one on "Third", 0 none
};

// A lookup made before a change answers as a fresh walk over the scene would, right after it,
// within the same frame.
TEST(FindObjectTest, FirstOfTypeFollowsEnablingActivationAndDestruction) {
    const LookupCase cases[] = {
        {"unchanged", [](Pair&) {}, false, 1},
        {"first disabled", [](Pair& p) { p.first->GetComponent<Marker>()->SetEnabled(false); }, false, 2},
        {"first inactive", [](Pair& p) { p.first->SetActive(false); }, false, 2},
        {"first's parent inactive", [](Pair& p) { p.holder->SetActive(false); }, false, 2},
        {"first inactive, inactive ones counted", [](Pair& p) { p.first->SetActive(false); }, true, 1},
        {"first destroyed", [](Pair& p) { GameObject::Destroy(p.first); }, false, 2},
        {"first's marker destroyed", [](Pair& p) { GameObject::Destroy(p.first->GetComponent<Marker>()); },
         false, 2},
        {"first destroyed, frame over",
         [](Pair& p) {
             // Same change as in "first destroyed", but with a Step before the lookup: the answer
             // must hold both right after Destroy and once the frame is over.
             GameObject::Destroy(p.first);
             p.harness->Step();
         },
         false, 2},
        {"first's marker destroyed, frame over",
         [](Pair& p) {
             GameObject::Destroy(p.first->GetComponent<Marker>());
             p.harness->Step();
         },
         false, 2},
        {"only a later one left", OnlyALaterOneLeft<Marker>, false, 3},
        {"only a later one of a derived type left", OnlyALaterOneLeft<LoudMarker>, false, 3},
        {"both gone",
         [](Pair& p) {
             p.holder->SetActive(false);
             p.second->GetComponent<Marker>()->SetEnabled(false);
         },
         false, 0},
        {"first comes back",
         [](Pair& p) {
             // The lookup in between is made while First is off, so its answer is Second.
             // Switching First on again must replace that answer.
             p.first->SetActive(false);
             (void)World::current()->FindObjectOfType<Marker>();
             p.first->SetActive(true);
         },
         false, 1},
    };
    for (const LookupCase& lc : cases) {
        SCOPED_TRACE(lc.name);
        Harness h;
        Pair p{GameObject::Create("Holder"), nullptr, GameObject::Create("Second"), &h};
        // First is created after Second but sits under Holder, which precedes Second, and it gets
        // its marker earlier.
        p.first = GameObject::Create("First", &p.holder->transform());
        Marker* first = p.first->AddComponent<Marker>();
        Marker* second = p.second->AddComponent<Marker>();
        h.Step();
        ASSERT_EQ(World::current()->FindObjectOfType<Marker>(lc.includeInactive), first);

        lc.change(p);

        // For an expected 0 this is null, and null is then what the lookup has to return.
        Marker* third = lc.expected == 3 ? GameObject::Find("Third")->GetComponent<Marker>() : nullptr;
        Marker* expected = lc.expected == 1 ? first : lc.expected == 2 ? second : third;
        EXPECT_EQ(World::current()->FindObjectOfType<Marker>(lc.includeInactive), expected);
    }
}

}  // namespace
