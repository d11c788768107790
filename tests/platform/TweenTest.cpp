/*
 * Tests tweens by stepping a Harness a known number of frames and comparing the result with values
 * worked out by hand. The main fixture supplies a frame length of 0.05 s, one object to move, a
 * float for value tweens to write, and a log that stamps callbacks with the frame number. Nothing
 * advances between calls to Step, so a test can still change a start value after creating a tween.
 * A second fixture adds a canvas and a button for the UI tweens, and the timing and shake tests
 * build their own Harness.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/VectorMath.h"
#include "platform/tween/RotationTween.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

using namespace engine;

namespace {

// Frames of 0.05 s make every time in these tests land exactly on a frame.
Harness::Options Frames(float frameTime) {
    Harness::Options o;
    o.frameTime = frameTime;
    return o;
}

class TweenTest : public ::testing::Test {
  protected:
    // Declaration order matters: the Harness is built before obj and destroyed after the other
    // members, and t needs obj to exist.
    Harness h{Frames(0.05f)};
    GameObject* obj = GameObject::Create("Tweened");
    Transform& t = obj->transform();
    float value = 0;
    std::vector<std::string> log;

    // Linear, so that values partway can be worked out by hand. The start is not passed in: the
    // getter reads it from value when the tween first moves.
    std::shared_ptr<ValueTween<float>> ValueTo(float end, float duration) {
        auto tween = Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }
    // SetEase is chained with a dot, so its result is not the pointer that Append is given
    // elsewhere; this sets the ease and hands the pointer on.
    template <typename P>
    static P Linear(P tween) {
        tween->SetEase(Ease::Linear);
        return tween;
    }
    // Gives entries such as "begin@1", which let a test check order and timing in one comparison.
    void Mark(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }
    // Turns a time into a count of frames for Step. It rounds, since a float quotient can fall
    // just short of the whole number: 0.25 s is 5 frames.
    int Seconds(float s) const { return static_cast<int>(std::lround(s / 0.05f)); }
};

TEST_F(TweenTest, FirstTickReadsTheStartValueNotCreation) {
    DOMove(t, {10, 0, 0}, 1)->SetEase(Ease::Linear);
    t.SetPosition({6, 0, 0});  // same frame, after creation: the tween must start from here
    h.Step(Seconds(0.5f));
    // Halfway from 6 to 10. A start of 0 read at creation would give 5.
    EXPECT_NEAR(t.position().x, 8, 1e-4);
    h.Step(Seconds(0.5f));
    EXPECT_EQ(t.position().x, 10);
}

TEST_F(TweenTest, DelayedTweenReadsItsStartWhenTheDelayEnds) {
    DOMoveX(t, 10, 1)->SetDelay(0.5f).SetEase(Ease::Linear);
    h.Step(Seconds(0.25f));
    EXPECT_EQ(t.position().x, 0) << "nothing moves during the delay";
    t.SetPosition({4, 0, 0});
    // The rest of the delay and then half the tween: halfway from the new start of 4 to 10 is 7.
    h.Step(Seconds(0.25f) + Seconds(0.5f));
    EXPECT_NEAR(t.position().x, 7, 1e-4);
}

TEST_F(TweenTest, EveryEaseEndsExactlyOnTheEndValue) {
    const Ease eases[] = {Ease::Unset,      Ease::Linear,       Ease::InSine,     Ease::OutSine,
                          Ease::InOutSine,  Ease::InQuad,       Ease::OutQuad,    Ease::InOutQuad,
                          Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,
                          Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,    Ease::OutQuint,
                          Ease::InOutQuint, Ease::InExpo,       Ease::OutExpo,    Ease::InOutExpo,
                          Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InElastic,
                          Ease::OutElastic, Ease::InOutElastic, Ease::InBack,     Ease::OutBack,
                          Ease::InOutBack,  Ease::InBounce,     Ease::OutBounce,  Ease::InOutBounce};
    for (Ease ease : eases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Checked without a tolerance, since a curve that only came near 0 or 1 would make tweens
        // start or end slightly off.
        EXPECT_EQ(EaseCurve::Evaluate(ease, 0), 0.0f);
        EXPECT_EQ(EaseCurve::Evaluate(ease, 1), 1.0f);
        // An odd duration: the last frame runs past the end time and must not carry the value past it.
        value = 0.1f;
        auto tween = ValueTo(0.3f, 0.33f);
        tween->SetEase(ease);
        // The range relies on the elastic and back eases sitting together in the enum. These may
        // pass the end value on the way, so only the final value is checked for them.
        bool overshoots = ease >= Ease::InElastic && ease <= Ease::InOutBack;
        float highest = value;
        // Ten frames are 0.5 s; the 0.33 s tween ends on the seventh, and the rest show that it
        // stays put.
        for (int i = 0; i < 10; ++i) {
            h.Step();
            highest = std::max(highest, value);
        }
        EXPECT_EQ(value, 0.3f);
        if (!overshoots) {
            EXPECT_LE(highest, 0.3f);
        }
        EXPECT_FALSE(tween->IsActive());
    }
}

TEST_F(TweenTest, DefaultEaseIsTheGamesOneEase) {
    // Made without ValueTo, which would replace the default ease with a linear one.
    auto tween = Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    h.Step(Seconds(0.5f));
    EXPECT_NEAR(value, EaseCurve::Evaluate(EaseCurve::kDefault, 0.5f), 1e-5);
    EXPECT_EQ(EaseCurve::kDefault, Ease::OutQuad);
}

// A tween and a routine wait of the same length, started in the same Update, end on the same frame.
struct Starter : Component {
    // -1 stands for not finished yet.
    int tweenDone = -1, waitDone = -1;
    // Lets Update start the tween and the routine once only, both in the same frame.
    bool started = false;
    void Update() override {
        if (started) return;
        started = true;
        DOMoveX(transform(), 1, 1)->OnComplete([this] { tweenDone = static_cast<int>(Time::frameCount()); });
        StartCoroutine(Wait());
    }
    Routine Wait() {
        co_await engine::Seconds{1};
        waitDone = static_cast<int>(Time::frameCount());
    }
};

TEST(TweenTiming, EndsOnTheSameFrameAsARoutineWaitOfTheSameLength) {
    Harness h60;  // 60 fps: the frame times do not add up to whole seconds exactly
    auto* starter = GameObject::Create("Starter")->AddComponent<Starter>();
    h60.Step(3);
    // Runs a few frames past the expected frame 61, so a late finish shows up as a wrong number
    // and not as an unfinished -1.
    h60.Step(62);
    // Without this check, two values still at -1 would count as equal below.
    ASSERT_GT(starter->waitDone, 0);
    EXPECT_EQ(starter->tweenDone, starter->waitDone);
    EXPECT_EQ(starter->tweenDone, 61) << "started on frame 1, 60 frames of 1/60 s later";
}

TEST_F(TweenTest, SequenceRunsStepsIntervalsAndCallbacksOnTime) {
    float other = 0;
    auto s = Tweens::Sequence();
    // The first step fills 0 to 0.5 s with the joined one beside it until 0.25, the interval lasts
    // to 0.75, and the last step runs to 1.25. The join adds no length.
    s->AppendCallback([this] { Mark("begin"); })
        .Append(ValueTo(1, 0.5f))
        .Join(Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.25f))
        .AppendInterval(0.25f)
        .AppendCallback([this] { Mark("after-interval"); })
        .Append(ValueTo(2, 0.5f))
        .AppendCallback([this] { Mark("end"); });
    s->OnComplete([this] { Mark("complete"); });
    EXPECT_FLOAT_EQ(s->Duration(), 1.25f);

    h.Step(Seconds(0.25f));
    EXPECT_EQ(other, 1) << "the joined step runs alongside the first";
    EXPECT_NEAR(value, 0.5f, 1e-5);
    h.Step(Seconds(0.25f));
    EXPECT_EQ(value, 1);
    value = 10;  // moved during the interval: the next step starts from here, read when reached
    h.Step(Seconds(0.25f));
    // At 0.75 s the next step is only just starting, so the value has not left 10.
    EXPECT_NEAR(value, 10, 1e-4);
    h.Step(Seconds(0.25f));
    // Halfway from 10 to 2.
    EXPECT_NEAR(value, 6, 1e-4);
    h.Step(Seconds(0.25f));
    EXPECT_EQ(value, 2);
    // 0.75 s is frame 15 and 1.25 s is frame 25. A callback at time zero runs on the first tick,
    // and the sequence's last callback comes before its own OnComplete.
    EXPECT_EQ(log, (std::vector<std::string>{"begin@1", "after-interval@15", "end@25", "complete@25"}));
    EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, InsertPrependAndPrependIntervalPlaceSteps) {
    auto s = Tweens::Sequence();
    // The prepended interval shifts the value step to 0.5 to 1 s. Insert then places the move at 0
    // without shifting anything, and the cue at 0.75 s falls on frame 15.
    s->Append(ValueTo(1, 0.5f))
        .PrependInterval(0.5f)
        .Insert(0, DOMoveX(t, 1, 0.25f))
        .InsertCallback(0.75f, [this] { Mark("cue"); });
    EXPECT_FLOAT_EQ(s->Duration(), 1.0f);
    h.Step(Seconds(0.5f));
    EXPECT_NEAR(value, 0, 1e-4);
    EXPECT_EQ(t.position().x, 1);
    h.Step(Seconds(0.5f));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"cue@15"}));
}

TEST_F(TweenTest, SequenceRefusesATweenThatIsAlreadyRunningOrNested) {
    auto running = ValueTo(1, 1);
    // One frame is enough for the tween to count as running.
    h.Step();
    auto s = Tweens::Sequence();
    s->Append(running);
    EXPECT_EQ(s->stepCount(), 0u);
    EXPECT_TRUE(Log::Contains(
        "tweens: Sequence::Insert needs a fresh tween that is not running and not in another sequence"));
    auto fresh = ValueTo(1, 1);
    auto other = Tweens::Sequence();
    // Nesting it here is what makes the second sequence refuse it.
    s->Append(fresh);
    other->Append(fresh);
    EXPECT_EQ(other->stepCount(), 0u);
}

// One moment in a looping tween: the value expected at that time and whether the tween should
// still be active. A loop count of -1 never ends.
struct LoopCase {
    LoopType type;
    int loops;
    float at;  // seconds
    float expected;
    bool running;
};

// At 0.6 s Restart is 0.1 s into its second loop, so 0.2. Yoyo at 0.75 s is halfway back, and at
// 10.1 s, after twenty loops, it is going forward again. Incremental at 1.25 s has two whole loops
// and a half behind it, so 2.5; at 2 s it has stopped at 3.
TEST_F(TweenTest, LoopsRestartYoyoAndAddUp) {
    // 0 -> 1 in 0.5 s, linear.
    const LoopCase cases[] = {
        {LoopType::Restart, 3, 0.6f, 0.2f, true},      {LoopType::Restart, 3, 1.5f, 1.0f, false},
        {LoopType::Restart, -1, 10.1f, 0.2f, true},    {LoopType::Yoyo, 2, 0.75f, 0.5f, true},
        {LoopType::Yoyo, 2, 1.0f, 0.0f, false},        {LoopType::Yoyo, -1, 10.1f, 0.2f, true},
        {LoopType::Incremental, 3, 1.25f, 2.5f, true}, {LoopType::Incremental, 3, 2.0f, 3.0f, false},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " x" + std::to_string(c.loops) + " at " +
                     std::to_string(c.at));
        value = 0;
        int steps = 0;
        auto tween = ValueTo(1, 0.5f);
        tween->SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        h.Step(Seconds(c.at));
        EXPECT_NEAR(value, c.expected, 1e-4);
        EXPECT_EQ(tween->IsActive(), c.running);
        // The small addition keeps a quotient just under a whole number from losing a loop.
        // Incremental at 2 s gives 4, which the check below caps at the 3 loops asked for.
        int played = static_cast<int>(std::floor(c.at / 0.5f + 1e-4));
        EXPECT_EQ(steps, c.loops < 0 ? played : std::min(played, c.loops));
        // An endless tween would otherwise go on writing value in the next case, and its callback
        // would refer to a steps that no longer exists.
        tween->Kill();
    }
}

TEST_F(TweenTest, LoopingSequenceRestartsFromItsFirstStartValues) {
    auto s = Tweens::Sequence();
    int cues = 0;
    // Four scale steps and a pause of 0.2 s each make a loop of exactly one second.
    s->Append(DOScale(t, 1.2f, 0.2f))
        .Append(DOScale(t, 1.05f, 0.2f))
        .Append(DOScale(t, 1.1f, 0.2f))
        .Append(DOScale(t, 1.0f, 0.2f))
        .AppendInterval(0.2f)
        .AppendCallback([&] { ++cues; });
    s->SetLoops(-1);
    t.SetLocalScale(Vector3(0.5f));  // read at the first tick
    h.Step(Seconds(0.2f));
    EXPECT_NEAR(t.localScale().x, 1.2f, 1e-5);
    h.Step(Seconds(0.6f));
    EXPECT_NEAR(t.localScale().x, 1.0f, 1e-5);
    h.Step(Seconds(0.2f));
    EXPECT_EQ(cues, 1);
    EXPECT_NEAR(t.localScale().x, 0.5f, 1e-4) << "the next loop begins at the very first start value";
    h.Step(Seconds(0.1f));
    // Half of the first step, which again runs from 0.5 to 1.2 and not from the 1.0 the last loop
    // ended on.
    EXPECT_NEAR(t.localScale().x, 0.5f + 0.7f * EaseCurve::Evaluate(EaseCurve::kDefault, 0.5f), 1e-4);
    // Brings the total to 10 s, which is ten full loops and so ten cues.
    h.Step(Seconds(0.9f) + Seconds(8.0f));
    EXPECT_EQ(cues, 10);
    EXPECT_TRUE(s->IsActive());
}

TEST_F(TweenTest, YoyoSequencePlaysItsStepsBackwards) {
    auto s = Tweens::Sequence();
    // Both steps are linear, so halfway through the backward pass is also half the distance.
    s->Append(ValueTo(1, 0.5f)).Append(Linear(DOMoveX(t, 2, 0.5f)));
    s->SetLoops(2, LoopType::Yoyo);
    h.Step(Seconds(1.0f));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(t.position().x, 2);
    // A quarter second into the way back matches 0.75 s of the way out: halfway through the move,
    // with the value step not yet reached.
    h.Step(Seconds(0.25f));
    EXPECT_EQ(value, 1) << "the later step unwinds first";
    EXPECT_NEAR(t.position().x, 1, 1e-4);
    h.Step(Seconds(0.75f));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(t.position().x, 0);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValueWhereItIs) {
    bool completed = false, killed = false;
    auto tween = ValueTo(1, 1);
    tween->OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    h.Step(Seconds(0.5f));
    tween->Kill(false);
    // Long enough for the tween to have reached its end had it survived.
    h.Step(Seconds(1));
    EXPECT_NEAR(value, 0.5f, 1e-5);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
    int completed = 0, inner = 0;
    auto s = Tweens::Sequence();
    s->Append(ValueTo(1, 1)).AppendCallback([&] { ++inner; }).Append(DOMoveX(t, 5, 1));
    s->OnComplete([&] { ++completed; });
    h.Step(Seconds(0.5f));
    // Only the first step is under way here. The move has not started, yet it too must land on its
    // end value.
    s->Kill(true);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(t.position().x, 5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(inner, 0) << "callbacks inside the sequence are jumped over";
    h.Step(Seconds(2));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillWithCompleteOnAnEndlessLoopEndsTheCurrentLoop) {
    auto s = Tweens::Sequence();
    s->Append(DOLocalMoveX(t, -30, 0.4f)).Append(DOLocalMoveX(t, 0, 0.4f)).AppendInterval(0.5f);
    s->SetLoops(-1);
    h.Step(Seconds(0.2f));
    // An endless loop has no last end, so the end of the current one counts: x goes to 0, where
    // the second step finishes, although the first was still heading for -30.
    s->Kill(true);
    EXPECT_EQ(t.localPosition().x, 0);
    h.Step(Seconds(1));
    EXPECT_EQ(t.localPosition().x, 0);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    GameObject* other = GameObject::Create("Other");
    DOMoveX(t, 10, 1);
    DOScale(t, 2, 1);
    DOMoveX(other->transform(), 10, 1);
    h.Step(Seconds(0.5f));
    Vector3 held = t.position();
    // The move and the scale are counted; the other object's move is not.
    EXPECT_EQ(DOKill(t), 2);
    // The tweens were made on the Transform but are found through its GameObject.
    EXPECT_FALSE(Tweens::IsTweening(obj));
    EXPECT_TRUE(Tweens::IsTweening(other));
    h.Step(Seconds(1));
    EXPECT_EQ(t.position(), held);
    EXPECT_EQ(other->transform().position().x, 10);
    EXPECT_EQ(Tweens::Kill(other, true), 0) << "it already finished";
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTarget) {
    bool completed = false, killed = false, cue = false;
    DOMoveX(t, 10, 1)->OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    auto s = Tweens::Sequence();  // takes its first step's target
    s->Append(DOScale(t, 2, 0.5f)).AppendCallback([&] { cue = true; });
    // Endless, so only the death of the target can stop it.
    s->SetLoops(-1);
    auto survivor = ValueTo(1, 1);
    h.Step(Seconds(0.25f));
    // Neither obj nor t is used after this point.
    GameObject::Destroy(obj);
    h.Step();
    EXPECT_FALSE(s->IsActive());
    h.Step(Seconds(1));
    EXPECT_FALSE(completed);
    EXPECT_FALSE(killed) << "no callback may run into a destroyed object";
    EXPECT_FALSE(cue);
    EXPECT_EQ(value, 1) << "other tweens carry on";
    // The survivor has had 1.3 s for its one second, so it is finished as well.
    EXPECT_EQ(TweenManager::Active()->ActiveCount(), 0);
}

// A value tween into a component's field, named after that component, cannot write into it once
// the component is gone.
struct Dial : Component {
    float level = 0;
};

TEST_F(TweenTest, AValueTweenWithATargetStopsWritingWhenItGoes) {
    auto* dial = obj->AddComponent<Dial>();
    // The first argument ties the tween to the component. Both lambdas hold a bare pointer, so the
    // tween has to stop before the component is gone.
    auto tween = Tweens::To(
        dial, [dial] { return dial->level; }, [dial](float v) { dial->level = v; }, 1.0f, 1.0f);
    h.Step(Seconds(0.5f));
    EXPECT_GT(dial->level, 0);
    // Only the component goes; obj lives on, so watching the object alone would not stop the
    // tween.
    GameObject::Destroy(dial);
    h.Step();
    EXPECT_FALSE(tween->IsActive());
    h.Step(Seconds(1));  // under the sanitizers a write into the freed component would show here
}

TEST_F(TweenTest, ASequenceStepWhoseTargetDiedIsSkipped) {
    GameObject* doomed = GameObject::Create("Doomed");
    auto s = Tweens::Sequence();  // its first step has no target, so neither has the sequence
    s->Append(ValueTo(1, 0.5f)).Append(DOMoveX(doomed->transform(), 5, 0.5f)).Append(DOMoveX(t, 3, 0.5f));
    // Destroyed before the first tick, so the step is already dead when the sequence gets to it.
    GameObject::Destroy(doomed);
    h.Step(Seconds(1.5f));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(t.position().x, 3);
}

TEST_F(TweenTest, ScaledTimeStopsWithTheTimeScaleUnscaledDoesNot) {
    float real = 0;
    ValueTo(1, 1);
    // SetUpdate(true) makes this tween run on unscaled time.
    Tweens::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
        ->SetEase(Ease::Linear)
        .SetUpdate(true);
    Time::SetTimeScale(0);
    h.Step(Seconds(0.5f));
    EXPECT_EQ(value, 0);
    EXPECT_NEAR(real, 0.5f, 1e-5);
    Time::SetTimeScale(2);
    // A quarter second at double speed is half a second of scaled time, and the stopped half
    // second before it added nothing.
    h.Step(Seconds(0.25f));
    EXPECT_NEAR(value, 0.5f, 1e-5);
    Time::SetTimeScale(1);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensDuringTheTick) {
    auto first = DOMoveX(t, 1, 0.5f);
    first->OnComplete([this] {
        Mark("first");
        DOMoveX(t, 2, 0.5f)->OnComplete([this] { Mark("second"); });
    });
    auto doomed = ValueTo(1, 1);
    // Takes doomed by reference: a copy of the pointer stored in the tween's own callback would
    // make the tween own itself.
    doomed->OnUpdate([&] {
        if (value >= 0.5f) doomed->Kill();
    });
    // 21 frames, one more than the two chained moves of ten frames need.
    h.Step(Seconds(1.05f));
    EXPECT_EQ(t.position().x, 2);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    // The chained tween was made during frame 10's tick: it moves from frame 11 on.
    EXPECT_EQ(log, (std::vector<std::string>{"first@10", "second@20"}));
}

TEST_F(TweenTest, RotationTakesTheShortWayOrTheWholeTurn) {
    t.SetEulerAngles({0, 350, 0});
    DORotate(t, {0, 10, 0}, 1)->SetEase(Ease::Linear);
    h.Step(Seconds(0.5f));
    // Measured as an angle from the identity, because y could read as close to 0 or close to 360.
    EXPECT_LT(Quat::Angle(t.rotation(), kIdentity), 0.01f) << "halfway from 350 to 10 is 0";
    h.Step(Seconds(0.5f));
    EXPECT_TRUE(Quat::Approximately(t.rotation(), Quat::Euler(0, 10, 0)));

    GameObject* wheel = GameObject::Create("Wheel");
    Transform& w = wheel->transform();
    DOLocalRotate(w, {0, 0, -360}, 1, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
    h.Step(Seconds(0.25f));
    // A quarter of -360 is -90, which reads back as 270. The short way would not turn at all,
    // since start and end are the same orientation.
    EXPECT_NEAR(w.localEulerAngles().z, 270, 0.01f);
    h.Step(Seconds(0.25f));
    EXPECT_NEAR(w.localEulerAngles().z, 180, 0.01f);
    h.Step(Seconds(0.5f));
    EXPECT_LT(Quat::Angle(w.localRotation(), kIdentity), 0.01f);
}

TEST_F(TweenTest, RelativeTweensAddToTheStart) {
    t.SetPosition({1, 2, 3});
    // Without SetRelative this would end at (1, 1, 1) and not at (2, 3, 4).
    DOMove(t, {1, 1, 1}, 0.5f)->SetRelative();
    DOLocalRotate(t, {0, 90, 0}, 0.5f)->SetRelative();
    h.Step(Seconds(0.5f));
    EXPECT_EQ(t.position(), Vector3(2, 3, 4));
    EXPECT_TRUE(Quat::Approximately(t.localRotation(), Quat::Euler(0, 90, 0)));
}

// Records one whole shake, 20 frames for one second, in a Harness of its own, so that only the
// seed differs between calls.
std::vector<Vector3> ShakePath(uint64_t seed) {
    Harness::Options o;
    o.seed = seed;
    o.frameTime = 0.05f;
    Harness h(o);
    Transform& t = GameObject::Create("Shaken")->transform();
    t.SetLocalPosition({5, 5, 0});
    DOShakePosition(t, 1, Vector3(13, 13, 0), 10, 90, false, true);
    std::vector<Vector3> path;
    for (int i = 0; i < 20; ++i) {
        h.Step();
        path.push_back(t.localPosition());
    }
    return path;
}

TEST(TweenShake, ShakeRepeatsForASeedStaysInBoundsAndEndsWhereItBegan) {
    std::vector<Vector3> a = ShakePath(7), b = ShakePath(7), c = ShakePath(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a.back(), Vector3(5, 5, 0));
    // The largest offsets of the first six frames and of the rest, to show the fading.
    float early = 0, late = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        Vector3 offset = a[i] - Vector3(5, 5, 0);
        EXPECT_EQ(offset.z, 0) << "no strength on z, no motion on z";
        // Up to 13 on both x and y gives a diagonal of about 18.4; the small extra allows for
        // rounding.
        EXPECT_LE(Vec3::Magnitude(offset), 13 * std::sqrt(2.0f) + 1e-3f);
        (i < 6 ? early : late) = std::max(i < 6 ? early : late, Vec3::Magnitude(offset));
    }
    EXPECT_GT(early, late) << "fades out";
    // Keeps a shake that hardly moves from passing.
    EXPECT_GT(early, 5);
}

TEST_F(TweenTest, PunchSwingsBothWaysAndReturns) {
    DOPunchScale(t, Vector3(0.2f), 0.5f, 10, 1);
    // Both begin at the resting scale of 1, so a swing to one side only leaves the other at 1 and
    // fails.
    float highest = 1, lowest = 1;
    for (int i = 0; i < Seconds(0.5f); ++i) {
        h.Step();
        highest = std::max(highest, t.localScale().x);
        lowest = std::min(lowest, t.localScale().x);
    }
    EXPECT_GT(highest, 1.05f);
    EXPECT_LT(lowest, 0.95f);
    EXPECT_EQ(t.localScale(), Vector3(1));
}

TEST_F(TweenTest, TweensWithoutATargetDieWithTheirScene) {
    SceneManager::Register("TweenSceneA", [] {});
    SceneManager::Register("TweenSceneB", [] {});
    h.Load("TweenSceneA");
    // Created while the first scene is loaded and without a target, so it goes with that scene. At
    // 10 s, neither tween is meant to finish by itself during the loads.
    auto loose = ValueTo(1, 10);
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject::DontDestroyOnLoad(keeper);
    auto kept = DOMoveX(keeper->transform(), 1, 10);
    h.Load("TweenSceneB");
    EXPECT_FALSE(loose->IsActive());
    EXPECT_TRUE(kept->IsActive());
}

}  // namespace

#include "platform/tween/UiTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Adds a button under a canvas to the base fixture, whose Harness is already built when these
// objects are created.
class UiTweenTest : public TweenTest {
  protected:
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* button = GameObject::Create("Button", &canvas->transform());
    // Null until SetUp has added the components, which happens before the test body runs.
    RectTransform* rect = nullptr;
    Image* image = nullptr;

    void SetUp() override {
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        rect = button->AddComponent<RectTransform>();
        image = button->AddComponent<Image>();
    }
};

TEST_F(UiTweenTest, FadesChangeOnlyTheAlpha) {
    image->color = {0.2f, 0.4f, 0.6f, 1};
    Text* caption = GameObject::Create("Caption", &button->transform())->AddComponent<Text>();
    caption->color = {1, 0, 0, 0.25f};
    auto* group = button->AddComponent<CanvasGroup>();
    // Two fades go down and the caption's goes up. The colours are compared exactly, so a fade
    // that disturbs red, green or blue fails.
    DOFade(*image, 0.25f, 0.5f);
    DOFade(*caption, 1, 0.5f);
    DOFade(*group, 0, 0.5f);
    h.Step(Seconds(0.5f));
    EXPECT_EQ(image->color, Color(0.2f, 0.4f, 0.6f, 0.25f));
    EXPECT_EQ(caption->color, Color(1, 0, 0, 1));
    EXPECT_EQ(group->alpha, 0);
}

TEST_F(UiTweenTest, FillsColoursAndAnchoredPositions) {
    image->SetFillAmount(1);
    DOFillAmount(*image, 0, 4)->SetEase(Ease::Linear);
    DOColor(*image, Color(0, 0, 0, 1), 0.5f);
    rect->SetAnchoredPosition({-236, 140});
    DOAnchorPos(*rect, {236, 140}, 1)->SetEase(Ease::Linear);
    h.Step(Seconds(0.5f));
    EXPECT_EQ(image->color, Color(0, 0, 0, 1));
    EXPECT_NEAR(rect->anchoredPosition().x, 0, 1e-3);
    // Two seconds in all: half of the four-second fill, and past the end of the move and the
    // colour change.
    h.Step(Seconds(1.5f));
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-5);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(236, 140));
    EXPECT_EQ(DOKill(*image), 1) << "the fill; the colour tween has ended";
}

// The rolling-wheel offer button: move, whole turn and shake together, two scale pulses, a pause,
// all looping; switching it off jumps to the end of the loop.
TEST_F(UiTweenTest, AnOfferButtonSequenceLoopsAndStopsCleanly) {
    Transform& wheel = GameObject::Create("Wheel", &button->transform())->transform();
    // The wheel hangs under the button being shaken, so the checks use its local position, which
    // the shake leaves alone.
    wheel.SetLocalPosition({-236, 140, 0});
    rect->SetAnchoredPosition({10, 20});
    auto s = Tweens::Sequence();
    // Move, turn and shake share the first second, the pulses take 0.2 s each and the pause 0.5,
    // which makes 1.9 s.
    s->Append(DOLocalMove(wheel, {236, 140, 0}, 1))
        .Join(DOLocalRotate(wheel, {0, 0, -360}, 1, RotateMode::FastBeyond360))
        .Join(DOShakeAnchorPos(*rect, 1, 13, 10, 90, false, true))
        .Append(DOScale(wheel, 1.2f, 0.2f))
        .Append(DOScale(wheel, 1.0f, 0.2f))
        .AppendInterval(0.5f);
    s->SetLoops(-1);
    EXPECT_FLOAT_EQ(s->Duration(), 1.9f);
    h.Step(Seconds(0.5f));
    EXPECT_NE(rect->anchoredPosition(), Vector2(10, 20)) << "shaking";
    h.Step(Seconds(0.5f));
    EXPECT_EQ(wheel.localPosition(), Vector3(236, 140, 0));
    EXPECT_EQ(rect->anchoredPosition(), Vector2(10, 20)) << "the shake ends where it began";
    h.Step(Seconds(0.2f));
    EXPECT_NEAR(wheel.localScale().x, 1.2f, 1e-5);
    // The first 0.7 s finish the loop begun above and the other 0.5 s are half of the second
    // loop's move. OutQuad is at 0.75 there, so x is near 118.
    h.Step(Seconds(0.7f) + Seconds(0.5f));
    EXPECT_NEAR(wheel.localPosition().x, -236 + 472 * EaseCurve::Evaluate(EaseCurve::kDefault, 0.5f), 1e-2)
        << "second loop, from the start again";
    // Stopped in mid-move and mid-shake, the wheel goes to the end of this loop and the button
    // back to its resting place.
    s->Kill(true);
    EXPECT_EQ(wheel.localPosition(), Vector3(236, 140, 0));
    EXPECT_EQ(wheel.localScale(), Vector3(1));
    EXPECT_EQ(rect->anchoredPosition(), Vector2(10, 20));
    EXPECT_FALSE(Tweens::IsTweening(wheel.gameObject()));
}

}  // namespace
