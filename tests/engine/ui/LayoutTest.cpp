/*
 * Checks the exact rectangles that vertical, horizontal and grid groups give their children.
 * Container builds a group of the asked type around the origin, the test sets its fields and
 * triggers a layout by a frame, Rebuild or a forced pass, and ChildRects reads the children back
 * in world coordinates. Changing a field alone is not enough here: each new expectation follows a
 * layout call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Runtime.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

namespace {

class LayoutTest : public ::testing::Test {
protected:
    // A container of the size around the origin, with children of the given sizes.
    template <class Group>
    Group* Container(Vector2 size, const std::vector<Vector2>& childSizes) {
        GameObject* object = GameObject::Create("container");
        RectTransform::Of(*object).SetSizeDelta(size);
        auto* group = object->AddComponent<Group>();
        for (Vector2 s : childSizes) RectTransform::Of(*GameObject::Create("item", object)).SetSizeDelta(s);
        return group;
    }
    static std::vector<Rect> ChildRects(engine::LayoutGroup& group) {
        std::vector<Rect> out;
        for (RectTransform* rt : group.RectChildren()) out.push_back(rt->WorldRect());
        return out;
    }
    engine::Runtime runtime;
};

TEST_F(LayoutTest, VerticalGroupStacksFromThePadding) {
    auto* group = Container<engine::VerticalLayoutGroup>({300, 500}, {{100, 50}, {80, 60}, {120, 40}});
    group->padding = {10, 0, 20, 10};
    group->spacing = 5;
    // The padding reads left, right, top, bottom. Children therefore start at x = -150 + 10 = -140
    // and y = 250 - 20 = 230, and each next one begins 5 below the one before.
    runtime.Loop().RunFrame();
    // The container spans (-150, -250) to (150, 250).
    EXPECT_EQ(ChildRects(*group),
              (std::vector<Rect>{Rect::MinMax(-140, 180, -40, 230), Rect::MinMax(-140, 115, -60, 175),
                                 Rect::MinMax(-140, 70, -20, 110)}));
    // Top padding 20, heights 50 + 60 + 40, two gaps of 5 and bottom padding 10.
    EXPECT_EQ(group->preferredHeight(), 190);

    group->childAlignment = engine::TextAnchor::MiddleCenter;
    // Half of the free room goes before the first child: -140 + 95 = -45 for its left edge and 230
    // - 155 = 75 for its top.
    group->Rebuild();
    // Free room is shared out around the children: 190 across (after the left padding), 310 down.
    EXPECT_EQ(ChildRects(*group).front(), Rect::MinMax(-45, 25, 55, 75));

    group->childAlignment = engine::TextAnchor::UpperLeft;
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    auto* fitter = group->gameObject().AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    // No frame runs after the fitter is added, so this one call has to cover both the fitted
    // height and the placing of the children.
    group->Rebuild();
    EXPECT_EQ(RectTransform::Of(group->gameObject()).size(), (Vector2{300, 190}));
    // The container shrank around its centre and spans -95 to 95 in height, so the second child's
    // top is 95 - 20 - 50 - 5 = 20. Its width is all that the left padding leaves, 300 - 10 = 290.
    EXPECT_EQ(ChildRects(*group)[1], Rect::MinMax(-140, -40, 150, 20));
}

TEST_F(LayoutTest, HorizontalGroupSizesChildrenFromTheirContent) {
    auto* group = Container<engine::HorizontalLayoutGroup>({300, 100}, {});
    group->spacing = 10;
    group->childControlWidth = true;
    for (const char* label : {"ab", "abcd"}) {
        auto* text = GameObject::Create(label, &group->gameObject())->AddComponent<engine::Text>();
        text->text = label;
        text->fontSize = 20;
    }
    // A layout element's preferred width wins over the text's.
    GameObject* fixed = GameObject::Create("fixed", &group->gameObject());
    fixed->AddComponent<engine::Text>()->text = "x";
    fixed->AddComponent<engine::LayoutElement>()->preferredWidthValue = 50;
    // Ignored and inactive children take no room.
    GameObject::Create("ignored", &group->gameObject())->AddComponent<engine::LayoutElement>()->ignoreLayout =
        true;
    GameObject* hidden = GameObject::Create("hidden", &group->gameObject());
    // With a rectangle of its own, only its being inactive can keep this child out of the result.
    RectTransform::Of(*hidden);
    hidden->SetActive(false);

    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(group->gameObject()));
    auto rects = ChildRects(*group);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0].xMin(), -150);
    EXPECT_EQ(rects[0].width, 20);
    EXPECT_EQ(rects[1].xMin(), -120);
    EXPECT_EQ(rects[1].width, 40);
    EXPECT_EQ(rects[2].width, 50);
    // 20 + 40 + 50 and two gaps of 10: the ignored and the hidden child add neither width nor a
    // gap.
    EXPECT_EQ(group->preferredWidth(), 130);
}

TEST_F(LayoutTest, GridFillsRowsFromItsStartCorner) {
    auto* grid = Container<engine::GridLayoutGroup>({400, 400}, std::vector<Vector2>(5, Vector2{10, 10}));
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->SetConstraintCount(2);
    grid->Rebuild();
    // Cell positions from the upper-left corner (-200, 200).
    auto cell = [](float x, float y) { return Rect::MinMax(-200 + x, 150 - y, -100 + x, 200 - y); };
    // The children were created 10 x 10 and get the cell size instead. One step is 100 + 10 = 110
    // across and 50 + 5 = 55 down, so the fifth child opens a third row at 110.
    EXPECT_EQ(ChildRects(*grid),
              (std::vector<Rect>{cell(0, 0), cell(110, 0), cell(0, 55), cell(110, 55), cell(0, 110)}));
    EXPECT_EQ(grid->preferredHeight(), 160);

    grid->startCorner = engine::GridLayoutGroup::Corner::LowerRight;
    grid->Rebuild();
    // The block of cells keeps its place at the upper left and only the filling order turns round,
    // so the first child lands in the second column of the third row.
    EXPECT_EQ(ChildRects(*grid)[0], cell(110, 110));

    grid->startCorner = engine::GridLayoutGroup::Corner::UpperLeft;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    grid->SetConstraintCount(0);  // at least one column
    grid->Rebuild();
    EXPECT_EQ(grid->constraintCount(), 1);
    // One column of 100 leaves 300 of the 400 free, and centring puts half of that, 150, on its
    // left.
    EXPECT_EQ(ChildRects(*grid)[1], cell(150, 55));
}

}  // namespace
