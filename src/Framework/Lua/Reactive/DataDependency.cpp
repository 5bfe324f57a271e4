#include "Framework/Lua/Reactive/DataDependency.h"

namespace Reactive {

DcgSingleLinkList<DataDependency> DataDependency::pool_;

DataDependency* DataDependency::New(const std::shared_ptr<Reactive::ValidateHandler>& handler) {
    DataDependency* record = pool_.Pop();
    if (record == nullptr) record = new DataDependency();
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
