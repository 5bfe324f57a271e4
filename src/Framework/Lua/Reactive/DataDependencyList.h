#pragma once

#include <memory>
#include <vector>

#include "Framework/Lua/Reactive/DataDependency.h"
#include "Framework/Lua/Reactive/DoubleLinkList.h"

namespace Reactive {

class DependenciesTrackingManager;

// The readers of one reactive value, oldest record first. Lists come from a
// free pool and go back to it; the pool never shrinks.
class DataDependencyList : public DoubleLinkList<DataDependency> {
public:
    static DataDependencyList* New();
    // Frees the records, then returns the list to the pool.
    void Free();

    // Records one read by the running handler. While the handler's record
    // from an earlier read is the last, that record is renewed instead.
    void Add(const std::shared_ptr<ValidateHandler>& handler);
    // Removes and frees the stale records.
    void GarbageCollect();
    // Queues the live readers and empties the list: a reader hears of the next
    // change only by reading the value again.
    void InvalidateDependencies(DependenciesTrackingManager& manager);

    // Adds since the last sweep.
    int iterations = 0;

private:
    DataDependencyList() = default;
    // The next sweep comes once the adds outnumber the live readers the list
    // last had, so rereads after a write never sweep and the list stays within
    // twice its live records (and 20).
    void ScheduleSweep(int liveRecords);

    int sweepAt_ = 0;

    static std::vector<DataDependencyList*> pool_;
};

}  // namespace Reactive
