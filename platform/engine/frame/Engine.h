#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Scene;
namespace detail {
struct EngineState;
EngineState& Live();
}  // namespace detail

// The headless engine: one live instance at a time, made by the host (tests:
// one per case). Its destructor destroys every object (OnDisable and
// OnDestroy run) and stops every routine.
//
// Tick(dt) runs one frame, always in this order:
//   1. advance the clocks (scaled delta, real time, frame count);
//   2. the pumps, in the order added (the HTTP client, then the content system);
//   3. the input hook;
//   4. Start of the components that became enabled since the last start step
//      (those enabled meanwhile included);
//   5. Update of every started, enabled component on an active object, in creation order;
//   6. routines waiting for the next frame, a condition or an operation;
//   7. LateUpdate, like Update;
//   8. the render hook (camera rendering);
//   9. routines waiting for the end of the frame;
//  10. deferred destroys.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The live engine; throws std::logic_error when there is none.
    static Engine& Instance();
    static bool Exists() noexcept;

    // dt: seconds since the last frame, unscaled (negative counts as 0).
    void Tick(float dt);

    // Per-frame work of other layers, run in the order added. Returns an id for RemovePump.
    int AddPump(std::function<void()> pump);
    void RemovePump(int id);
    void SetInputHook(std::function<void()> hook);
    void SetRenderHook(std::function<void()> hook);

    // The scene new objects go to.
    Scene& activeScene();
    // Replaces the active scene with a new empty one of that name; the roots
    // of the old scene are destroyed at the end of the frame. Objects kept
    // with DontDestroyOnLoad and hidden objects stay.
    Scene& LoadEmptyScene(std::string name = "EmptyScene");
    // Destroys the roots of a loaded scene at the end of the frame; unloading the
    // active scene leaves an empty "Untitled" one active. The persistent scene stays.
    void UnloadScene(Scene& scene);
    // The scene of objects kept across scene loads.
    Scene& persistentScene();

private:
    friend detail::EngineState& detail::Live();
    std::unique_ptr<detail::EngineState> state_;
};

}  // namespace engine
