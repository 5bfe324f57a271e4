#pragma once

namespace engine {
class Camera;
class Engine;
}  // namespace engine

namespace gfx {

// Draws the scene for the cameras that have a target texture, on the CPU.
// Cameras draw in increasing depth (in the order they were enabled at equal
// depth); each clears its target as its clear flags say (the skybox as the
// background colour, depth only as the stencil), then draws the enabled
// renderers on active objects whose layer is in its culling mask, in
// increasing sorting order and otherwise in the order they were enabled:
// a mesh renderer its filter's mesh, submesh i with material i; a sprite
// renderer its sprite (material 0, or the default sprite shader). There is no
// depth test: later draws cover earlier ones.
class SceneRenderer {
public:
    // Makes RenderCameras the engine's render hook.
    static void Install(engine::Engine& engine);
    static void RenderCameras();
    static void Render(const engine::Camera& camera);
};

}  // namespace gfx
