#pragma once

#include <memory>

#include "platform/lua/Ref.h"

namespace OrvexGames {

// A worker that a script function suspended until its operation ends, with the value it
// will resume with. Held until it resumes or the Lua state closes, whichever is first.
class SuspendedWorker {
public:
    // The running worker; raises "Function called outside a worker!" outside one.
    static std::shared_ptr<SuspendedWorker> TakeCurrent();

    // Resumes the worker once, with the result given earlier (none when it is nil); later
    // calls, and calls after the state closed, do nothing.
    void Resume();
    // False once resumed or released: nothing may reach the state for it then.
    bool IsWaiting() const { return !worker_.IsNil(); }
    void SetResult(lua::Ref result) { result_ = std::move(result); }
    const lua::Ref& Result() const { return result_; }

    // Lets go of every waiting worker (LuaMap::Close).
    static void ReleaseAll();

private:
    lua::Ref worker_;
    lua::Ref result_;
};

}  // namespace OrvexGames
