#pragma once

#include <lua.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Framework/Lua/Reactive/ReactiveState.h"
#include "platform/lua/Class.h"

namespace Reactive {

// The iterator behind pairs and ipairs over a state: each call is one step,
// recording what it yields for a tracking handler. It walks the live state, so
// writes made meanwhile are seen where the walk has not passed yet.
class ReactiveStateIterator {
public:
    static constexpr const char* kLuaName = "ReactiveStateIterator";

    enum class ECurrentPart { Numeric = 0, KeyValue = 1 };
    enum class EEnumerationType { NumericOnly = 0, Full = 1 };

    // Records the tracking handler on the array length (a full walk also on the
    // set of keys) and keeps the length: a numeric-only walk ends there.
    ReactiveStateIterator(std::shared_ptr<ReactiveState> rs, EEnumerationType enumerationType);

    // Pushes the next (key, value) and returns 2; at the end, and on every call
    // after it, pushes nil and returns 1.
    int Step(lua_State* L);

    // The generic `for` over a state itself calls the state with the key it
    // yielded last (nil to start): pushes the full walk's next pair after it.
    static int StepAfter(lua_State* L, ReactiveState& rs, int control);

private:
    // The first array slot from 0-based `index` on, below `end`, holding a value
    // that is not nil; -1 when there is none.
    static int NextSlot(ReactiveState& rs, int index, std::size_t end);
    static int PushSlot(lua_State* L, ReactiveState& rs, int index);
    // Pushes the first map entry after `passed` (from the start without one)
    // that holds a value, recording every entry it passes; the key yielded, or
    // none at the end.
    static std::optional<std::string_view> PushEntryAfter(lua_State* L, ReactiveState& rs,
                                                          std::optional<std::string_view> passed);

    ECurrentPart enumerating_ = ECurrentPart::Numeric;
    std::shared_ptr<ReactiveState> rs_;
    int index_ = -1;
    int arrLen_;
    // The map key yielded last; the walk goes on after it, whatever was
    // written meanwhile.
    std::optional<std::string> enumerator_;
    EEnumerationType enumerationType_;
    bool ended_ = false;
};

void DescribeLuaType(lua::Class<ReactiveStateIterator>& type);

}  // namespace Reactive
