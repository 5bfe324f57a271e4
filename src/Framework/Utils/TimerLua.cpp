#include "Framework/Utils/Timer.h"
#include "platform/lua/Class.h"

namespace OrvexGames {

// Scripts use the service as the static type "Timer". A Lua function given
// here runs in a new worker each time the timer calls it; an argument given
// as nil counts as left out.
void DescribeLuaType(lua::Class<Timer>& type) {
    type.Static("Init", &Timer::Init)
        .StaticProperty("ActiveTasksCount", &Timer::ActiveTasksCount)
        .StaticProperty("TimersTasks", &Timer::TimersTasks)
        .Static("Create", &Timer::Create)
        .Static("Wait",
                [](float duration, const lua::Ref& function) {
                    return function.IsNil() ? Timer::Wait(duration) : Timer::Wait(duration, function);
                })
        .Static("OnFrame", [](const lua::Ref& function) { return Timer::OnFrame(function); })
        .Static("Stop", &Timer::Stop)
        .Static("StopAllWithoutTag", &Timer::StopAllWithoutTag)
        .Static("StopAllWithTag", &Timer::StopAllWithTag)
        .Static("StopAll", &Timer::StopAll)
        .Static("StopOwnedBy",
                [](lua::Ref owner) { Timer::StopOwnedBy(TaskOwner::FromLua(std::move(owner))); })
        .Static("CompleteByOwner",
                [](lua::Ref owner) { Timer::CompleteByOwner(TaskOwner::FromLua(std::move(owner))); })
        .Static("FindByOwner",
                [](lua::Ref owner) { return Timer::FindByOwner(TaskOwner::FromLua(std::move(owner))); })
        .Static("FindByTag", &Timer::FindByTag)
        .Static("FindAllByTag",
                [](const std::optional<std::string>& tag) -> Timer::TaskList {
                    return *Timer::FindAllByTag(tag);
                })
        .StaticProperty("EMPTY_TASK", [] { return Timer::EMPTY_TASK; })
        .StaticProperty(
            "RealTimeDelta", [] { return Timer::RealTimeDelta; },
            [](float seconds) { Timer::RealTimeDelta = seconds; });
}

}  // namespace OrvexGames
