#pragma once

#include "Framework/Lua/Reactive/ITableLikeWrapper.h"

namespace Reactive {

// A plain Lua table, read raw; nothing is recorded.
class TableWrapper final : public ITableLikeWrapper {
public:
    explicit TableWrapper(lua::Ref table) : table_(std::move(table)) {}

    int Length() override;
    lua::Ref Get(int i) override;
    lua::Ref Get(std::string_view s) override;
    void Push(lua_State* L, std::string_view s) override;
    // Number keys are passed over silently.
    void StringValuePairs(bool throwOnBadKey, std::string_view message, const PairVisitor& visit) override;

private:
    lua::Ref table_;
};

}  // namespace Reactive
