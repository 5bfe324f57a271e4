#pragma once

#include <cstdint>
#include <memory>

#include "Framework/Lua/Reactive/DataDependencyList.h"

namespace Reactive {

// A reader's hold on its record of one read, kept across the reader's runs.
// A record leaves its list only to go back to the pool, and every change of
// the value empties the list, so while the record is still the same one the
// value has not changed since that read; reading it again renews the record
// in place.
class DataDependencyLink {
public:
    // Holds the handler's last record in `list`, just made by a read.
    void Hold(DataDependencyList& list) {
        list_ = &list;
        record_ = list.Tail();
        serial_ = record_->Serial;
    }

    // Whether the record is still that of the read, so the value is unchanged since.
    bool Holds() const { return record_ != nullptr && record_->Serial == serial_; }

    // Whether the record held, if still the same, is one of `list`.
    bool IsOn(const DataDependencyList& list) const { return list_ == &list; }

    // Reads the value again for `handler`, whose record this is: false when
    // the value may have changed since, and nothing is recorded then.
    bool Reread(const std::shared_ptr<ValidateHandler>& handler) {
        if (record_ == nullptr || record_->Serial != serial_ || record_->ValidateHandler != handler) return false;
        if (record_->Next() == nullptr) {
            record_->Generation = handler->Generation;
        } else {
            // Others read the value since: a new record keeps the order of the readers.
            list_->Add(handler);
            Hold(*list_);
        }
        return true;
    }

private:
    DataDependencyList* list_ = nullptr;
    DataDependency* record_ = nullptr;
    std::uint64_t serial_ = 0;
};

}  // namespace Reactive
