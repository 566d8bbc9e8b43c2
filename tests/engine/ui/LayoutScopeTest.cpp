/*
 * Measures how far a layout change spreads, by rebuild counts, and whether the outcome is right,
 * by comparing rectangles bit for bit with those of a full layout. Screen builds the scene in its
 * own runtime and settles it, so counts taken afterwards start from a layout at rest. The table
 * test makes a fresh Screen for each case, notes a count for each LayoutOwner, applies one change
 * and runs frames before comparing. The other two tests follow a size up through nested objects
 * and check that an explicit rebuild is never skipped.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// A change lays out again only the groups and fitters that read it, and the layout after it is the one
// a full layout of everything gives. The screen holds:
// - a column sized to its content in height, holding a grid of cells, a row of texts and an element,
//   and a second row;
// - an unrelated row stretched across the screen's width;
// - a label sized to its text by a fitter of its own.
struct Screen {
    Screen() {
        root = GameObject::Create("screen");
        RectTransform::Of(*root).SetSizeDelta({800, 600});

        GameObject* columnObject = GameObject::Create("column", root);
        // The height of 100 is only a start, as the fitter below replaces it with the preferred
        // height. The width of 400 stays, since horizontalFit is not set.
        RectTransform::Of(*columnObject).SetSizeDelta({400, 100});
        column = columnObject->AddComponent<engine::VerticalLayoutGroup>();
        column->childControlWidth = true;
        column->childControlHeight = true;
        column->childForceExpandWidth = true;
        column->spacing = 4;
        columnFitter = columnObject->AddComponent<engine::ContentSizeFitter>();
        columnFitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

        GameObject* gridObject = GameObject::Create("grid", columnObject);
        grid = gridObject->AddComponent<engine::GridLayoutGroup>();
        grid->cellSize = Vector2{60, 30};
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        // Four cells in three columns make two rows, 2 * 30 = 60 high. A fifth cell still fits
        // into the second row, so adding one changes the grid but not its height.
        grid->SetConstraintCount(3);
        for (int i = 0; i < 4; ++i) RectTransform::Of(*GameObject::Create("cell" + std::to_string(i), gridObject));

        // Grid, row and second row are created in the order in which the column stacks them, so a
        // change in the height of one shifts those after it.
        row = Row(columnObject, "row", {"ab", "abcd"});
        element = GameObject::Create("element", &row->gameObject())->AddComponent<engine::LayoutElement>();
        RectTransform::Of(element->gameObject());
        element->preferredWidthValue = 50;
        element->preferredHeightValue = 24;
        secondRow = Row(columnObject, "second row", {"xyz"});

        other = Row(root, "other", {"one", "two", "three"});
        RectTransform& otherRect = RectTransform::Of(other->gameObject());
        otherRect.SetAnchors({0, 0.5f}, {1, 0.5f});
        // With anchors at both sides of the parent, a width of -100 means 100 less than the
        // screen: 800 - 100 = 700, and 900 once a case widens the screen to 1000.
        otherRect.SetSizeDelta({-100, 40});
        otherRect.SetAnchoredPosition({0, -200});

        GameObject* labelObject = GameObject::Create("label", root);
        RectTransform::Of(*labelObject).SetAnchoredPosition({0, 250});
        label = labelObject->AddComponent<engine::Text>();
        label->text = "label";
        label->fontSize = 20;
        labelFitter = labelObject->AddComponent<engine::ContentSizeFitter>();
        labelFitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
        Settle();
    }

    // Names each text's object after its label, which is what TextNamed searches for, so labels
    // have to differ across all the rows. The texts are also collected in creation order, so for
    // equal names the earlier row would win.
    engine::HorizontalLayoutGroup* Row(GameObject* parent, const char* name, std::vector<const char*> labels) {
        GameObject* object = GameObject::Create(name, parent);
        auto* group = object->AddComponent<engine::HorizontalLayoutGroup>();
        group->childControlWidth = true;
        group->childControlHeight = true;
        group->spacing = 2;
        for (const char* l : labels) {
            auto* text = GameObject::Create(l, object)->AddComponent<engine::Text>();
            RectTransform::Of(text->gameObject());
            text->text = l;
            text->fontSize = 20;
            texts.push_back(text);
        }
        return group;
    }

    // A size may have to pass from a text up through row, column and fitter and back down, which
    // can take more than one frame. A scene nested deeper than this one may need more than four.
    void Settle() {
        for (int i = 0; i < 4; ++i) runtime.Loop().RunFrame();
    }

    // Every rectangle's shape and world place, as bits.
    std::vector<uint32_t> Snapshot() const {
        std::vector<uint32_t> out;
        // Bits compare exactly, while comparing floats would take 0 and -0 as equal and a NaN as
        // different from itself.
        auto add = [&](float f) { out.push_back(std::bit_cast<uint32_t>(f)); };
        // A std::function, because the lambda calls itself by name. An object without a rectangle
        // adds nothing, but its children are still visited. Each rectangle adds 5 * 2 + 4 = 14
        // values in tree order, so an added, removed or reordered object shows up as well.
        std::function<void(const GameObject&)> visit = [&](const GameObject& o) {
            if (auto* rt = o.GetComponent<RectTransform>()) {
                for (Vector2 v : {rt->anchorMin(), rt->anchorMax(), rt->pivot(), rt->sizeDelta(),
                                  rt->anchoredPosition()}) {
                    add(v.x);
                    add(v.y);
                }
                engine::Rect r = rt->WorldRect();
                for (float f : {r.x, r.y, r.width, r.height}) add(f);
            }
            for (auto& child : o.Children()) visit(*child);
        };
        visit(*root);
        return out;
    }

    // Everything laid out again from the top, as often as it takes to stand.
    void FullLayout() {
        for (int i = 0; i < 4; ++i) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(*root));
    }

    // Searches only the texts made by Row, so the label is not found here. It returns null when no
    // name matches, and the cases use the result unchecked: a name passed by them has to exist.
    engine::Text* TextNamed(const char* name) const {
        for (engine::Text* t : texts) {
            if (t->gameObject().name() == name) return t;
        }
        return nullptr;
    }

    engine::Runtime runtime;
    GameObject* root = nullptr;
    engine::VerticalLayoutGroup* column = nullptr;
    engine::ContentSizeFitter* columnFitter = nullptr;
    engine::GridLayoutGroup* grid = nullptr;
    engine::HorizontalLayoutGroup* row = nullptr;
    engine::HorizontalLayoutGroup* secondRow = nullptr;
    engine::HorizontalLayoutGroup* other = nullptr;
    engine::LayoutElement* element = nullptr;
    engine::Text* label = nullptr;
    engine::ContentSizeFitter* labelFitter = nullptr;
    std::vector<engine::Text*> texts;
};

// The values serve as indices into the counts taken by the table test and into the names in
// NameOf, so those two lists have to keep this order.
enum LayoutOwner { COLUMN, GRID, ROW, SECOND_ROW, OTHER, LABEL };

int Count(const Screen& s, LayoutOwner who) {
    switch (who) {
        case COLUMN:
            return s.column->RebuildCount();
        case GRID:
            return s.grid->RebuildCount();
        case ROW:
            return s.row->RebuildCount();
        case SECOND_ROW:
            return s.secondRow->RebuildCount();
        case OTHER:
            return s.other->RebuildCount();
        case LABEL:
            // The label belongs to no group, so the number of times its fitter was applied is
            // counted instead.
            return s.labelFitter->ApplyCount();
    }
    return 0;
}

const char* NameOf(LayoutOwner who) {
    static const char* names[] = {"column", "grid", "row", "second row", "other", "label"};
    return names[who];
}

TEST(LayoutScope, AChangeLaysOutWhatReadsItAndNothingUnrelated) {
    struct Case {
        const char* name;
        std::function<void(Screen&)> change;
        std::vector<LayoutOwner> laidOut;     // in the frame of the change
        // An owner in neither list is left open. When the nested row gets a larger font, for
        // example, the second row below it may shift, and the case makes no claim about it.
        std::vector<LayoutOwner> untouched;   // in that frame and those after it
    };
    // The case that destroys the second row names it in neither list, because Count would reach it
    // through the pointer kept in Screen. Reordering the grid's cells and adding one both expect
    // the column to be laid out too, although the grid still has two rows: the column reacts to
    // its child being laid out, not just to a new height.
    const std::vector<Case> cases = {
        // The row's width stays the column's; its height, and so the column's, follows the text.
        {"text in a nested row",
         [](Screen& s) { s.TextNamed("ab")->text = "abcdefgh"; },
         {ROW, COLUMN},
         {OTHER, LABEL, GRID, SECOND_ROW}},
        {"font size in a nested row",
         [](Screen& s) { s.TextNamed("abcd")->fontSize = 40; },
         {ROW, COLUMN},
         {OTHER, LABEL, GRID}},
        {"layout element in a nested row",
         [](Screen& s) { s.element->preferredHeightValue = 60; },
         {ROW, COLUMN},
         {OTHER, LABEL, GRID}},
        {"nested row padding",
         [](Screen& s) { s.row->padding = engine::RectOffset{3, 3, 5, 5}; },
         {ROW, COLUMN},
         {OTHER, LABEL, GRID}},
        {"grid cell size",
         [](Screen& s) { s.grid->cellSize = Vector2{60, 45}; },
         {GRID, COLUMN},
         {OTHER, LABEL}},
        {"grid cell added",
         [](Screen& s) { RectTransform::Of(*GameObject::Create("cell4", &s.grid->gameObject())); },
         {GRID, COLUMN},
         {OTHER, LABEL}},
        {"grid cells reordered",
         [](Screen& s) { s.grid->gameObject().GetChild(3)->SetSiblingIndex(0); },
         {GRID, COLUMN},
         {OTHER, LABEL}},
        {"child deactivated in a nested row",
         [](Screen& s) { s.TextNamed("abcd")->gameObject().SetActive(false); },
         {ROW, COLUMN},
         {OTHER, LABEL, GRID}},
        {"nested row removed",
         [](Screen& s) { GameObject::Destroy(&s.secondRow->gameObject()); },
         {COLUMN},
         {OTHER, LABEL, GRID}},
        {"column spacing",
         [](Screen& s) { s.column->spacing = 10; },
         {COLUMN},
         {OTHER, LABEL}},
        {"text in the unrelated row",
         [](Screen& s) { s.TextNamed("two")->text = "twenty-two"; },
         {OTHER},
         {COLUMN, GRID, ROW, SECOND_ROW, LABEL}},
        {"child ignores layout in the unrelated row",
         [](Screen& s) { s.TextNamed("one")->gameObject().AddComponent<engine::LayoutElement>()->ignoreLayout = true; },
         {OTHER},
         {COLUMN, GRID, ROW, SECOND_ROW, LABEL}},
        {"child added to the unrelated row",
         [](Screen& s) {
             auto* e = GameObject::Create("extra", &s.other->gameObject())->AddComponent<engine::LayoutElement>();
             RectTransform::Of(e->gameObject());
             e->preferredWidthValue = 30;
         },
         {OTHER},
         {COLUMN, GRID, ROW, SECOND_ROW, LABEL}},
        // Stretched across the screen, the unrelated row follows its width; the column does not.
        {"screen resized",
         [](Screen& s) { RectTransform::Of(*s.root).SetSizeDelta({1000, 600}); },
         {OTHER},
         {COLUMN, GRID, ROW, SECOND_ROW, LABEL}},
        {"label text",
         [](Screen& s) { s.label->text = "a longer label"; },
         {LABEL},
         {COLUMN, GRID, ROW, SECOND_ROW, OTHER}},
        {"label fitter mode",
         [](Screen& s) { s.labelFitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize; },
         {LABEL},
         {COLUMN, GRID, ROW, SECOND_ROW, OTHER}},
        // Moved through its transform, a child is put back by its own group alone.
        {"row child moved by its transform",
         [](Screen& s) { s.TextNamed("xyz")->gameObject().transform().localPosition = engine::Vector3{9, 9, 0}; },
         {SECOND_ROW},
         {COLUMN, GRID, ROW, OTHER, LABEL}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        std::vector<int> counts;
        for (LayoutOwner w : {COLUMN, GRID, ROW, SECOND_ROW, OTHER, LABEL}) counts.push_back(Count(s, w));
        c.change(s);
        // The laidOut owners are checked after this single frame, so a late reaction fails. The
        // untouched ones are checked after four more frames, which also catches a change that
        // spreads slowly.
        s.runtime.Loop().RunFrame();
        for (LayoutOwner w : c.laidOut) EXPECT_GT(Count(s, w), counts[w]) << NameOf(w);
        s.Settle();
        for (LayoutOwner w : c.untouched) EXPECT_EQ(Count(s, w), counts[w]) << NameOf(w);

        // Has to be taken before FullLayout, which lays out the same objects in place. Equal
        // snapshots then mean that leaving the unrelated groups alone lost nothing.
        const std::vector<uint32_t> incremental = s.Snapshot();
        s.FullLayout();
        EXPECT_EQ(incremental, s.Snapshot());
    }
}

TEST(LayoutScope, NestedSizesPropagateOnlyThroughGroups) {
    // A group's preferred size follows its children, so a text two groups down reaches the column's
    // fitter; under a plain object, it stops there.
    Screen s;
    // This object carries neither a group nor a fitter, so nothing turns the inner text's width
    // into a size that the row above could read.
    GameObject* plain = GameObject::Create("plain", &s.other->gameObject());
    RectTransform::Of(*plain).SetSizeDelta({20, 20});
    auto* inner = GameObject::Create("inner", plain)->AddComponent<engine::Text>();
    RectTransform::Of(inner->gameObject());
    inner->text = "i";
    s.Settle();
    const float otherWidth = RectTransform::Of(s.other->gameObject()).size().x;

    const int otherBefore = s.other->RebuildCount();
    inner->text = "a much longer inner text";
    s.Settle();
    EXPECT_EQ(s.other->RebuildCount(), otherBefore);
    EXPECT_EQ(RectTransform::Of(s.other->gameObject()).size().x, otherWidth);

    const float columnHeight = RectTransform::Of(s.column->gameObject()).size().y;
    const int columnBefore = s.column->RebuildCount();
    const int fitterBefore = s.columnFitter->ApplyCount();
    // The opposite path: the text sits in the second row and that row in the column, both groups,
    // so the new height goes all the way up and the fitter makes the column taller.
    s.TextNamed("xyz")->fontSize = 60;
    s.Settle();
    EXPECT_GT(s.column->RebuildCount(), columnBefore);
    EXPECT_GT(s.columnFitter->ApplyCount(), fitterBefore);
    EXPECT_GT(RectTransform::Of(s.column->gameObject()).size().y, columnHeight);

    const std::vector<uint32_t> incremental = s.Snapshot();
    s.FullLayout();
    EXPECT_EQ(incremental, s.Snapshot());
}

TEST(LayoutScope, RebuildAlwaysLaysOut) {
    Screen s;
    const int before = s.other->RebuildCount();
    s.other->Rebuild();
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(s.other->gameObject()));
    // One comes from Rebuild and one from the forced pass. Neither skips the group for being up to
    // date, and each counts once.
    EXPECT_EQ(s.other->RebuildCount(), before + 2);
    // Nothing changed by them, so no frame lays out again.
    s.Settle();
    EXPECT_EQ(s.other->RebuildCount(), before + 2);
}

}  // namespace
