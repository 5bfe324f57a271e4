#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/DateTime.h"
#include "platform/engine/Event.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/RuntimePlatform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Touch.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/detail/RoutineScheduler.h"
#include "platform/engine/detail/World.h"

namespace engine {
class Camera;
}

namespace engine::detail {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    double time = 0;
    double unscaledTime = 0;
    int frameCount = 0;
    int targetFrameRate = -1;
    std::function<double()> realtimeClock;  // empty: the steady clock
    double steadyStart = 0;                 // steady-clock seconds when the engine was made
    std::function<DateTime()> utcClock;     // empty: the system's wall clock
};

struct ApplicationState {
    RuntimePlatform platform = RuntimePlatform::Android;
    bool editor = false;
    std::string persistentDataPath;
    std::string temporaryCachePath;
    bool quitRequested = false;
    Event quitting;
    Event lowMemory;
};

struct ScreenState {
    int width = 1080;
    int height = 1920;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

struct SystemInfoState {
    std::string deviceUniqueIdentifier;
    std::string deviceModel;
    std::string deviceName;
    std::string operatingSystem;
    int systemMemorySize = 0;
};

// A key or button: whether it is held and the frames it last went down and up.
struct PressState {
    bool held = false;
    int downFrame = -1;
    int upFrame = -1;
};

struct InputState {
    std::map<KeyCode, PressState> keys;
    std::array<PressState, 3> mouseButtons;
    Vector3 mousePosition;
    std::vector<Touch> touches;
    int touchesFrame = -1;  // the frame `touches` belong to
    bool multiTouchEnabled = true;
    bool simulateMouseWithTouches = true;
};

struct PlayerPrefsState {
    bool loaded = false;
    bool dirty = false;
    nlohmann::json values = nlohmann::json::object();
};

struct RandomState {
    std::mt19937 generator{0x5EED};
    std::function<std::uint32_t()> source;
};

// Everything one engine instance holds.
struct EngineState {
    EngineState() : world(routines) {}

    RoutineScheduler routines;
    World world;
    TimeState time;
    ApplicationState application;
    ScreenState screen;
    PlayerPrefsState prefs;
    RandomState random;
    SystemInfoState systemInfo;
    InputState input;
    std::vector<Camera*> cameras;  // the enabled ones, in the order they were enabled
    std::vector<std::pair<int, std::function<void()>>> pumps;
    int nextPumpId = 0;
    std::function<void()> inputHook;
    std::function<void()> renderHook;
    bool ticking = false;
};

// The live engine's state; throws std::logic_error when there is no engine.
EngineState& Live();

// Seconds of the system's steady clock.
double SteadyClockSeconds();

// Runs fn, logging any exception as an error. Returns false when it threw.
bool Guarded(const std::function<void()>& fn) noexcept;

}  // namespace engine::detail
