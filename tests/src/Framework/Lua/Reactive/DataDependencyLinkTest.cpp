#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Lua/Reactive/DataDependencyLink.h"
#include "Framework/Lua/Reactive/DependenciesTrackingManager.h"
#include "TestHandler.h"

namespace {

using Reactive::DataDependencyLink;
using Reactive::DataDependencyList;
using Reactive::DependenciesTrackingManager;
using reactive_test::Named;
using reactive_test::TestHandler;

// A reader that read the value once and holds its record, on a fresh list.
class DataDependencyLinkTest : public ::testing::Test {
protected:
    DataDependencyLinkTest() {
        list->Add(reader);
        link.Hold(*list);
        ++reader->Generation;  // its next run
    }
    ~DataDependencyLinkTest() override { list->Free(); }

    DataDependencyList* list = DataDependencyList::New();
    std::vector<std::string> order;
    std::shared_ptr<TestHandler> reader = Named(order, "reader");
    DataDependencyLink link;
};

TEST_F(DataDependencyLinkTest, RereadingAnUnchangedValueRenewsTheOneRecordInPlace) {
    for (int run = 0; run < 30; ++run) {
        ASSERT_TRUE(link.Reread(reader));
        EXPECT_EQ(list->Count(), 1);
        EXPECT_TRUE(list->Tail()->IsLive());
        ++reader->Generation;
    }
}

// The record goes back to the pool: when the value is written, or swept while
// stale; the pool may hand it out again at once, even to the same reader.
TEST_F(DataDependencyLinkTest, OnceItsRecordIsFreedTheLinkNoLongerHolds) {
    DependenciesTrackingManager manager;
    using Change = void (*)(DataDependencyList&, DependenciesTrackingManager&);
    for (Change change : {+[](DataDependencyList& value, DependenciesTrackingManager& by) {
                              value.InvalidateDependencies(by);
                          },
                          +[](DataDependencyList& value, DependenciesTrackingManager&) { value.GarbageCollect(); }}) {
        DataDependencyList* value = DataDependencyList::New();
        value->Add(reader);
        DataDependencyLink held;
        held.Hold(*value);
        ++reader->Generation;
        EXPECT_TRUE(held.Holds());
        change(*value, manager);
        EXPECT_FALSE(held.Holds());
        EXPECT_FALSE(held.Reread(reader));
        value->Add(reader);
        EXPECT_FALSE(held.Reread(reader));
        value->Free();
    }
}

TEST_F(DataDependencyLinkTest, ARereadAfterAnotherReaderKeepsTheReadersInTheirOrder) {
    DependenciesTrackingManager manager;
    auto other = Named(order, "other");
    list->Add(other);
    ASSERT_TRUE(link.Reread(reader));
    list->InvalidateDependencies(manager);
    manager.Validate();
    EXPECT_EQ(order, (std::vector<std::string>{"other", "reader"}));
}

}  // namespace
