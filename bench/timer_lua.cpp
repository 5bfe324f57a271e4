// 1,000 script tasks made with Timer.OnFrame, each running its Lua function in
// a new worker per frame, against 1,000 direct RunLuaCallbackInWorker calls of
// the same function. Reported: time per frame of both, measured in the same
// run, and their ratio ("ratio", timer frame over direct calls).
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "BenchLua.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Utils/Timer.h"
#include "Framework/Utils/TimerTask.h"
#include "platform/engine/frame/Engine.h"
#include "platform/lua/Errors.h"
#include "platform/lua/State.h"

namespace {

using OrvexGames::LuaMap;
using OrvexGames::Timer;
using OrvexGames::TimerTask;

constexpr int kTasks = 1000;

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The content's workers, as the shell runs them at start.
void RunWorkersScript() {
    std::ifstream file(std::string(NATIVE_SHELL_SOURCE_DIR) + "/content/builtin/boot/workers.lua");
    std::ostringstream text;
    text << file.rdbuf();
    bench_support::Run(text.str(), "boot/workers");
}

void BM_TimerLuaOnFrame(benchmark::State& state) {
    engine::Engine engine;
    LuaMap::Init();
    LuaMap::ReplaceCoroutineResume();
    RunWorkersScript();
    LuaMap::RegisterType<Timer>("Timer");
    LuaMap::RegisterType<TimerTask>("TimerTask");
    bench_support::Run(
        "steps = 0 function step() steps = steps + 1 end\n"
        "for i = 1, " +
            std::to_string(kTasks) + " do Timer.OnFrame(step) end",
        "bench");
    engine.Tick(1.0f / 60);  // starts them
    {
        const lua::Ref step = LuaMap::Get("step");
        double timerSeconds = 0;
        double directSeconds = 0;
        for (auto _ : state) {
            auto start = std::chrono::steady_clock::now();
            engine.Tick(1.0f / 60);
            auto middle = std::chrono::steady_clock::now();
            for (int i = 0; i < kTasks; ++i) LuaMap::RunLuaCallbackInWorker(step);
            auto end = std::chrono::steady_clock::now();
            timerSeconds += Seconds(middle - start);
            directSeconds += Seconds(end - middle);
            lua_gc(LuaMap::Lua(), LUA_GCSTEP, 0);
        }
        const double frames = static_cast<double>(state.iterations());
        state.counters["timer_us"] = timerSeconds / frames * 1e6;
        state.counters["direct_us"] = directSeconds / frames * 1e6;
        state.counters["ratio"] = directSeconds > 0 ? timerSeconds / directSeconds : 0;
        state.SetLabel("1000 Lua tasks; ratio = timer frame / direct worker calls");
        state.SetItemsProcessed(state.iterations() * kTasks);
    }
    LuaMap::Close();
}
BENCHMARK(BM_TimerLuaOnFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
