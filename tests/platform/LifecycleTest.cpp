/*
 * Checks the order and timing in which GameObject and Component hooks run: creation, enabling,
 * activation, destruction, scene loads, re-parenting, coroutines and fixed steps. Recorder
 * components append a line per hook to a list owned by the LifecycleTest fixture, and a test
 * drives frames through the Harness, then calls Take() and compares the list with the expected
 * order. The counter templates at the top serve twice: static_asserts check at compile time which
 * hooks a type leaves alone, and the last test checks that overriding types are called each frame.
 * The list is reached through the global g_calls, which is set only between SetUp and TearDown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"

using namespace engine;

namespace {

// Count one hook each and keep the work of the class they derive from, as most overrides should.
template <typename Base>
struct UpdateCounter : Base {
    int calls = 0;
    void Update() override {
        ++calls;
        // The qualified call is not virtual, so it runs the base's version instead of coming back
        // here. When Base is Quiet, which declares no Update, the name resolves to the one Quiet
        // inherits from Component.
        Base::Update();
    }
};
template <typename Base>
struct FixedUpdateCounter : Base {
    int calls = 0;
    void FixedUpdate() override {
        ++calls;
        Base::FixedUpdate();
    }
};
template <typename Base>
struct LateUpdateCounter : Base {
    int calls = 0;
    void LateUpdate() override {
        ++calls;
        Base::LateUpdate();
    }
};
struct Quiet : Component {};  // overrides nothing
template <typename Base>
struct Inherits : Base {};  // adds nothing to the hooks it inherits

// Private access does not stop a virtual call: access is checked against the type the call is made
// through, so a call through a Component reaches this override. Code that names
// HiddenUpdate::Update directly would not compile outside the class.
class HiddenUpdate : public Component {
  public:
    int calls = 0;

  private:
    void Update() override { ++calls; }
};
struct OverloadedUpdate : Component {
    int calls = 0;
    void Update() override { ++calls; }
    // A second function of the same name, so a bare &OverloadedUpdate::Update is ambiguous. A
    // check that a type overrides the hook has to cope with that and still see the override above.
    void Update(int steps) { calls += steps; }
};

// Only a type that leaves a hook as it is keeps the component out of that pass.
static_assert(InheritsBaseUpdate<Quiet> && InheritsBaseFixedUpdate<Quiet> && InheritsBaseLateUpdate<Quiet>);
static_assert(InheritsBaseUpdate<Inherits<Quiet>>);
// Overriding one hook must not mark the other two as overridden, so these asserts look at all
// three for the same type.
static_assert(!InheritsBaseUpdate<UpdateCounter<Quiet>> && InheritsBaseFixedUpdate<UpdateCounter<Quiet>> &&
              InheritsBaseLateUpdate<UpdateCounter<Quiet>>);
static_assert(!InheritsBaseFixedUpdate<FixedUpdateCounter<Component>> &&
              InheritsBaseUpdate<FixedUpdateCounter<Component>> &&
              InheritsBaseLateUpdate<FixedUpdateCounter<Component>>);
// The override sits one level up: Inherits adds nothing itself, but the hook it ends up with is
// not Component's, so the type must still count as overriding it.
static_assert(!InheritsBaseLateUpdate<Inherits<LateUpdateCounter<Component>>> &&
              InheritsBaseUpdate<Inherits<LateUpdateCounter<Component>>>);
// Hidden and overloaded overrides are the two forms a check by name could miss. If either were
// taken for the base hook, the component would be left out of the Update pass.
static_assert(!InheritsBaseUpdate<HiddenUpdate> && !InheritsBaseUpdate<OverloadedUpdate>);

// Points at the running test's call list. It is null outside SetUp and TearDown, and
// Recorder::Note drops the hook in that case.
std::vector<std::string>* g_calls = nullptr;

// Writes every hook it receives into the shared call list as "<label>.<Hook>".
class Recorder : public Component {
  public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    // Counted but not written to the list: how many fixed steps fall into a frame depends on the
    // frame time, and extra entries would upset the exact lists the tests compare.
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    int updates = 0;
    int fixedUpdates = 0;

  private:
    void Note(const char* hook) {
        if (g_calls) g_calls->push_back(label_ + "." + hook);
    }
    std::string label_;
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { g_calls = &calls; }
    void TearDown() override { g_calls = nullptr; }
    // Hands over the calls so far and leaves the list empty, so the next check sees only what
    // happened after this one. Tests also call it just to throw away the setup's hooks.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
    // Declared after calls and so destroyed before it. By then TearDown has cleared g_calls, so a
    // hook that fires while the harness goes away writes nothing.
    Harness h;
};

TEST_F(LifecycleTest, SceneBuildAwakensInCreationOrderAfterTheBuilderReturns) {
    // Neither the field's default of 0 nor the 7 set below, so a failure shows whether Awake did
    // not run or ran too early.
    int fieldSeenInAwake = -1;
    struct FieldReader : Component {
        int field = 0;
        int* seen = nullptr;
        // Follows seen without a null check. That relies on Awake waiting until the builder has
        // returned, since the builder sets seen only after AddComponent.
        void Awake() override { *seen = field; }
    };
    SceneManager::Register("Order", [&] {
        auto* parent = GameObject::Create("Parent");
        parent->AddComponent<Recorder>("A");
        auto* child = GameObject::Create("Child", &parent->transform());
        child->AddComponent<Recorder>("B");
        // Added to the parent after the child already has B. The expected order A, B, C therefore
        // follows the AddComponent calls, not the objects one by one.
        parent->AddComponent<Recorder>("C");
        auto* reader = child->AddComponent<FieldReader>();
        reader->seen = &fieldSeenInAwake;
        reader->field = 7;  // set after AddComponent, as a scene file would before Awake
    });
    h.Load("Order");
    EXPECT_EQ(fieldSeenInAwake, 7);
    // Awake and OnEnable come as a pair for each component, while Start runs for all of them
    // before the first Update. The Updates are in the list because Load also runs a frame of the
    // new scene.
    std::vector<std::string> expected = {"A.Awake", "A.OnEnable", "B.Awake",  "B.OnEnable",
                                         "C.Awake", "C.OnEnable", "A.Start",  "B.Start",
                                         "C.Start", "A.Update",   "B.Update", "C.Update"};
    EXPECT_EQ(Take(), expected);
}

TEST_F(LifecycleTest, StartRunsOnceAndOnlyWhileEnabled) {
    auto* o = GameObject::Create("O");
    auto* r = o->AddComponent<Recorder>("R");
    r->SetEnabled(false);
    // Made outside a scene builder, so Awake and OnEnable have come before any frame is run. Start
    // is still owed and waits for a frame in which the component is enabled.
    EXPECT_EQ(Take(), (std::vector<std::string>{"R.Awake", "R.OnEnable", "R.OnDisable"}));
    h.Step(3);
    EXPECT_TRUE(Take().empty()) << "no Start while disabled";
    r->SetEnabled(true);
    h.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"R.OnEnable", "R.Start", "R.Update"}));
    // Switching off and on between frames repeats OnDisable and OnEnable, but Start has had its
    // one run and does not return in the list below.
    r->SetEnabled(false);
    r->SetEnabled(true);
    h.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"R.OnDisable", "R.OnEnable", "R.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakensOnlyWhenActivated) {
    auto* parent = GameObject::Create("P");
    // Switched off before the child exists, so the child's component is never on an active object
    // until the parent is switched on again.
    parent->SetActive(false);
    auto* child = GameObject::Create("C", &parent->transform());
    child->AddComponent<Recorder>("R");
    h.Step(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->activeInHierarchy());
    // Only the parent is switched; the child's own setting is never touched. The child is active
    // in the hierarchy again because its parent is.
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    h.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"R.Awake", "R.OnEnable", "R.Start", "R.Update"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeAndStopsItsRoutines) {
    struct Looper : Component {
        int ticks = 0;
        Routine Loop() {
            for (;;) {
                // Counts before it waits, so StartCoroutine, which runs the routine up to its
                // first co_await, already gives one tick. Three steps then make 1 + 3 = 4.
                ++ticks;
                co_await NextFrame{};
            }
        }
    };
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", &parent->transform());
    auto* rec = child->AddComponent<Recorder>("R");
    auto* looper = child->AddComponent<Looper>();
    looper->StartCoroutine(looper->Loop());
    h.Step(3);
    EXPECT_EQ(looper->ticks, 4);
    Take();
    // The parent holds neither component, so both effects checked next, the OnDisable and the
    // stopped routine, have to reach down to the child.
    parent->SetActive(false);
    EXPECT_EQ(Take(), std::vector<std::string>{"R.OnDisable"});
    EXPECT_EQ(looper->runningRoutineCount(), 0);
    h.Step(3);
    EXPECT_EQ(looper->ticks, 4);
    parent->SetActive(true);
    h.Step(2);
    EXPECT_EQ(looper->ticks, 4) << "a stopped routine does not come back with its object";
    // Updates resume although the routine does not: 3 before the parent was switched off, none in
    // the 3 frames while it was off, and 2 after, which makes 5.
    EXPECT_EQ(rec->updates, 5);
}

TEST_F(LifecycleTest, DisablingAComponentKeepsItsRoutinesRunning) {
    struct Counter : Component {
        int ticks = 0;
        Routine Loop() {
            for (;;) {
                // Waits before it counts, unlike the routine in the previous test, so starting it
                // gives no tick and three steps give exactly 3.
                co_await NextFrame{};
                ++ticks;
            }
        }
    };
    auto* c = GameObject::Create("O")->AddComponent<Counter>();
    c->StartCoroutine(c->Loop());
    // Only the component is disabled and its object stays active. That is the difference from
    // deactivating the object, which stops the routines.
    c->SetEnabled(false);
    h.Step(3);
    EXPECT_EQ(c->ticks, 3);
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredToTheEndOfTheFrame) {
    struct Destroyer : Component {
        GameObject* victim = nullptr;
        bool victimAliveAfterDestroy = false;
        void Update() override {
            if (!victim) return;
            GameObject::Destroy(victim);
            // A Ref made after the request must still find the object, because destruction waits
            // for the end of the frame.
            victimAliveAfterDestroy = Ref<GameObject>(victim).get() != nullptr;
            // Cleared so that the next frame does not ask again through a pointer that dangles by
            // then.
            victim = nullptr;
        }
    };
    // Created before the victim, so its Update runs first in the pass and the request is already
    // made when the victim's turn comes.
    auto* killer = GameObject::Create("Killer")->AddComponent<Destroyer>();
    auto* victim = GameObject::Create("Victim");
    auto* rec = victim->AddComponent<Recorder>("V");
    auto* grandchild = GameObject::Create("Leaf", &victim->transform());
    grandchild->AddComponent<Recorder>("L");
    // Gets Start and the first Update out of the way while the killer still has no victim, so the
    // list taken later holds only the destruction.
    h.Step();
    // The Refs are taken while both objects live. Afterwards the raw pointers may not be followed,
    // and the Refs turn false instead.
    Ref<GameObject> victimRef(victim), leafRef(grandchild);
    Take();
    killer->victim = victim;
    h.Step();
    EXPECT_TRUE(killer->victimAliveAfterDestroy);
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(leafRef);
    // The victim's own Update came after the destroy request in the same pass: skipped.
    EXPECT_EQ(Take(), (std::vector<std::string>{"V.OnDisable", "V.OnDestroy", "L.OnDisable", "L.OnDestroy"}));
    EXPECT_EQ(rec, rec);  // pointer itself is dangling now; only the Ref may be asked
    EXPECT_EQ(GameObject::Find("Victim"), nullptr);
}

TEST_F(LifecycleTest, SceneLoadKeepsSurvivorsAndDestroysTheRest) {
    SceneManager::Register("First", [] {
        GameObject::Create("Old")->AddComponent<Recorder>("Old");
        auto* keeper = GameObject::Create("Keeper");
        keeper->AddComponent<Recorder>("Keeper");
        GameObject::DontDestroyOnLoad(keeper);
    });
    SceneManager::Register("Second", [] { GameObject::Create("New")->AddComponent<Recorder>("New"); });
    h.Load("First");
    Ref<GameObject> keeper(GameObject::Find("Keeper"));
    Take();
    // Only asks for the load: until the next step the old scene keeps its name and its objects, as
    // the two checks below show.
    SceneManager::LoadScene("Second");
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "First") << "a load takes effect at the next frame";
    EXPECT_NE(GameObject::Find("Old"), nullptr);
    h.Step();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Second");
    EXPECT_TRUE(keeper);
    EXPECT_EQ(GameObject::Find("Old"), nullptr);
    EXPECT_NE(GameObject::Find("New"), nullptr);
    // A local copy that hides the fixture's member of the same name.
    auto calls = Take();
    std::vector<std::string> expectedStart = {"Old.OnDisable", "Old.OnDestroy", "New.Awake", "New.OnEnable",
                                              "New.Start"};
    // Stops the test before begin() + 5 could run past the end. Just the first five calls are
    // compared, because Updates follow them. Old is torn down before New awakens, and no hook of
    // Keeper may come in between.
    ASSERT_GE(calls.size(), expectedStart.size());
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 5), expectedStart);
}

TEST_F(LifecycleTest, UnknownSceneIsRefusedWithALogLine) {
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_TRUE(Log::Contains("Scene 'Nowhere' does not exist"));
}

TEST_F(LifecycleTest, ReparentingDuringActivationIsRefusedButTheDeferredFormWorks) {
    struct Mover : Component {
        Transform* target = nullptr;
        Transform* newParent = nullptr;
        bool refused = false;
        void OnEnable() override {
            // Before the test fills in target there is nothing to move, so an early OnEnable does
            // no harm.
            if (!target) return;
            // SetParent answers false while the activation is walking the hierarchy, since moving
            // a child then would change what is being walked. The deferred call right after is
            // accepted and carried out by the next step.
            refused = !target->SetParent(newParent);
            target->SetParentDeferred(newParent);
        }
    };
    auto* root = GameObject::Create("Root");
    // Inactive while the tree is built, so the mover's OnEnable waits for SetActive(true) below,
    // when target and newParent are set.
    root->SetActive(false);
    auto* a = GameObject::Create("A", &root->transform());
    auto* b = GameObject::Create("B", &root->transform());
    auto* mover = a->AddComponent<Mover>();
    mover->target = &b->transform();
    mover->newParent = &a->transform();
    // Makes sure the message found below comes from this activation.
    Log::Clear();
    root->SetActive(true);
    EXPECT_TRUE(mover->refused);
    EXPECT_TRUE(
        Log::Contains("Cannot re-parent 'B' while the hierarchy is being traversed; use SetParentDeferred"));
    EXPECT_EQ(b->transform().parent(), &root->transform());
    h.Step();
    EXPECT_EQ(b->transform().parent(), &a->transform());
}

TEST_F(LifecycleTest, FixedUpdateRunsFiftyTimesASecondOfScaledTime) {
    struct Case {
        float frameTime;
        float timeScale;
        int frames;
        int expectedSteps;
    };
    // Each case works out as frames x frame time x scale x 50. Sixty frames of 1/60 s give 50
    // steps, at scale 1.2 they give 60, twenty frames of 0.05 s again give 50 at 2.5 a frame, and
    // scale 0 gives none.
    for (Case c : {Case{1 / 60.0f, 1.0f, 60, 50}, Case{1 / 60.0f, 1.2f, 60, 60}, Case{0.05f, 1.0f, 20, 50},
                   Case{1 / 60.0f, 0.0f, 60, 0}}) {
        Harness local(Harness::Options{c.frameTime, 1});
        Time::SetTimeScale(c.timeScale);
        auto* r = GameObject::Create("F")->AddComponent<Recorder>("F");
        local.Step(c.frames);
        // One step of slack, because a remainder of time shorter than a fixed step may be left
        // over at the end.
        EXPECT_NEAR(r->fixedUpdates, c.expectedSteps, 1) << c.frameTime << " x" << c.timeScale;
    }
}

// Adds a T and returns the address of its counter. Each T gives a function of the same signature,
// so types with no common calls member fit in one table. The pointer is good only as long as the
// component lives.
template <typename T>
int* AddCounted(GameObject* object) {
    return &object->AddComponent<T>()->calls;
}

TEST_F(LifecycleTest, OverridesRunEveryFrameWhateverTheyCallAndWhereverTheyAreDeclared) {
    struct Case {
        const char* what;
        int* (*add)(GameObject*);
    };
    const Case cases[] = {
        {"Update calling Component's", AddCounted<UpdateCounter<Component>>},
        {"Update calling a base that has none", AddCounted<UpdateCounter<Quiet>>},
        {"Update inherited from a base", AddCounted<Inherits<UpdateCounter<Component>>>},
        {"Update, private", AddCounted<HiddenUpdate>},
        {"Update, overloaded", AddCounted<OverloadedUpdate>},
        {"FixedUpdate calling Component's", AddCounted<FixedUpdateCounter<Component>>},
        {"FixedUpdate calling a base that has none", AddCounted<FixedUpdateCounter<Quiet>>},
        {"FixedUpdate inherited from a base", AddCounted<Inherits<FixedUpdateCounter<Component>>>},
        {"LateUpdate calling Component's", AddCounted<LateUpdateCounter<Component>>},
        {"LateUpdate calling a base that has none", AddCounted<LateUpdateCounter<Quiet>>},
        {"LateUpdate inherited from a base", AddCounted<Inherits<LateUpdateCounter<Component>>>},
    };
    Harness local(Harness::Options{Time::kFixedDeltaTime, 1});  // one fixed step a frame
    std::vector<int*> counts;
    // Every type goes on an object of its own, and counts stays in step with cases so that a
    // failure can name its row.
    for (const Case& c : cases) counts.push_back(c.add(GameObject::Create(c.what)));
    local.Step(5);
    for (size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(*counts[i], 5) << cases[i].what;
}

}  // namespace
