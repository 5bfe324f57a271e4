/*
 * Adds UnloadScene to the handle's methods as a raw callback, because it needs the call context
 * and may yield. A null handle raises a script error before the call.
 */
#include "Framework/RemoteSceneHandle.h"
#include "platform/lua/ScriptError.h"

void DescribeLuaType(lua::Class<RemoteSceneHandle>& type) {
    lua_State* L = type.State();
    lua::PushRawCallback(L, [](lua::CallContext& context) -> lua::RawResult {
        auto handle = lua::Stack<std::shared_ptr<RemoteSceneHandle>>::Check(context.Thread(), 1);
        if (!handle) throw lua::ScriptError("bad argument #1 to 'UnloadScene' (RemoteSceneHandle expected)");
        return handle->UnloadScene(context);
    });
    lua::TypeTable::Add(L, lua::TypeOf<RemoteSceneHandle>(), lua::TypeTable::Members::Methods, "UnloadScene");
}
