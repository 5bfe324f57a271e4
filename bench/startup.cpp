// Start-up to the first level on the bundled content, with fixed steps: in
// process against a bare run of the same number of idle frames, and as a whole
// process against starting the stand-alone Lua interpreter.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "app/DesktopHost.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/frame/Log.h"

// POSIX leaves this declaration to the program. `RunProcess` passes it on, so a child starts with
// this process's environment.
extern char** environ;

namespace {

constexpr long kFrames = 60;

std::string DataDir() {
    return (std::filesystem::temp_directory_path() / "native-shell-bench-startup").string();
}

// The same settings that `BM_Startup_ShellProcessToFirstLevel` gives as arguments; change both
// together.
CommandLine BundledContent() {
    CommandLine line;
    line.contentDir = std::string(NATIVE_SHELL_SOURCE_DIR) + "/content";
    line.frames = kFrames;
    line.fixedStep = true;
    line.dataDir = DataDir();
    return line;
}

// Runs a program to its end with its output discarded; its exit status, or -1.
int RunProcess(std::vector<std::string> arguments) {
    // These point into the strings of `arguments`, which must not change until the spawn is done.
    // The null at the end marks where the list stops.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // Returns an error number on failure, when there is no child to wait for; a name without a
    // slash, such as `lua5.2`, is looked up on the PATH.
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    // An exit status exists only after a normal exit: a program that exits with 3 gives 3, one
    // ended by a signal gives -1.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void BM_Startup_IdleFrames(benchmark::State& state) {
    for (auto _ : state) {
        // A new engine for each iteration, so building it and tearing it down are timed along with
        // its 60 ticks.
        engine::Engine engine;
        for (long frame = 0; frame < kFrames; ++frame) engine.Tick(1.0f / 60.0f);
    }
}

void BM_Startup_BundledContentToFirstLevel(benchmark::State& state) {
    // Keeps the sink that was in place, so that it can be put back after the loop.
    auto quiet = engine::Log::SetSink(nullptr);
    for (auto _ : state) {
        if (DesktopHost(BundledContent()).Run() != 0) state.SkipWithError("the start-up did not finish");
    }
    engine::Log::SetSink(std::move(quiet));
    state.counters["frames"] = static_cast<double>(kFrames);
}

void BM_Startup_BareLuaProcess(benchmark::State& state) {
    for (auto _ : state) {
        if (RunProcess({"lua5.2", "-e", ""}) != 0) state.SkipWithError("lua5.2 is not installed");
    }
}

void BM_Startup_ShellProcessToFirstLevel(benchmark::State& state) {
    const std::string content = std::string(NATIVE_SHELL_SOURCE_DIR) + "/content";
    for (auto _ : state) {
        if (RunProcess({NATIVE_SHELL_EXECUTABLE, content, "--frames", std::to_string(kFrames), "--fixed-step",
                        "--data-dir", DataDir()}) != 0) {
            state.SkipWithError("the start-up did not finish");
        }
    }
}

BENCHMARK(BM_Startup_IdleFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_BundledContentToFirstLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_BareLuaProcess)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_ShellProcessToFirstLevel)->Unit(benchmark::kMillisecond);

}  // namespace

// Only the two process benchmarks are compared: at the limit of 15, a bare interpreter start of 2
// ms allows 30 ms for the shell.
int main(int argc, char** argv) {
    return bench_support::RunWithRatios(
        argc, argv,
        {{"shell process to the first level / bare lua5.2 process", "BM_Startup_ShellProcessToFirstLevel",
          "BM_Startup_BareLuaProcess", 15}});
}
