/*
 * Owns the one live engine and runs its frames. The constructor registers the engine in `live`,
 * through which detail::Live() and Instance() reach it until the destructor ends. Tick() sets the
 * clocks first, then calls pumps, hooks, components and routines in a fixed order, so that input
 * fed early in a frame is seen by the updates after it. Pumps and hooks run through
 * detail::Guarded(), so one that throws is logged and the frame goes on.
 */
#include "platform/engine/frame/Engine.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "platform/engine/frame/Log.h"
#include "platform/engine/frame/detail/EngineState.h"

namespace engine {

namespace {
Engine* live = nullptr;

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Clears the in-frame flag however the frame ends.
struct FrameGuard {
    bool& ticking;
    explicit FrameGuard(bool& flag) : ticking(flag) { ticking = true; }
    ~FrameGuard() { ticking = false; }
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;
};
}  // namespace

namespace detail {
EngineState& Live() {
    if (!live) throw std::logic_error("No engine: make an engine::Engine first");
    return *live->state_;
}

double SteadyClockSeconds() { return SteadySeconds(); }

// Tells by its result whether `fn` ran to its end; an exception is logged and goes no further.
bool Guarded(const std::function<void()>& fn) noexcept {
    try {
        fn();
        return true;
    } catch (const std::exception& error) {
        Log::Error(error.what());
    } catch (...) {
        Log::Error("Unknown exception");
    }
    return false;
}
}  // namespace detail

Engine::Engine() {
    if (live) throw std::logic_error("Only one engine::Engine may live at a time");
    state_ = std::make_unique<detail::EngineState>();
    state_->time.steadyStart = SteadySeconds();
    // Registered last, so a constructor that throws leaves no engine behind.
    live = this;
}

Engine::~Engine() {
    // Routines stop before the world they may use shuts down, and again after it for any that the
    // shutdown started. `live` is cleared last, so code run by the shutdown can still reach the
    // engine.
    state_->routines.StopAll();
    state_->world.Shutdown();
    state_->routines.StopAll();
    live = nullptr;
}

Engine& Engine::Instance() {
    if (!live) throw std::logic_error("No engine: make an engine::Engine first");
    return *live;
}

bool Engine::Exists() noexcept { return live != nullptr; }

void Engine::Tick(float dt) {
    detail::EngineState& s = *state_;
    if (s.ticking) throw std::logic_error("Engine::Tick called inside a frame");
    // Also ends the frame when something below throws; otherwise each later Tick() would be
    // refused as nested.
    FrameGuard frame(s.ticking);

    // 1. Clocks.
    if (!(dt > 0) || !std::isfinite(dt)) dt = 0;
    detail::TimeState& time = s.time;
    // A negative, NaN or infinite dt has become 0 by now. With dt 0.5 and timeScale 0.5, deltaTime
    // is 0.25 and unscaledDeltaTime 0.5.
    time.unscaledDeltaTime = dt;
    time.deltaTime = dt * time.timeScale;
    time.unscaledTime += dt;
    time.time += time.deltaTime;
    // Raised before the pumps and the input hook, so that changes they feed are stamped with this
    // frame.
    ++time.frameCount;
    s.routines.SetFrame(static_cast<std::uint64_t>(time.frameCount));

    // 2. Pumps, 3. input.
    auto pumps = s.pumps;
    // Runs over a copy, as a pump may add or remove pumps. One added now first runs in the next
    // frame; one removed now may still run in this one.
    for (const auto& pump : pumps) {
        if (pump.second) detail::Guarded(pump.second);
    }
    if (s.inputHook) detail::Guarded(s.inputHook);

    // 4.-7. Components and routines.
    s.world.RunStarts();
    s.world.RunUpdates();
    s.routines.ResumeWaiting();
    s.world.RunLateUpdates();

    // 8. Rendering, 9. end of frame, 10. destroys.
    if (s.renderHook) detail::Guarded(s.renderHook);
    s.routines.ResumeEndOfFrame();
    s.world.RunDestroys();
}

int Engine::AddPump(std::function<void()> pump) {
    // Ids count upwards and are not reused after a removal, so an old id cannot remove a newer
    // pump.
    int id = ++state_->nextPumpId;
    state_->pumps.emplace_back(id, std::move(pump));
    return id;
}

void Engine::RemovePump(int id) {
    std::erase_if(state_->pumps, [id](const auto& entry) { return entry.first == id; });
}

void Engine::SetInputHook(std::function<void()> hook) { state_->inputHook = std::move(hook); }
void Engine::SetRenderHook(std::function<void()> hook) { state_->renderHook = std::move(hook); }

Scene& Engine::activeScene() { return state_->world.activeScene(); }
Scene& Engine::persistentScene() { return state_->world.persistentScene(); }
Scene& Engine::LoadEmptyScene(std::string name) { return state_->world.LoadEmptyScene(std::move(name)); }
void Engine::UnloadScene(Scene& scene) { state_->world.UnloadScene(scene); }

}  // namespace engine
