#pragma once

#include <lua.hpp>

#include <functional>
#include <string_view>

#include "platform/lua/Ref.h"

namespace Reactive {

// Called with each (string key, value) pair of a walk; false stops the walk.
using PairVisitor = std::function<bool(std::string_view key, const lua::Ref& value)>;

// Read access to a Lua table or a reactive state alike.
class ITableLikeWrapper {
public:
    virtual ~ITableLikeWrapper() = default;

    // The array length.
    virtual int Length() = 0;
    // The value at 0-based index `i` (position i + 1).
    virtual lua::Ref Get(int i) = 0;
    // The value at key `s`; nil when absent.
    virtual lua::Ref Get(std::string_view s) = 0;
    // The same pushed on the stack of `L`, for readers that only look at it.
    virtual void Push(lua_State* L, std::string_view s) = 0;
    // Walks the pairs of the string-keyed part. With `throwOnBadKey`, a key that
    // is neither a string nor a number raises "<message>: a non string key found in table".
    virtual void StringValuePairs(bool throwOnBadKey, std::string_view message, const PairVisitor& visit) = 0;
};

}  // namespace Reactive
