/*
 * Checks the linked lists whose links live inside the nodes: DoubleLinkList gives nodes back first
 * in, first out and can remove one from any place, while DcgSingleLinkList works as a stack. A
 * node knows which list holds it, which is how a second Push or a Remove from the wrong list is
 * refused.
 */
#include <gtest/gtest.h>

#include "Framework/Lua/Reactive/DcgSingleLinkList.h"
#include "Framework/Lua/Reactive/DoubleLinkList.h"

namespace {

using Reactive::DcgSingleLinkList;
using Reactive::DoubleLinkList;

// The lists do not own their nodes, so the tests can keep them on the stack.
struct Node : Reactive::DoubleLinkNode<Node> {};

// Catches invalid_argument alone; an exception of another type fails the calling test.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "no error";
}

TEST(DoubleLinkListTest, NodesLeaveFromTheHeadInTheOrderTheyCameAndFromAnywhereByRemove) {
    DoubleLinkList<Node> list;
    Node a, b, c, d;
    for (Node* node : {&a, &b, &c, &d}) list.Push(node);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_TRUE(b.IsInList(&list));

    // Takes out a middle node and then the tail, so both the neighbour links and the tail pointer
    // must be mended: a, b, c, d becomes a, c.
    list.Remove(&b);
    list.Remove(&d);
    EXPECT_FALSE(b.IsInList());
    EXPECT_EQ(a.Next(), &c);
    EXPECT_EQ(c.Prev(), &a);
    EXPECT_EQ(list.Tail(), &c);

    EXPECT_EQ(list.Pop(), &a);
    EXPECT_FALSE(a.IsInList());
    EXPECT_EQ(list.Head(), &c);
    EXPECT_EQ(c.Prev(), nullptr);
    EXPECT_EQ(list.Pop(), &c);
    EXPECT_EQ(list.Pop(), nullptr);
    EXPECT_EQ(list.Tail(), nullptr);
    EXPECT_EQ(list.Count(), 0);

    // A node that left can join again.
    list.Push(&b);
    EXPECT_EQ(list.Head(), &b);
}

// A refused call must leave both lists as they were, hence the counts at the end.
TEST(DoubleLinkListTest, ANodeIsHeldByOneListAtATime) {
    DoubleLinkList<Node> list;
    DoubleLinkList<Node> other;
    Node held, free;
    list.Push(&held);
    EXPECT_EQ(MessageOf([&] { list.Push(&held); }), "The new element is already in  a list.");
    EXPECT_EQ(MessageOf([&] { other.Push(&held); }), "The new element is already in  a list.");
    EXPECT_EQ(MessageOf([&] { other.Remove(&held); }), "The element is not in this list.");
    EXPECT_EQ(MessageOf([&] { list.Remove(&free); }), "The element is not in this list.");
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(other.Count(), 0);
}

// Popping an empty pool gives null rather than an error.
TEST(DcgSingleLinkListTest, TheLastPushedLeavesFirst) {
    DcgSingleLinkList<Node> pool;
    Node a, b;
    pool.Push(&a);
    pool.Push(&b);
    EXPECT_TRUE(a.IsInList(&pool));
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(pool.Pop(), &b);
    EXPECT_FALSE(b.IsInList());
    EXPECT_EQ(pool.Head(), &a);
    EXPECT_EQ(pool.Pop(), &a);
    EXPECT_EQ(pool.Pop(), nullptr);
}

}  // namespace
