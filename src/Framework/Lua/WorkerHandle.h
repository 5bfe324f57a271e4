#pragma once

#include "Framework/Lua/LuaMap.h"

namespace OrvexGames {

// The worker a suspending call waits in. A host function that has to wait
// takes the handle first (outside a worker that raises "Function called
// outside a worker!" before anything starts), starts its operation, returns
// lua::RawResult::Yield(), and resumes the worker when the operation ends:
//
//     auto worker = WorkerHandle::Current();
//     StartLoad(address, [worker](Result result) { worker.Resume(result); });
//     return lua::RawResult::Yield();
class WorkerHandle {
public:
    static WorkerHandle Current() { return WorkerHandle(LuaMap::GetCurrentWorkerHandle(true)); }

    // Resumes the worker; its suspended call returns nothing, or `result`.
    // A script error of the resumption passes on to the caller, unlogged.
    void Resume() const { LuaMap::ResumeWorkerByHandle({handle_}); }
    template <class T>
    void Resume(const T& result) const {
        LuaMap::ResumeWorkerByHandle({handle_, LuaMap::ToLua(result)});
    }

    const lua::Ref& Handle() const { return handle_; }

private:
    explicit WorkerHandle(lua::Ref handle) : handle_(std::move(handle)) {}
    lua::Ref handle_;
};

}  // namespace OrvexGames
