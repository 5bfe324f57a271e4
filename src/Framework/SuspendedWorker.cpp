/*
 * Keeps Lua workers parked until their operation ends. TakeCurrent notes each one in a weak list,
 * Resume hands the worker back to Lua with its result, and ReleaseAll, registered with the release
 * list, drops the references still held.
 */
#include "Framework/SuspendedWorker.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/LuaReleaseList.h"

namespace OrvexGames {

namespace {

std::vector<std::weak_ptr<SuspendedWorker>>& Waiting() {
    static std::vector<std::weak_ptr<SuspendedWorker>> waiting;
    return waiting;
}

const LuaReleaseList::Place releasePlace(LuaReleaseList::Holder::SuspendedWorkers, &SuspendedWorker::ReleaseAll);

}  // namespace

std::shared_ptr<SuspendedWorker> SuspendedWorker::TakeCurrent() {
    auto suspended = std::make_shared<SuspendedWorker>();
    suspended->worker_ = LuaMap::GetCurrentWorkerHandle(true);
    auto& waiting = Waiting();
    // Entries whose owner has gone are swept at each take, so the list does not grow with every
    // suspension.
    std::erase_if(waiting, [](const std::weak_ptr<SuspendedWorker>& one) { return one.expired(); });
    waiting.push_back(suspended);
    return suspended;
}

void SuspendedWorker::Resume() {
    if (worker_.IsNil()) return;
    // Both references are moved out before the worker runs, so a second Resume made meanwhile
    // finds nothing to resume.
    const lua::Ref worker = std::exchange(worker_, {});
    const lua::Ref result = std::exchange(result_, {});
    if (result.IsNil()) {
        LuaMap::ResumeWorkerByHandle({worker});
    } else {
        LuaMap::ResumeWorkerByHandle({worker, result});
    }
}

void SuspendedWorker::ReleaseAll() {
    for (const auto& one : std::exchange(Waiting(), {})) {
        if (const auto suspended = one.lock()) {
            suspended->worker_ = {};
            suspended->result_ = {};
        }
    }
}

}  // namespace OrvexGames
