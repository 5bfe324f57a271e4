/*
 * Answers table-like reads by passing them to the reactive state it shares ownership of, so that
 * the state does the recording.
 */
#include "Framework/Lua/Reactive/ReactiveStateWrapper.h"

#include <stdexcept>
#include <string>

#include "Framework/Lua/Reactive/ReactiveState.h"

namespace Reactive {

int ReactiveStateWrapper::Length() { return rs_->GetArrayLen(true); }

// Slots count from 0 here and from 1 in the state, so 0 reads Item(1). An index outside the slots
// held throws.
lua::Ref ReactiveStateWrapper::Get(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= rs_->ArrayPart.size()) {
        throw std::out_of_range("no array slot " + std::to_string(i) + " in the reactive state");
    }
    return rs_->Item(i + 1);
}

lua::Ref ReactiveStateWrapper::Get(std::string_view s) { return rs_->Item(s); }

void ReactiveStateWrapper::Push(lua_State* L, std::string_view s) { rs_->PushItem(L, s); }

void ReactiveStateWrapper::StringValuePairs(bool, std::string_view, const PairVisitor& visit) {
    rs_->StringValuePairs(visit);
}

}  // namespace Reactive
