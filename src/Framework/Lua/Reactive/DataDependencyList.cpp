#include "Framework/Lua/Reactive/DataDependencyList.h"

#include <algorithm>

#include "Framework/Lua/Reactive/DependenciesTrackingManager.h"

namespace Reactive {

namespace {

constexpr int kSweepInterval = 20;

}  // namespace

std::vector<DataDependencyList*> DataDependencyList::pool_;

DataDependencyList* DataDependencyList::New() {
    DataDependencyList* list = nullptr;
    if (pool_.empty()) {
        list = new DataDependencyList();
    } else {
        list = pool_.back();
        pool_.pop_back();
    }
    list->ScheduleSweep(0);
    return list;
}

void DataDependencyList::Free() {
    while (DataDependency* record = Pop()) record->Free();
    pool_.push_back(this);
}

void DataDependencyList::ScheduleSweep(int liveRecords) { sweepAt_ = std::max(kSweepInterval, liveRecords + 1); }

void DataDependencyList::Add(const std::shared_ptr<ValidateHandler>& handler) {
    // The handler's record is still the last, so nothing else read the value
    // since: renewed in place, the record stands for this read too. A handler
    // that reads the same values on every run keeps one record for each.
    if (DataDependency* last = Tail(); last != nullptr && last->ValidateHandler == handler) {
        last->Generation = handler->Generation;
        return;
    }
    // Sweeping on every 20th add would walk a list of many live readers over and over.
    if (++iterations >= sweepAt_) {
        GarbageCollect();
        iterations = 0;
        ScheduleSweep(Count());
    }
    Push(DataDependency::New(handler));
}

void DataDependencyList::GarbageCollect() {
    for (DataDependency* record = Head(); record != nullptr;) {
        DataDependency* next = record->Next();
        if (!record->IsLive()) {
            Remove(record);
            record->Free();
        }
        record = next;
    }
}

void DataDependencyList::InvalidateDependencies(DependenciesTrackingManager& manager) {
    int live = 0;
    while (DataDependency* record = Pop()) {
        if (record->IsLive()) {
            ++live;
            manager.Invalidate(std::move(record->ValidateHandler));
        }
        record->Free();
    }
    iterations = 0;
    ScheduleSweep(live);
}

}  // namespace Reactive
