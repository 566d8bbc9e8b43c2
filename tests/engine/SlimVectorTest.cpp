/*
 * Checks a compact vector against std::vector, using shared pointers as elements so that lost,
 * doubled or early destruction shows. One test replays a fixed script of edits on both containers
 * and compares them after each step. The other follows reference counts and a log of destroyed
 * values through copy, move and assignment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/SlimVector.h"

using engine::SlimVector;

namespace {

// A null element reads as -1, a value the tests never store, so an emptied slot can't pass for a
// real one.
std::vector<int> SlimValues(const SlimVector<std::shared_ptr<int>>& list) {
    std::vector<int> out;
    for (const auto& p : list) out.push_back(p ? *p : -1);
    return out;
}

// Pushes, inserts and erases at the front, middle and end, across several growths, against std::vector.
TEST(SlimVectorTest, EditsMatchStdVector) {
    struct Step {
        enum { PUSH, INSERT, ERASE } op;
        // Index for INSERT and ERASE, ignored by PUSH. It must fit the size at that step: the
        // INSERT at 4 meets four elements and so appends.
        int at;
    };
    const Step steps[] = {
        {Step::PUSH, 0},   {Step::INSERT, 0}, {Step::PUSH, 0},  {Step::INSERT, 1}, {Step::INSERT, 4},
        {Step::ERASE, 0},  {Step::PUSH, 0},   {Step::PUSH, 0},  {Step::INSERT, 3}, {Step::ERASE, 6},
        {Step::ERASE, 2},  {Step::INSERT, 0}, {Step::PUSH, 0},  {Step::PUSH, 0},   {Step::INSERT, 8},
        {Step::ERASE, 4},  {Step::ERASE, 0},  {Step::ERASE, 0}, {Step::INSERT, 2}, {Step::PUSH, 0},
    };
    SlimVector<std::shared_ptr<int>> slim;
    std::vector<int> expected;
    int next = 0;
    for (const Step& s : steps) {
        switch (s.op) {
            case Step::PUSH:
                slim.push_back(std::make_shared<int>(next));
                expected.push_back(next++);
                break;
            case Step::INSERT: {
                auto it = slim.insert(slim.begin() + s.at, std::make_shared<int>(next));
                EXPECT_EQ(**it, next);
                expected.insert(expected.begin() + s.at, next++);
                break;
            }
            case Step::ERASE: {
                // Erasing the last element, as ERASE 6 does with seven, returns the end, so the
                // result is compared by position and not dereferenced.
                auto it = slim.erase(slim.begin() + s.at);
                expected.erase(expected.begin() + s.at);
                EXPECT_EQ(it - slim.begin(), s.at);
                break;
            }
        }
        ASSERT_EQ(SlimValues(slim), expected);
        ASSERT_EQ(slim.size(), expected.size());
    }
    std::vector<int> reversed(slim.size());
    std::transform(slim.rbegin(), slim.rend(), reversed.begin(), [](const auto& p) { return *p; });
    EXPECT_EQ(reversed, std::vector<int>(expected.rbegin(), expected.rend()));
    EXPECT_EQ(*slim.front(), expected.front());
    EXPECT_EQ(*slim.back(), expected.back());
    EXPECT_THROW((void)slim.at(slim.size()), std::out_of_range);
}

// A copy shares the elements and is edited apart; moving leaves the source empty; elements go first
// to last, as a std::vector's do, and each exactly once.
TEST(SlimVectorTest, CopiesMovesAndDestroysInOrder) {
    std::vector<int> destroyed;
    // The deleter logs the value when its last owner lets go, so the log shows both the order and
    // the number of destructions.
    auto make = [&](int v) { return std::shared_ptr<int>(new int(v), [&destroyed](int* p) {
        destroyed.push_back(*p);
        delete p;
    }); };
    {
        SlimVector<std::shared_ptr<int>> a;
        for (int i = 0; i < 5; ++i) a.push_back(make(i));
        SlimVector<std::shared_ptr<int>> copy = a;
        EXPECT_EQ(a[2].use_count(), 2);
        copy.erase(copy.begin());
        EXPECT_EQ(SlimValues(a), (std::vector<int>{0, 1, 2, 3, 4}));
        EXPECT_EQ(SlimValues(copy), (std::vector<int>{1, 2, 3, 4}));
        SlimVector<std::shared_ptr<int>> moved = std::move(a);
        EXPECT_TRUE(a.empty());  // NOLINT(bugprone-use-after-move): a moved-from list is empty
        // Drops the copy's references, but the moved-to list still owns all five elements, so
        // nothing is destroyed until the block ends.
        copy = SlimVector<std::shared_ptr<int>>{};
        EXPECT_TRUE(destroyed.empty());
        EXPECT_EQ(moved.size(), 5u);
    }
    EXPECT_EQ(destroyed, (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
