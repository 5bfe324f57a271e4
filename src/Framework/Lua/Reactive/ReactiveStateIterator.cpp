/*
 * Walks a state one pair per call, first the array slots that hold a value, then the map entries
 * in key order. Step keeps its place in the iterator object, while StepAfter works it out from the
 * key the loop hands back. Both remember a position or a key instead of a container iterator, so
 * writes between two calls cannot leave the place dangling.
 */
#include "Framework/Lua/Reactive/ReactiveStateIterator.h"

#include <algorithm>

namespace Reactive {

ReactiveStateIterator::ReactiveStateIterator(std::shared_ptr<ReactiveState> rs, EEnumerationType enumerationType)
    : rs_(std::move(rs)), enumerationType_(enumerationType) {
    if (enumerationType_ == EEnumerationType::Full) ReactiveState::Record(rs_->newKeyDependencyList_);
    arrLen_ = rs_->GetArrayLen(true);
}

int ReactiveStateIterator::Step(lua_State* L) {
    if (!ended_ && enumerating_ == ECurrentPart::Numeric) {
        const bool full = enumerationType_ == EEnumerationType::Full;
        // A full walk reads the size again on each step and so goes past holes, while a numeric
        // one stops at the length kept at the start.
        const std::size_t end = full ? rs_->ArrayPart.size() : static_cast<std::size_t>(arrLen_);
        const int slot = NextSlot(*rs_, index_ + 1, end);
        if (slot >= 0) {
            index_ = slot;
            return PushSlot(L, *rs_, slot);
        }
        if (full) {
            enumerating_ = ECurrentPart::KeyValue;
        } else {
            ended_ = true;
        }
    }
    if (!ended_) {
        if (auto key = PushEntryAfter(L, *rs_, enumerator_)) {
            // The returned key is a view into the map entry, so it is copied before a later write
            // can erase that entry.
            if (enumerator_) {
                enumerator_->assign(*key);
            } else {
                enumerator_.emplace(*key);
            }
            return 2;
        }
        ended_ = true;
    }
    lua_pushnil(L);
    return 1;
}

int ReactiveStateIterator::StepAfter(lua_State* L, ReactiveState& rs, int control) {
    std::optional<std::string_view> passed;
    int from = 0;
    switch (lua_type(L, control)) {
        case LUA_TNONE:
        case LUA_TNIL:
            ReactiveState::Record(rs.newKeyDependencyList_);
            rs.GetArrayLen(true);
            break;
        case LUA_TNUMBER: {
            // The position yielded last: the walk goes on at the next slot.
            const lua_Number position = lua_tonumber(L, control);
            // The 1-based position just passed equals the 0-based index of the next slot: after
            // key 2, the walk resumes at index 2, position 3. Clamping comes before the cast
            // because a number too large for int has no defined conversion.
            from = position > 0 ? static_cast<int>(std::min<lua_Number>(position, rs.ArrayPart.size())) : 0;
            break;
        }
        case LUA_TSTRING: {
            size_t size = 0;
            const char* name = lua_tolstring(L, control, &size);
            passed.emplace(name, size);
            // String keys come from the map part, so the array is already behind.
            from = -1;
            break;
        }
        default:
            lua_pushnil(L);
            return 1;
    }
    if (from >= 0) {
        const int slot = NextSlot(rs, from, rs.ArrayPart.size());
        if (slot >= 0) return PushSlot(L, rs, slot);
    }
    if (PushEntryAfter(L, rs, passed)) return 2;
    lua_pushnil(L);
    return 1;
}

int ReactiveStateIterator::NextSlot(ReactiveState& rs, int index, std::size_t end) {
    end = std::min(end, rs.ArrayPart.size());
    for (std::size_t i = static_cast<std::size_t>(std::max(index, 0)); i < end; ++i) {
        const auto& value = rs.ArrayPart[i].Value;
        if (value && !value->IsNil()) return static_cast<int>(i);
    }
    return -1;
}

int ReactiveStateIterator::PushSlot(lua_State* L, ReactiveState& rs, int index) {
    const ReactiveState::Entry& slot = rs.ArrayPart[index];
    ReactiveState::Record(slot.Dependencies);
    lua_pushinteger(L, index + 1);
    slot.Value->Push(L);
    return 2;
}

std::optional<std::string_view> ReactiveStateIterator::PushEntryAfter(lua_State* L, ReactiveState& rs,
                                                                      std::optional<std::string_view> passed) {
    // The first key greater than the one passed is found even if that one is gone: after an erased
    // "b", the walk goes on at "c".
    auto entry = passed ? rs.TablePart.upper_bound(*passed) : rs.TablePart.begin();
    for (; entry != rs.TablePart.end(); ++entry) {
        // Recorded before the value test, so a placeholder that is skipped still ties the handler
        // to its absent key.
        ReactiveState::Record(entry->second.Dependencies);
        if (!entry->second.Value) continue;
        lua_pushlstring(L, entry->first.data(), entry->first.size());
        entry->second.Value->Push(L);
        return std::string_view(entry->first);
    }
    return std::nullopt;
}

}  // namespace Reactive
