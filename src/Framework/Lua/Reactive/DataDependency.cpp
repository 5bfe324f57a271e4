#include "Framework/Lua/Reactive/DataDependency.h"

#include <cstddef>

namespace Reactive {

namespace {
// Records made at once when the pool runs dry: side by side, records of
// reads made one after another fill whole cache lines and pages, where one
// allocation each would spread them over twice the memory.
constexpr std::size_t kBlockSize = 256;
}  // namespace

DcgSingleLinkList<DataDependency> DataDependency::pool_;

DataDependency* DataDependency::New(const std::shared_ptr<Reactive::ValidateHandler>& handler) {
    if (pool_.Head() == nullptr) {
        // Never freed, as the pool never shrinks; pushed last first, so they
        // are handed out in address order.
        auto* block = new DataDependency[kBlockSize];
        for (std::size_t i = kBlockSize; i-- > 0;) pool_.Push(&block[i]);
    }
    DataDependency* record = pool_.Pop();
    record->ValidateHandler = handler;
    record->Generation = handler->Generation;
    return record;
}

void DataDependency::Free() {
    ValidateHandler.reset();
    ++Serial;
    pool_.Push(this);
}

}  // namespace Reactive
