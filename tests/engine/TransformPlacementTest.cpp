/*
 * Changes a chain of three objects one step at a time and compares the leaf's world position and
 * scale with values worked out by hand. The changes add up from row to row, so a row moved, added
 * or removed alters what the later ones must expect.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The world placement is cached: every way a local value or a parent can change must show through.
TEST(TransformPlacementTest, CachedPlacementFollowsEveryChangeAbove) {
    engine::Runtime runtime{0.25};
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle", root);
    GameObject* leaf = GameObject::Create("leaf", middle);
    GameObject* other = GameObject::Create("other");
    leaf->transform().localPosition = {1, 1, 0};
    // Reading once before the first change means that the steps below start from a placement
    // already worked out.
    EXPECT_EQ(leaf->transform().Position(), (Vector3{1, 1, 0}));

    struct Case {
        const char* what;
        std::function<void()> change;
        Vector3 position;
        Vector3 scale;
    };
    // Position goes through each parent's scale, then its position. After "root scaled", x is 10 +
    // 0.5 * (2 * 1) = 11. Placing middle at the world origin makes its local x (0 - 10) / 0.5 =
    // -20, and the leaf lands at 0.5 * 2 * 2 = 2.
    const Case cases[] = {
        {"root moved", [&] { root->transform().localPosition = {10, 0, 0}; }, {11, 1, 0}, {1, 1, 1}},
        {"middle scaled", [&] { middle->transform().localScale = {2, 3, 1}; }, {12, 3, 0}, {2, 3, 1}},
        {"root scaled", [&] { root->transform().localScale = {0.5f, 1, 1}; }, {11, 3, 0}, {1, 3, 1}},
        {"leaf moved", [&] { leaf->transform().localPosition = {2, 0, 0}; }, {12, 0, 0}, {1, 3, 1}},
        {"middle placed in the world", [&] { middle->transform().SetPosition({0, 0, 0}); }, {2, 0, 0}, {1, 3, 1}},
        // The world position stays; the scale is local.
        {"moved under another, staying", [&] { middle->SetParent(other); }, {4, 0, 0}, {2, 3, 1}},
        {"the new parent moved", [&] { other->transform().localPosition = {0, 5, 0}; }, {4, 5, 0}, {2, 3, 1}},
        {"moved back, keeping its local place", [&] { middle->SetParent(root, false); }, {12, 0, 0}, {1, 3, 1}},
    };
    for (const Case& c : cases) {
        c.change();
        Vector3 position;
        Vector3 scale;
        leaf->transform().Placement(position, scale);
        EXPECT_EQ(position, c.position) << c.what;
        EXPECT_EQ(scale, c.scale) << c.what;
        // The single reads must agree with the pair that Placement fills in.
        EXPECT_EQ(leaf->transform().Position(), c.position) << c.what;
        EXPECT_EQ(leaf->transform().LossyScale(), c.scale) << c.what;
    }
    // A child made under a placed parent starts where the parent is.
    GameObject* late = GameObject::Create("late", leaf);
    EXPECT_EQ(late->transform().Position(), (Vector3{12, 0, 0}));
    // The inverse takes off the position and divides by the scale {1, 3, 1}: (13 - 12) / 1 = 1 and
    // 3 / 3 = 1.
    EXPECT_EQ(late->transform().InverseTransformPoint({13, 3, 0}), (Vector3{1, 1, 0}));
}

}  // namespace
