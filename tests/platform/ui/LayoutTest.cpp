/*
 * Checks where rectangles land for given anchors, pivot, size and anchored position, and how a
 * horizontal group places its children. The tests build widgets under one canvas, change a
 * rectangle or its parent, and compare the resulting corners or offsets with values worked out by
 * hand. MakeRect turns a screen centre into an offset from the parent's position, which lets the
 * expected numbers be read as screen pixels with y pointing up.
 */
#include <gtest/gtest.h>

#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/UiFixture.h"

namespace engine {
namespace {

class LayoutTest : public ::testing::Test, public testing::UiFixture {
  protected:
    Harness h;
    // Members are initialised in declaration order, so this must stay below h: the Harness has to
    // be up before MakeCanvas creates its object.
    Canvas* canvas = MakeCanvas();
};

TEST_F(LayoutTest, AnchorsPivotAndSizePlaceTheRectangle) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Vector2 cornerMin, cornerMax;  // on the screen
    };
    // Parent: 400 x 200 centred at (540, 960), so it spans (340, 860)..(740, 1060).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {490, 935}, {590, 985}},
        {"top left corner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -10}, {350, 1000}, {450, 1050}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {350, 880}, {730, 1040}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 5}, {340, 865}, {740, 895}},
    };
    RectTransform* parent = MakeRect(&canvas->transform(), {540, 960}, {400, 200}, "Parent");
    // For "top left corner" the anchor is the parent's corner (340, 1060); the offset (10, -10)
    // puts the pivot at (350, 1050), and the 100 x 50 size hangs down to (450, 1000). When
    // stretched, sizeDelta is added to the anchored span: 400 - 20 by 200 - 40 is 380 x 160.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rt = GameObject::Create(c.name, &parent->transform())->AddComponent<RectTransform>();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        // Corner 0 is the bottom left and corner 2 the top right.
        EXPECT_NEAR(corners[0].x, c.cornerMin.x, 1e-3f);
        EXPECT_NEAR(corners[0].y, c.cornerMin.y, 1e-3f);
        EXPECT_NEAR(corners[2].x, c.cornerMax.x, 1e-3f);
        EXPECT_NEAR(corners[2].y, c.cornerMax.y, 1e-3f);
        EXPECT_EQ(rt->anchoredPosition(), c.anchored);
    }
}

TEST_F(LayoutTest, ResizingTheParentKeepsAnchoredPositions) {
    RectTransform* parent = MakeRect(&canvas->transform(), {540, 960}, {400, 200}, "Parent");
    auto* child = GameObject::Create("Child", &parent->transform())->AddComponent<RectTransform>();
    child->SetAnchors({1, 1}, {1, 1});
    child->SetAnchoredPosition({-20, -20});
    parent->SetSizeDelta({600, 300});
    EXPECT_EQ(child->anchoredPosition(), Vector2(-20, -20));
    // The parent's right edge moves from 740 to 840, and the child keeps its 20 units from it, at
    // 820.
    EXPECT_NEAR(child->transform().position().x, 540 + 300 - 20, 1e-3f);
}

TEST_F(LayoutTest, MovingTheTransformMovesTheWidget) {
    RectTransform* rt = MakeRect(&canvas->transform(), {540, 960}, {100, 100});
    rt->transform().SetPosition({600, 1000, 0});
    // The position was set on the Transform, not the RectTransform, so the offset must be derived
    // back from it: (600 - 540, 1000 - 960).
    EXPECT_EQ(rt->anchoredPosition(), Vector2(60, 40));
}

TEST_F(LayoutTest, HorizontalGroupRowsChildrenWithPaddingAndSpacing) {
    RectTransform* row = MakeRect(&canvas->transform(), {540, 960}, {500, 100}, "Row");
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 10, 5, 5};
    group->spacing = 20;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    RectTransform* kids[3];
    for (int i = 0; i < 3; ++i) kids[i] = MakeRect(&row->transform(), {0, 0}, {100, 40});
    GameObject* hidden = MakeRect(&row->transform(), {0, 0}, {100, 40}, "Hidden")->gameObject();
    // An inactive child takes no place in the row; counted, it would make the shares below
    // quarters instead of thirds.
    hidden->SetActive(false);

    HorizontalLayoutGroup::ApplyAll();
    const float left = 540 - 250;
    for (int i = 0; i < 3; ++i) {
        Vector3 c[4];
        kids[i]->GetWorldCorners(c);
        // Each step is 100 of width plus 20 of spacing, so the left edges are 300, 420 and 540.
        EXPECT_NEAR(c[0].x, left + 10 + i * 120, 1e-3f) << i;
        EXPECT_NEAR(c[1].y, 960 + 50 - 5, 1e-3f) << i;  // top edge under the top padding
    }

    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    HorizontalLayoutGroup::ApplyAll();
    // (500 - 20 padding - 40 spacing) / 3 each.
    EXPECT_NEAR(kids[1]->size().x, 440.0f / 3, 1e-3f);
}

}  // namespace
}  // namespace engine
