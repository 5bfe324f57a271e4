#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Lua/Reactive/BaseReactiveListCallback.h"
#include "Framework/Lua/Reactive/DataDependencyLink.h"
#include "platform/lua/Class.h"
#include "platform/lua/Function.h"
#include "platform/lua/Ref.h"

namespace Reactive {

// The keyed list of the scripts: Lua values as entries, Lua functions of an
// options table as the callbacks ("source", "filter", "new", "reactive",
// "remove", "rearrange"). Callbacks run through LuaMap::Call, so a script error
// is logged with its call stack and ends the validation pass.
class ReactiveListLuaCallback : public BaseReactiveListCallback<lua::Ref> {
public:
    static constexpr const char* kLuaName = "Reactive.ReactiveListLuaCallback";

    // Reads the options; a source given as a Lua table is mirrored from a copy
    // of it in a new reactive state. The list is not queued.
    ReactiveListLuaCallback(std::optional<std::string> keyField, lua::Ref callbackTable);

    // "reactiveList": the key field from the option "key" (a string, else none),
    // a new list from the options, queued for the next validation pass. The
    // value scripts get owns the list: once it is collected, the list stops.
    static lua::RawResult LuaCreate(lua::CallContext& context);

    // A view's list options: what the scripts' "__reactiveListCallbacksHelper"
    // makes of the view and the description. Called directly: a script error,
    // a missing helper's included, passes on unlogged.
    static lua::Ref CallCallbacksHelper(const lua::Ref& view, const lua::Ref& description);

protected:
    void GetItems(Items& toList) override;
    lua::Ref NewItem(const std::shared_ptr<ReactiveState>& rs) override;
    void UpdateItem(const std::shared_ptr<ReactiveState>& rs, const lua::Ref& entry, int index) override;
    void RemoveItem(const lua::Ref& entry) override;
    void RearrangedItems(const std::vector<lua::Ref>& entries) override;
    void ReleaseCallbacks() override;

private:
    lua::Ref callbackTable_;
    lua::Ref getItems_;
    lua::Ref newItem_;
    lua::Ref updateItem_;
    lua::Ref removeItem_;
    lua::Ref rearrangeItem_;
    lua::Ref filterItems_;
    // The list's reads of the source's slots, by position.
    std::vector<DataDependencyLink> slotReads_;
};

void DescribeLuaType(lua::Class<ReactiveListLuaCallback>& type);

}  // namespace Reactive
