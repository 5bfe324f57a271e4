#include "support/ShellEngine.h"

#include "Framework/Utils/Timer.h"
#include "platform/engine/frame/Time.h"

namespace testing_support {

ShellEngine::ShellEngine() {
    RunBootScript("workers");
    engine::Time::SetRealtimeClock([this] { return realTime; });
}

// Before the engine and the Lua state go: tasks hold Lua values.
ShellEngine::~ShellEngine() { OrvexGames::Timer::Close(); }

void ShellEngine::Frame(float seconds) {
    realTime += seconds;
    engine.Tick(seconds);
}

void ShellEngine::Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) Frame(seconds);
}

}  // namespace testing_support
