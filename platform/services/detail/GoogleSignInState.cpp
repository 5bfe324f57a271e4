/*
 * Drives sign-in tasks from the engine's frame pump. Each pass first ends the tasks whose frame
 * has come, then runs the continuations that are due, so a continuation can follow its task within
 * the same pass.
 */
#include "platform/services/detail/GoogleSignInState.h"

#include <type_traits>
#include <variant>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/frame/Time.h"
#include "platform/engine/frame/detail/EngineState.h"

namespace services::detail {

GoogleSignInState& Google() { return engine::detail::Service<GoogleSignInState>(); }

// The pump goes with the engine, and before this state.
GoogleSignInState::GoogleSignInState() {
    engine::Engine::Instance().AddPump([this] { Pump(); });
}

void GoogleSignInState::Pump() {
    const int frame = engine::Time::frameCount();
    std::erase_if(running, [&](Running& entry) {
        // The end frame is inclusive: a task set for frame 10 ends at the first pump on frame 10
        // or later.
        if (entry.endFrame > frame) return false;
        GoogleSignInTask& task = *entry.task;
        // The type held by the outcome picks the ending; moving from it is fine because the entry
        // is erased next.
        std::visit(
            [&](auto& ending) {
                using Outcome = std::decay_t<decltype(ending)>;
                if constexpr (std::is_same_v<Outcome, GoogleSignInUser>) {
                    task.Succeed(std::move(ending));
                } else if constexpr (std::is_same_v<Outcome, GoogleSignInError>) {
                    task.Fault(std::move(ending));
                } else {
                    task.Cancel();
                }
            },
            entry.outcome);
        return true;
    });
    // Taken out first: a continuation may start a new sign-in.
    std::vector<Scheduled> due;
    std::erase_if(scheduled, [&](Scheduled& entry) {
        // Both must hold: the frame has come and the task has ended. Otherwise the entry waits for
        // a later pump.
        if (entry.earliestFrame > frame || !entry.task->IsCompleted()) return false;
        due.push_back(std::move(entry));
        return true;
    });
    for (const Scheduled& entry : due) entry.continuation(*entry.task);
}

}  // namespace services::detail
