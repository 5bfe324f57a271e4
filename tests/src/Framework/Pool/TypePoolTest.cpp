/*
 * Checks a pool that keeps one stack of reusable objects per type. Get creates the stack and takes
 * from its top or makes a new object; Recycle resets an object and keeps it only if its type has a
 * stack.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Framework/Pool/TypePool.h"

namespace OrvexGames {
namespace {

struct Counter : ITypePool {
    int value = 0;
    int resets = 0;
    void Reset() override {
        value = 0;
        ++resets;
    }
};

struct NeverTaken : ITypePool {
    void Reset() override {}
};

TEST(TypePool, GetAfterRecycleReturnsTheSameObjectResetLastInFirstOut) {
    std::shared_ptr<Counter> first = TypePool::Get<Counter>();
    std::shared_ptr<Counter> second = TypePool::Get<Counter>();
    EXPECT_NE(first, second);
    first->value = 5;
    second->value = 6;
    TypePool::Recycle(first);
    TypePool::Recycle(second);
    // The reset happens in Recycle, before the next Get.
    EXPECT_EQ(second->value, 0);
    EXPECT_EQ(second->resets, 1);

    EXPECT_EQ(TypePool::Get<Counter>(), second);
    EXPECT_EQ(TypePool::Get<Counter>(), first);
    // The stack is empty again, so this is a new object; first is still held, so its address
    // cannot be reused.
    EXPECT_NE(TypePool::Get<Counter>(), first);
}

TEST(TypePool, KeepsNothingOfATypeNeverTakenAndClearDropsAStack) {
    auto loose = std::make_shared<NeverTaken>();
    TypePool::Recycle(loose);
    // No Get had made a stack for this type yet, so the recycled object was dropped.
    EXPECT_NE(TypePool::Get<NeverTaken>(), loose);

    std::shared_ptr<Counter> kept = TypePool::Get<Counter>();
    TypePool::Recycle(kept);
    TypePool::Clear<Counter>();
    EXPECT_NE(TypePool::Get<Counter>(), kept);
    // After Clear the type has a stack again from its next Get on.
    TypePool::Recycle(kept);
    EXPECT_EQ(TypePool::Get<Counter>(), kept);
}

}  // namespace
}  // namespace OrvexGames
