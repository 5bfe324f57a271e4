#pragma once

#include <cstdint>
#include <memory>

#include "Framework/Lua/Reactive/DoubleLinkNode.h"
#include "platform/lua/Class.h"

namespace Reactive {

class DependenciesTrackingManager;

// A reactive handler: work that reads reactive values and runs again when one
// of them changes. Its links are its place in the validation queue.
class ValidateHandler : public DoubleLinkNode<ValidateHandler> {
public:
    static constexpr const char* kLuaName = "Reactive.ValidateHandler";

    ValidateHandler() = default;
    virtual ~ValidateHandler() = default;
    ValidateHandler(const ValidateHandler&) = delete;
    ValidateHandler& operator=(const ValidateHandler&) = delete;

    // The handler's work.
    virtual void Validate() = 0;

    // Rises with every run and every stop and never repeats: a record of an
    // earlier generation is stale.
    std::int64_t Generation = 0;

private:
    friend class DependenciesTrackingManager;
    // The queue's share of the handler while it waits there.
    std::shared_ptr<ValidateHandler> queued_;
    // The validation pass the handler last ran in, and its runs in that pass.
    std::uint64_t pass_ = 0;
    int runsInPass_ = 0;
};

// Scripts only hold handlers and hand them back.
void DescribeLuaType(lua::Class<ValidateHandler>& type);

}  // namespace Reactive
