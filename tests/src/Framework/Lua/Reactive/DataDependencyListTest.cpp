/*
 * Checks the list of read records that a value keeps: when a read renews a record or appends one,
 * when stale records are swept, what a write queues, and how records and lists return to their
 * pools. A record goes stale once its handler's Generation moves on, so the tests raise that
 * number by hand in place of running the handler.
 */
#include <gtest/gtest.h>

#include "Framework/Lua/Reactive/DataDependencyList.h"
#include "Framework/Lua/Reactive/DependenciesTrackingManager.h"
#include "TestHandler.h"

namespace {

using Reactive::DataDependency;
using Reactive::DataDependencyList;
using Reactive::DependenciesTrackingManager;
using reactive_test::Named;
using reactive_test::TestHandler;

// A list from the pool, as if newly made (a pooled list keeps the count of its
// last use), returned to the pool afterwards.
class DataDependencyListTest : public ::testing::Test {
protected:
    DataDependencyListTest() { list->iterations = 0; }
    ~DataDependencyListTest() override { list->Free(); }
    DataDependencyList* list = DataDependencyList::New();
};

// A use count of 1 after each Free shows that a pooled record or list holds no share of the
// handler. The pointer comparisons show that the next New hands out what was freed last.
TEST_F(DataDependencyListTest, FreedRecordsAndListsAreReused) {
    auto handler = std::make_shared<TestHandler>();
    DataDependency* record = DataDependency::New(handler);
    record->Free();
    EXPECT_EQ(handler.use_count(), 1);
    DataDependency* again = DataDependency::New(handler);
    EXPECT_EQ(again, record);
    again->Free();

    DataDependencyList* other = DataDependencyList::New();
    other->Add(handler);
    other->Free();
    EXPECT_EQ(handler.use_count(), 1);
    EXPECT_EQ(DataDependencyList::New(), other);
    // New has just handed this list out again, so this returns its second use to the pool.
    other->Free();
}

// A reader whose record is the last one renews it, in the same run or a later one. Once other has
// read, the old record is no longer last, so the list becomes reader (stale), other, reader: three
// records.
TEST_F(DataDependencyListTest, AReadRenewsTheReadersLastRecordUnlessAnotherReadCameBetween) {
    auto reader = std::make_shared<TestHandler>();
    auto other = std::make_shared<TestHandler>();
    list->Add(reader);
    list->Add(reader);  // again in the same run
    EXPECT_EQ(list->Count(), 1);
    for (int run = 0; run < 30; ++run) {
        ++reader->Generation;
        list->Add(reader);
    }
    EXPECT_EQ(list->Count(), 1);
    EXPECT_TRUE(list->Head()->IsLive());
    list->Add(other);
    ++reader->Generation;
    list->Add(reader);
    EXPECT_EQ(list->Count(), 3);
    EXPECT_FALSE(list->Head()->IsLive());
    EXPECT_EQ(list->Tail()->ValidateHandler, reader);
    EXPECT_TRUE(list->Tail()->IsLive());
}

// Two readers taking turns: each read comes after the other's, so each adds a record.
class TakingTurns {
public:
    // Raising the generation first makes this reader's earlier record stale, so at most one record
    // per reader stays live.
    void Read(DataDependencyList& list, int run) {
        auto& reader = run % 2 == 0 ? first : second;
        ++reader->Generation;
        list.Add(reader);
    }
    std::shared_ptr<TestHandler> first = std::make_shared<TestHandler>();
    std::shared_ptr<TestHandler> second = std::make_shared<TestHandler>();
};

// At the twentieth read the first reader's earlier records are all stale, and of the second
// reader's only the nineteenth is live. The sweep leaves that one, and the append makes two.
TEST_F(DataDependencyListTest, TheTwentiethAddSweepsTheStaleRecordsBeforeAppending) {
    TakingTurns readers;
    for (int run = 1; run <= 19; ++run) readers.Read(*list, run);
    EXPECT_EQ(list->Count(), 19);
    readers.Read(*list, 20);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_TRUE(list->Head()->IsLive());
    EXPECT_TRUE(list->Tail()->IsLive());
    EXPECT_EQ(list->iterations, 0);
}

// The 50 idle readers and the 2 busy ones keep 52 live records. Without sweeps the list would hold
// 1050; the bound allows twice the live ones plus 20 adds, which is 124.
TEST_F(DataDependencyListTest, AValueReadOverAndOverButNeverWrittenStaysBounded) {
    std::vector<std::shared_ptr<TestHandler>> readers(50);
    for (auto& reader : readers) {
        reader = std::make_shared<TestHandler>();
        list->Add(reader);
    }
    TakingTurns busy;
    for (int run = 0; run < 1000; ++run) busy.Read(*list, run);
    EXPECT_LE(list->Count(), 2 * 52 + 20);
    int live = 0;
    for (const DataDependency* record = list->Head(); record != nullptr; record = record->Next()) live += record->IsLive();
    EXPECT_EQ(live, 52);
}

// The list holds first, stale, second, first. The stale record is skipped, and the second record
// of first adds nothing because that handler is already queued.
TEST_F(DataDependencyListTest, InvalidationQueuesTheLiveReadersOldestFirstAndEmptiesTheList) {
    DependenciesTrackingManager manager;
    std::vector<std::string> order;
    auto first = Named(order, "first");
    auto stale = Named(order, "stale");
    auto second = Named(order, "second");
    list->Add(first);
    list->Add(stale);
    list->Add(second);
    list->Add(first);  // a later record of a reader already recorded
    ++stale->Generation;
    list->InvalidateDependencies(manager);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(list->iterations, 0);
    EXPECT_EQ(first.use_count(), 2);  // the queue's share
    manager.Validate();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
