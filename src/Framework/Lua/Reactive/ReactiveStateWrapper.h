#pragma once

#include <memory>

#include "Framework/Lua/Reactive/ITableLikeWrapper.h"

namespace Reactive {

class ReactiveState;

// A reactive state, read as handlers read it: what a tracking handler reads is recorded.
class ReactiveStateWrapper final : public ITableLikeWrapper {
public:
    explicit ReactiveStateWrapper(std::shared_ptr<ReactiveState> rs) : rs_(std::move(rs)) {}

    // The array length, recorded.
    int Length() override;
    // The value of array slot `i`; the callers ask only for 0 to Length() - 1.
    lua::Ref Get(int i) override;
    lua::Ref Get(std::string_view s) override;
    // Pushes the value at `s`, recorded.
    void Push(lua_State* L, std::string_view s) override;
    // The state's own pairs walk; the arguments do not apply to a state.
    void StringValuePairs(bool throwOnBadKey, std::string_view message, const PairVisitor& visit) override;

private:
    std::shared_ptr<ReactiveState> rs_;
};

}  // namespace Reactive
