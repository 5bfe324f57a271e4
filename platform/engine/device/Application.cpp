/*
 * Exposes the application's settings and events as static calls over one ApplicationState service.
 * Setters store what they are given without checking it or raising an event; only Quit and
 * RaiseLowMemory invoke events. Quit also ties in the player preferences, which it saves last.
 */
#include "platform/engine/device/Application.h"

#include "platform/engine/device/PlayerPrefs.h"
#include "platform/engine/device/detail/ApplicationState.h"
#include "platform/engine/frame/detail/EngineState.h"

namespace engine {

namespace {
// Looked up again on each call, so no reference to the state is cached here between calls.
detail::ApplicationState& State() { return detail::Service<detail::ApplicationState>(); }
}  // namespace

RuntimePlatform Application::platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }
bool Application::isEditor() { return State().editor; }
void Application::SetEditor(bool editor) { State().editor = editor; }
bool Application::isPlaying() { return State().playing; }
void Application::SetPlaying(bool playing) { State().playing = playing; }

// Returns a reference into the state, so a later SetPersistentDataPath changes what a kept
// reference reads; copy it to hold the old value.
const std::string& Application::persistentDataPath() { return State().persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { State().persistentDataPath = std::move(path); }
const std::string& Application::temporaryCachePath() { return State().temporaryCachePath; }
void Application::SetTemporaryCachePath(std::string path) { State().temporaryCachePath = std::move(path); }
const std::string& Application::dataPath() { return State().dataPath; }
void Application::SetDataPath(std::string path) { State().dataPath = std::move(path); }
const std::string& Application::streamingAssetsPath() { return State().streamingAssetsPath; }
void Application::SetStreamingAssetsPath(std::string path) { State().streamingAssetsPath = std::move(path); }

void Application::Quit() {
    detail::ApplicationState& state = State();
    if (state.quitRequested) return;
    // Set before the event is raised, so a handler that calls Quit itself returns at once instead
    // of raising it again.
    state.quitRequested = true;
    state.quitting.Invoke();
    // Comes after the handlers, so preferences they change are saved too.
    PlayerPrefs::Save();
}

bool Application::isQuitRequested() { return State().quitRequested; }
Event& Application::quitting() { return State().quitting; }
void Application::RaiseLowMemory() { State().lowMemory.Invoke(); }
Event& Application::lowMemory() { return State().lowMemory; }

}  // namespace engine
