/*
 * Checks which widget receives the pointer, and what becomes of clicks, drags and joystick
 * movement. Tests lay out widgets with the UiFixture helpers, step once, then move a simulated
 * pointer through the Harness or ask EventSystem directly. Tap and Drag can be checked as soon as
 * they return, while Press, MoveTo and Release are each followed by a Step so that a frame handles
 * them. Direct queries need no step and must reflect a change to a widget at once.
 */
#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace engine {
namespace {

// Adds the widget helpers to the test class but no Harness; each test, or each case in a loop,
// makes its own before its first canvas.
class EventSystemTest : public ::testing::Test, public testing::UiFixture {};

// The buttons are centred on 500 and 550 and 200 wide, so they span 400 to 600 and 450 to 650. A
// tap at 525 lies on both and must reach the upper one alone; 420 lies on the lower one alone,
// which shows that it was clickable all along.
TEST_F(EventSystemTest, ClickGoesToTheTopWidgetOnly) {
    struct Case {
        const char* name;
        int lowerOrder, upperOrder;  // canvas sorting orders; equal: same canvas, later sibling on top
        bool upperCreatedFirst;
    };
    const Case cases[] = {
        {"later sibling over earlier", 0, 0, false},
        {"higher canvas over lower, created first", 0, 5, true},
        {"higher canvas over lower, created last", 0, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        int lower = 0, upper = 0;
        // Equal orders stand for one shared canvas, where the button made later is the later
        // sibling and so lies on top.
        if (c.lowerOrder == c.upperOrder) {
            Canvas* canvas = MakeCanvas();
            MakeButton(&canvas->transform(), {500, 500}, {200, 200}, &lower);
            MakeButton(&canvas->transform(), {550, 550}, {200, 200}, &upper);
        } else {
            // Creation order and sorting order are varied separately. With orders 0 and 5 and the
            // upper one created first, the first canvas gets 5 and must still win over the one
            // made after it.
            Canvas* first = MakeCanvas(c.upperCreatedFirst ? c.upperOrder : c.lowerOrder);
            Canvas* second = MakeCanvas(c.upperCreatedFirst ? c.lowerOrder : c.upperOrder);
            Canvas* up = c.upperCreatedFirst ? first : second;
            Canvas* low = c.upperCreatedFirst ? second : first;
            MakeButton(&low->transform(), {500, 500}, {200, 200}, &lower);
            MakeButton(&up->transform(), {550, 550}, {200, 200}, &upper);
        }
        h.Step();
        h.Tap({525, 525});
        EXPECT_EQ(upper, 1);
        EXPECT_EQ(lower, 0);
        h.Tap({420, 420});  // only the lower one is here
        EXPECT_EQ(lower, 1);
        EXPECT_EQ(upper, 1);
    }
}

// A 400-unit cover, made after the 200-unit button and centred on the same point, hides it
// entirely. Whether the tap gets through therefore depends only on what the case does to the
// cover.
TEST_F(EventSystemTest, WhatLetsThePointerThroughToTheButtonBelow) {
    struct Case {
        const char* name;
        void (*cover)(Image*);
        bool clicksBelow;
    };
    const Case cases[] = {
        {"an opaque image blocks", [](Image*) {}, false},
        {"an invisible image still blocks", [](Image* i) { i->color.a = 0; }, false},
        {"raycastTarget off", [](Image* i) { i->raycastTarget = false; }, true},
        {"group not blocking raycasts",
         [](Image* i) { i->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, true},
        {"cover hidden", [](Image* i) { i->gameObject()->SetActive(false); }, true},
        {"cover disabled", [](Image* i) { i->SetEnabled(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        int clicks = 0;
        Canvas* canvas = MakeCanvas();
        MakeButton(&canvas->transform(), {300, 300}, {200, 200}, &clicks);
        c.cover(MakeImage(&canvas->transform(), {300, 300}, {400, 400}, "Cover"));
        h.Step();
        h.Tap({300, 300});
        EXPECT_EQ(clicks, c.clicksBelow ? 1 : 0);
    }
}

// The event system keeps what it found between queries; a query after any change answers as one
// made from scratch would.
TEST_F(EventSystemTest, TopWidgetFollowsChangesMadeAfterAQuery) {
    // The changes are plain function pointers and cannot capture, so everything they touch travels
    // in this struct, including the fixture that makes new images.
    struct Scene {
        Canvas *canvas, *other;  // other: below the first
        Image *below, *cover;
        UiFixture* ui;
    };
    struct Case {
        const char* name;
        void (*change)(Scene&);
        const char* expected;  // the object hit, or "" for none
    };
    const Case cases[] = {
        {"unchanged", [](Scene&) {}, "Cover"},
        {"cover moved under", [](Scene& s) { s.cover->transform().SetSiblingIndex(0); }, "Below"},
        {"below moved on top", [](Scene& s) { s.below->transform().SetAsLastSibling(); }, "Below"},
        {"cover moved to the lower canvas",
         [](Scene& s) { s.cover->transform().SetParent(&s.other->transform(), true); }, "Below"},
        {"cover's new canvas raised",
         [](Scene& s) {
             s.cover->transform().SetParent(&s.other->transform(), true);
             (void)EventSystem::RaycastTop({300, 300});
             // The query just above saw Cover on this canvas at order -1, beneath Below. Raising
             // the canvas to 5 must overturn that answer, so a sorting order remembered from the
             // query would fail here.
             s.other->sortingOrder = 5;
         },
         "Cover"},
        {"cover disabled", [](Scene& s) { s.cover->SetEnabled(false); }, "Below"},
        {"cover hidden", [](Scene& s) { s.cover->gameObject()->SetActive(false); }, "Below"},
        {"cover no target", [](Scene& s) { s.cover->raycastTarget = false; }, "Below"},
        {"a new image on top",
         [](Scene& s) {
             // Smaller than the cover but still over the queried point, and added last, so it is
             // the top sibling.
             s.ui->MakeImage(&s.canvas->transform(), {300, 300}, {50, 50}, "New");
         },
         "New"},
        {"both destroyed",
         [](Scene& s) {
             // Both objects must stop being hit straight after Destroy, before the step that
             // removes them; the loop queries once on each side of that step.
             GameObject::Destroy(s.cover->gameObject());
             GameObject::Destroy(s.below->gameObject());
         },
         ""},
        {"the canvas put inside the lower one",
         [](Scene& s) {
             s.other->sortingOrder = 5;
             // Both images move along with their canvas, so their order between themselves is
             // unchanged and Cover stays on top.
             s.canvas->transform().SetParent(&s.other->transform(), true);
         },
         "Cover"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        // The image pointers start out null because the images need the canvas made here; they are
        // filled in just below.
        Scene s{MakeCanvas(0, "Canvas"), MakeCanvas(-1, "Other"), nullptr, nullptr, this};
        s.below = MakeImage(&s.canvas->transform(), {300, 300}, {200, 200}, "Below");
        s.cover = MakeImage(&s.canvas->transform(), {300, 300}, {400, 400}, "Cover");
        h.Step();
        // This query also gives the event system something to keep, without which the change that
        // follows would not test a stale answer. It stops the test if Cover is not on top to begin
        // with.
        ASSERT_EQ(EventSystem::RaycastTop({300, 300}), s.cover->gameObject());
        c.change(s);
        GameObject* top = EventSystem::RaycastTop({300, 300});
        // A null result stands for no hit and is compared as the empty name.
        EXPECT_EQ(top ? top->name : "", c.expected);
        h.Step();  // what is destroyed is gone
        top = EventSystem::RaycastTop({300, 300});
        EXPECT_EQ(top ? top->name : "", c.expected);
    }
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOverThePressedButton) {
    Harness h;
    int a = 0, b = 0;
    Canvas* canvas = MakeCanvas();
    MakeButton(&canvas->transform(), {200, 200}, {150, 150}, &a, "A");
    MakeButton(&canvas->transform(), {600, 200}, {150, 150}, &b, "B");
    h.Step();

    h.Drag({200, 200}, {600, 200}, 4);  // press A, let go over B
    EXPECT_EQ(a + b, 0);

    // The pointer goes down on A, which spans 125 to 275 on both axes, leaves for an empty spot
    // and returns to (210, 190). Only where the release happens counts, not the path. No
    // DragRecorder sits above these buttons, so the long move does not turn into a drag that would
    // take the click away.
    h.Press({200, 200});
    h.Step();
    h.MoveTo({600, 600});
    h.Step();
    h.MoveTo({210, 190});
    h.Step();
    h.Release();
    h.Step();
    EXPECT_EQ(a, 1) << "leaving and coming back before the release still clicks";

    h.Tap({200, 200});
    EXPECT_EQ(a, 2);
    // An empty spot: the total must stay at the two clicks A already has.
    h.Tap({1000, 1800});
    EXPECT_EQ(a + b, 2);
}

// The stretched label lies over the whole button, so a click landing on the child has to be passed
// up to the parent that holds the Button.
TEST_F(EventSystemTest, ClickOnAChildGoesToItsButton) {
    Harness h;
    int clicks = 0;
    Canvas* canvas = MakeCanvas();
    Button* button = MakeButton(&canvas->transform(), {540, 960}, {300, 120}, &clicks);
    auto* label = GameObject::Create("Label", &button->transform())->AddComponent<RectTransform>();
    label->Stretch();
    label->gameObject()->AddComponent<Text>()->text = "OK";
    h.Step();
    h.Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

// A button that is switched off must swallow the tap rather than let it fall through: no click is
// counted, yet the point still counts as being over the UI.
TEST_F(EventSystemTest, NotInteractableButtonsDoNotClickButStillCatchThePointer) {
    struct Case {
        const char* name;
        void (*disable)(Button*);
    };
    const Case cases[] = {
        {"button not interactable", [](Button* b) { b->interactable = false; }},
        {"group not interactable",
         [](Button* b) { b->gameObject()->AddComponent<CanvasGroup>()->interactable = false; }},
        {"parent group not interactable",
         [](Button* b) {
             // The button's parent is the canvas itself, so this group switches off everything
             // under it.
             b->transform().parent()->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        int clicks = 0;
        Canvas* canvas = MakeCanvas();
        Button* b = MakeButton(&canvas->transform(), {540, 960}, {300, 120}, &clicks);
        c.disable(b);
        h.Step();
        h.Tap({540, 960});
        EXPECT_EQ(clicks, 0);
        EXPECT_TRUE(EventSystem::IsOverUi({540, 960}));
    }
}

TEST_F(EventSystemTest, IgnoreParentGroupsRestoresInteraction) {
    Harness h;
    int clicks = 0;
    Canvas* canvas = MakeCanvas();
    canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    Button* b = MakeButton(&canvas->transform(), {540, 960}, {300, 120}, &clicks);
    // The button's own group is left interactable and cuts the chain upwards, so the canvas group
    // that is switched off no longer reaches it.
    b->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    h.Step();
    h.Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PointerOverUi) {
    Harness h;
    Canvas* canvas = MakeCanvas();
    Image* panel = MakeImage(&canvas->transform(), {540, 1700}, {1080, 400});
    h.Step();

    // The panel spans y 1500 to 1900. The press starts on it and then moves down to 600 with the
    // finger still held, so the answer must follow the present position and not where the press
    // began.
    h.Press({540, 1700});
    h.Step();
    EXPECT_TRUE(Input::IsPointerOverUI());
    h.MoveTo({540, 600});
    h.Step();
    EXPECT_FALSE(Input::IsPointerOverUI());
    h.Release();
    h.Step();

    // No step lies between these changes and the queries, so each toggle has to take effect
    // immediately, in both directions.
    panel->raycastTarget = false;
    EXPECT_FALSE(EventSystem::IsOverUi({540, 1700}));
    panel->raycastTarget = true;
    canvas->gameObject()->SetActive(false);
    EXPECT_FALSE(EventSystem::IsOverUi({540, 1700}));
    canvas->gameObject()->SetActive(true);
    EXPECT_TRUE(EventSystem::IsOverUi({540, 1700}));
}

TEST_F(EventSystemTest, RotatedAndScaledWidgetsAreHitWhereTheyAreDrawn) {
    Harness h;
    Canvas* canvas = MakeCanvas();
    Image* bar = MakeImage(&canvas->transform(), {540, 960}, {600, 40});
    bar->transform().SetLocalEulerAngles({0, 0, 90});  // now tall and thin
    h.Step();
    // Unrotated, the bar spans x 240 to 840 and y 940 to 980. Turned by 90 degrees it spans x 520
    // to 560 and y 660 to 1260, so (540, 1200) is now inside and (780, 960) outside.
    EXPECT_TRUE(EventSystem::IsOverUi({540, 1200}));
    EXPECT_FALSE(EventSystem::IsOverUi({780, 960}));
    bar->transform().SetLocalEulerAngles({0, 0, 0});
    // Half the width leaves x 390 to 690, so 780 misses and 680 still hits.
    bar->transform().SetLocalScale({0.5f, 1, 1});
    EXPECT_FALSE(EventSystem::IsOverUi({780, 960}));
    EXPECT_TRUE(EventSystem::IsOverUi({680, 960}));
}

// Counts the stages of a drag, so a test can tell one that never began from one that began and
// ended exactly once.
struct DragRecorder : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    int begins = 0, drags = 0, ends = 0;
    Vector2 lastDelta{0};
    void OnBeginDrag(const PointerEventData&) override { ++begins; }
    void OnDrag(const PointerEventData& e) override {
        ++drags;
        lastDelta = e.delta;
    }
    void OnEndDrag(const PointerEventData&) override { ++ends; }
};

TEST_F(EventSystemTest, DragStartsPastTheThresholdAndTakesTheClickFromAButtonInside) {
    Harness h;
    Canvas* canvas = MakeCanvas();
    Image* area = MakeImage(&canvas->transform(), {540, 960}, {800, 800}, "Scroll");
    // The recorder sits on the parent area while the pointer goes down on the button inside it, so
    // the drag has to be handed up from the button to the area.
    auto* rec = area->gameObject()->AddComponent<DragRecorder>();
    int clicks = 0;
    MakeButton(&area->transform(), {540, 960}, {200, 200}, &clicks);
    h.Step();

    h.Press({540, 960});
    h.Step();
    h.MoveTo({545, 960});  // under the threshold: still a tap
    h.Step();
    EXPECT_EQ(rec->begins, 0);
    h.Release();
    h.Step();
    EXPECT_EQ(clicks, 1);

    // Moves 100 units where the tap above moved 5, which is enough to begin a drag. From then on
    // the area owns the pointer, and the release must not add a second click.
    h.Drag({540, 960}, {540, 1060}, 5);
    EXPECT_EQ(rec->begins, 1);
    EXPECT_GE(rec->drags, 1);
    EXPECT_EQ(rec->ends, 1);
    EXPECT_EQ(clicks, 1) << "the drag took the pointer from the button";
}

TEST_F(EventSystemTest, DestroyingThePressedButtonMidPressIsHarmless) {
    Harness h;
    int clicks = 0;
    Canvas* canvas = MakeCanvas();
    Button* b = MakeButton(&canvas->transform(), {540, 960}, {300, 300}, &clicks);
    h.Step();
    h.Press({540, 960});
    h.Step();
    // The button goes away between press and release, and the step removes it for good. The
    // release must then cope with a pressed object that no longer exists.
    GameObject::Destroy(b->gameObject());
    h.Step();
    h.Release();
    h.Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, JoystickReadsMinusOneToOneAndRecentresOnRelease) {
    Harness h;
    Canvas* canvas = MakeCanvas();
    Image* bg = MakeImage(&canvas->transform(), {300, 300}, {200, 200}, "Joystick");
    auto* stick = bg->gameObject()->AddComponent<Joystick>();
    stick->handle = MakeRect(&bg->transform(), {300, 300}, {80, 80}, "Handle");
    h.Step();

    struct Case {
        Vector2 finger;
        Vector2 expected;
    };
    // The background is 200 units wide, so the stick's reach is 100 from its centre at (300, 300).
    // A finger at 350 gives 50 / 100 = 0.5. At (400, 400) the offset is (1, 1) with length 1.414,
    // so it is scaled back to length 1, about 0.707 on each axis; clamping the axes one by one
    // would give 1 and 1.
    const Case cases[] = {
        {{350, 300}, {0.5f, 0}},
        {{400, 300}, {1, 0}},
        {{300, 200}, {0, -1}},
        {{600, 300}, {1, 0}},  // beyond the rim: clamped
        {{400, 400}, {0.70710677f, 0.70710677f}},
    };
    // The finger stays down through all the cases; a press at the exact centre reads as zero.
    h.Press({300, 300});
    h.Step();
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0);
    for (const Case& c : cases) {
        h.MoveTo(c.finger);
        h.Step();
        EXPECT_NEAR(stick->Horizontal(), c.expected.x, 1e-5f);
        EXPECT_NEAR(stick->Vertical(), c.expected.y, 1e-5f);
    }
    // Relies on the diagonal case being last: the handle rests at 0.707 times the reach of 100,
    // held on the rim like the reading.
    EXPECT_NEAR(stick->handle->anchoredPosition().x, 0.70710677f * 100, 1e-3f);
    h.Release();
    h.Step();
    EXPECT_EQ(stick->Direction(), Vector2(0));
    EXPECT_EQ(stick->handle->anchoredPosition(), Vector2(0));
}

}  // namespace
}  // namespace engine
