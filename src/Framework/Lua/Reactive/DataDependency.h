#pragma once

#include <cstdint>
#include <memory>

#include "Framework/Lua/Reactive/DcgSingleLinkList.h"
#include "Framework/Lua/Reactive/DoubleLinkNode.h"
#include "Framework/Lua/Reactive/ValidateHandler.h"

namespace Reactive {

// One recorded read: the reader and its generation at the time. Records come
// from a free pool and go back to it; the pool never shrinks. One cache line
// each: a list run renews thousands of them, and one it renews costs one miss.
class alignas(64) DataDependency : public DoubleLinkNode<DataDependency> {
public:
    static DataDependency* New(const std::shared_ptr<Reactive::ValidateHandler>& handler);
    void Free();

    // Whether the reader has not run or stopped since the read.
    bool IsLive() const { return Generation == ValidateHandler->Generation; }

    std::int64_t Generation = 0;
    std::shared_ptr<Reactive::ValidateHandler> ValidateHandler;
    // Rises whenever the record goes back to the pool, so a pointer kept to
    // it tells whether it is still the record of the same read.
    std::uint64_t Serial = 0;

private:
    DataDependency() = default;

    static DcgSingleLinkList<DataDependency> pool_;
};

static_assert(sizeof(DataDependency) == 64, "a record is one cache line");

}  // namespace Reactive
