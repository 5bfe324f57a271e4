#include "Framework/Lua/Reactive/DataDependencyList.h"

#include "Framework/Lua/Reactive/DependenciesTrackingManager.h"

namespace Reactive {

namespace {

constexpr int kSweepInterval = 20;

}  // namespace

std::vector<DataDependencyList*> DataDependencyList::pool_;

DataDependencyList* DataDependencyList::New() {
    if (pool_.empty()) return new DataDependencyList();
    DataDependencyList* list = pool_.back();
    pool_.pop_back();
    return list;
}

void DataDependencyList::Free() {
    while (DataDependency* record = Pop()) record->Free();
    pool_.push_back(this);
}

void DataDependencyList::Add(const std::shared_ptr<ValidateHandler>& handler) {
    // A handler reading one value over and over in one run is recorded once.
    if (const DataDependency* last = Tail();
        last != nullptr && last->ValidateHandler == handler && last->Generation == handler->Generation) {
        return;
    }
    // Sweeping only once the adds since the last sweep match what it left keeps
    // a list with many live readers from being walked on every 20th add.
    if (++iterations >= kSweepInterval && iterations * 2 >= Count()) {
        GarbageCollect();
        iterations = 0;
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
    while (DataDependency* record = Pop()) {
        if (record->IsLive()) manager.Invalidate(std::move(record->ValidateHandler));
        record->Free();
    }
    iterations = 0;
}

}  // namespace Reactive
