/*
 * Runs frames and compares a rebuild counter and the children's rectangles before and after a
 * single change. Row builds a small scene in a runtime of its own and settles it; it is a base
 * class for the fixture tests and a local value in the table test, which makes a new one for each
 * case. Tests that look at the counter settle first, note the count, then change an input and run
 * frames. Without the settling, rebuilds left over from building the scene would count as answers
 * to the change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/Runtime.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Layout groups rebuild only when something they read changed: these frames show it through the
// group's rebuild count, and that the layout after the change is the one a full rebuild gives.
// A row of two texts and a fixed-width element, 300 wide around the origin, the group sizing widths.
struct Row {
    // A character is half the font size wide, so "ab" at 20 takes 20 and "abcd" takes 40. With the
    // element's 50 the children start at -150, -130 and -90, the numbers the cases below depart
    // from.
    Row() {
        GameObject* object = GameObject::Create("row");
        RectTransform::Of(*object).SetSizeDelta({300, 100});
        group = object->AddComponent<engine::HorizontalLayoutGroup>();
        group->childControlWidth = true;
        for (const char* label : {"ab", "abcd"}) {
            auto* text = GameObject::Create(label, object)->AddComponent<engine::Text>();
            text->text = label;
            text->fontSize = 20;
            texts.push_back(text);
        }
        GameObject* fixed = GameObject::Create("fixed", object);
        // The result is dropped; the call is made for the rectangle it gives the new object, by
        // which the group places it.
        RectTransform::Of(*fixed);
        element = fixed->AddComponent<engine::LayoutElement>();
        element->preferredWidthValue = 50;
        Settle();
    }

    // Frames until nothing moves any more (a rebuild that placed something is followed by one more).
    void Settle() {
        for (int i = 0; i < 3; ++i) runtime.Loop().RunFrame();
    }

    // Lists the children the group itself lays out, in its order, so an ignored or inactive child
    // leaves no entry and the expected lists get shorter.
    std::vector<float> ChildLefts() const {
        std::vector<float> out;
        for (RectTransform* rt : group->RectChildren()) out.push_back(rt->WorldRect().xMin());
        return out;
    }
    std::vector<float> ChildWidths() const {
        std::vector<float> out;
        for (RectTransform* rt : group->RectChildren()) out.push_back(rt->WorldRect().width);
        return out;
    }

    engine::Runtime runtime;
    engine::HorizontalLayoutGroup* group = nullptr;
    std::vector<engine::Text*> texts;
    engine::LayoutElement* element = nullptr;
};

// Having Row as a base means the scene stands and has settled before a test body starts.
class LayoutInvalidationTest : public ::testing::Test, public Row {};

TEST_F(LayoutInvalidationTest, UnchangedInputsDoNotRebuild) {
    int before = group->RebuildCount();
    for (int i = 0; i < 5; ++i) runtime.Loop().RunFrame();
    EXPECT_EQ(group->RebuildCount(), before);
    EXPECT_EQ(ChildWidths(), (std::vector<float>{20, 40, 50}));
    // Assigning a field the value it has changes nothing either.
    group->spacing = 0;
    texts[0]->text = "ab";
    element->preferredWidthValue = 50;
    runtime.Loop().RunFrame();
    EXPECT_EQ(group->RebuildCount(), before);
}

// A plain TEST, since a fixture would give all cases the same Row. The suite name differs from the
// fixture's because GoogleTest does not let TEST and TEST_F share one.
TEST(LayoutInvalidation, EachInputChangeRebuildsWithTheNewValue) {
    struct Case {
        const char* name;
        std::function<void(Row&)> change;
        std::vector<float> lefts;  // of the laid out children
        std::vector<float> widths;
    };
    // Each left edge is the one before it plus that child's width and the spacing. With the font
    // size at 10, "abcd" shrinks from 40 to 20, so the third child moves from -90 to -150 + 20 +
    // 20 = -110. Ignoring layout takes the child out of the lists, while disabling or destroying
    // the element keeps the child in them with width 0.
    const std::vector<Case> cases = {
        {"group field", [](Row& t) { t.group->spacing = 10; }, {-150, -120, -70}, {20, 40, 50}},
        {"layout element field",
         [](Row& t) { t.element->preferredWidthValue = 70; },
         {-150, -130, -90},
         {20, 40, 70}},
        {"text content", [](Row& t) { t.texts[0]->text = "abcdef"; }, {-150, -90, -50}, {60, 40, 50}},
        {"font size", [](Row& t) { t.texts[1]->fontSize = 10; }, {-150, -130, -110}, {20, 20, 50}},
        {"child added",
         [](Row& t) {
             GameObject* extra = GameObject::Create("extra", &t.group->gameObject());
             RectTransform::Of(*extra);
             extra->AddComponent<engine::LayoutElement>()->preferredWidthValue = 5;
         },
         {-150, -130, -90, -40},
         {20, 40, 50, 5}},
        {"child removed",
         [](Row& t) { GameObject::Destroy(&t.texts[0]->gameObject()); },
         {-150, -110},
         {40, 50}},
        {"child deactivated",
         [](Row& t) { t.texts[1]->gameObject().SetActive(false); },
         {-150, -130},
         {20, 50}},
        {"child ignores layout", [](Row& t) { t.element->ignoreLayout = true; }, {-150, -130}, {20, 40}},
        {"component disabled", [](Row& t) { t.element->SetEnabled(false); }, {-150, -130, -90}, {20, 40, 0}},
        // A provider that comes or goes on a child is read from then on: the element outranks the text.
        {"element added beside a text",
         [](Row& t) {
             // The element's 70 replaces the text's 20, which pushes the next child from -130 to
             // -150 + 70 = -80.
             t.texts[0]->gameObject().AddComponent<engine::LayoutElement>()->preferredWidthValue = 70;
         },
         {-150, -80, -40},
         {70, 40, 50}},
        {"element removed", [](Row& t) { GameObject::Destroy(t.element); }, {-150, -130, -90}, {20, 40, 0}},
        // The rectangle stays centred on the origin: 400 wide now.
        {"parent resized",
         [](Row& t) {
             RectTransform::Of(t.group->gameObject()).SetSizeDelta({400, 100});
         },
         {-200, -180, -140},
         {20, 40, 50}},
        // Put back where the group places it.
        {"child moved by its transform",
         [](Row& t) {
             // No field of the group or of a provider changes here; the group has to notice that
             // the child has left its place.
             t.texts[1]->gameObject().transform().localPosition = engine::Vector3{77, 0, 0};
         },
         {-150, -130, -90},
         {20, 40, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Row row;
        int before = row.group->RebuildCount();
        c.change(row);
        // One frame has to be enough: the rectangles are compared right after it, before Settle.
        row.runtime.Loop().RunFrame();
        EXPECT_GT(row.group->RebuildCount(), before);
        EXPECT_EQ(row.ChildLefts(), c.lefts);
        EXPECT_EQ(row.ChildWidths(), c.widths);
        // And it settles again.
        row.Settle();
        int settled = row.group->RebuildCount();
        row.runtime.Loop().RunFrame();
        EXPECT_EQ(row.group->RebuildCount(), settled);
    }
}

TEST_F(LayoutInvalidationTest, NestedGroupsFollowAGrandchildsText) {
    // The row sits in a column that sizes itself to its content.
    GameObject* column = GameObject::Create("column");
    RectTransform::Of(*column).SetSizeDelta({500, 500});
    auto* outer = column->AddComponent<engine::VerticalLayoutGroup>();
    outer->childControlWidth = true;
    auto* fitter = column->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    // The row is now a child of the outer group. Its preferred width, 20 + 40 + 50 = 110, becomes
    // the column's, and the fitter brings the column down from 500 to it.
    group->gameObject().SetParent(column, false);
    Settle();
    EXPECT_EQ(RectTransform::Of(*column).size().x, 110);

    int before = outer->RebuildCount();
    texts[1]->text = "abcdefgh";
    Settle();
    EXPECT_GT(outer->RebuildCount(), before);
    // Eight characters at size 20 take 80, so the sum is 20 + 80 + 50 = 150. It travels up from
    // the text through the row to the column, and the column then gives the row that same width.
    EXPECT_EQ(RectTransform::Of(*column).size().x, 150);
    EXPECT_EQ(RectTransform::Of(group->gameObject()).size().x, 150);
}

TEST_F(LayoutInvalidationTest, GridFollowsItsCellSizeAndConstraint) {
    GameObject* object = GameObject::Create("grid");
    RectTransform::Of(*object).SetSizeDelta({400, 400});
    auto* grid = object->AddComponent<engine::GridLayoutGroup>();
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->SetConstraintCount(2);
    for (int i = 0; i < 3; ++i) RectTransform::Of(*GameObject::Create("cell", object));
    Settle();
    auto secondCell = [&] { return grid->RectChildren()[1]->WorldRect(); };
    EXPECT_EQ(secondCell().width, 100);

    int before = grid->RebuildCount();
    runtime.Loop().RunFrame();
    EXPECT_EQ(grid->RebuildCount(), before);

    grid->cellSize = Vector2{50, 50};
    runtime.Loop().RunFrame();
    EXPECT_EQ(secondCell().width, 50);
    // Cells 50 wide start at the left edge, -200, so the second column begins at -150. With a
    // single column the second cell moves under the first: x = -200 and a top of 200 - 50 = 150.
    EXPECT_EQ(secondCell().xMin(), -150);

    grid->SetConstraintCount(1);
    runtime.Loop().RunFrame();
    EXPECT_EQ(secondCell().xMin(), -200);
    EXPECT_EQ(secondCell().yMax(), 150);
}

// No group takes part, so the fitter itself has to see the text change. Three characters at size
// 20 take 30 and six take 60, the latter within one frame.
TEST_F(LayoutInvalidationTest, FitterAloneFollowsItsText) {
    GameObject* object = GameObject::Create("label");
    auto* text = object->AddComponent<engine::Text>();
    text->text = "abc";
    text->fontSize = 20;
    auto* fitter = object->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    Settle();
    EXPECT_EQ(RectTransform::Of(*object).size().x, 30);
    text->text = "abcdef";
    runtime.Loop().RunFrame();
    EXPECT_EQ(RectTransform::Of(*object).size().x, 60);
}

}  // namespace
