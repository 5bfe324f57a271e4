/*
 * Turns the enabled cameras' views into pixels of their target textures, on the calling thread.
 * RenderCameras orders the cameras, and Render clears one target, picks and sorts the renderers
 * and hands each to DrawMesh or DrawSprite. Those ask ShaderLibrary for a program, turn corners
 * into target pixels and give triangles to TargetPainter::Draw, which runs the stencil test, the
 * program, the stencil write and the blend on each covered pixel. Draws affect later ones through
 * the target's colour and stencil bytes, so a mask has to be drawn before the paint it limits.
 */
#include "platform/gfx/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/MeshFilter.h"
#include "platform/engine/scene/MeshRenderer.h"
#include "platform/engine/scene/SpriteRenderer.h"
#include "platform/engine/scene/Transform.h"
#include "platform/gfx/Rasterizer.h"
#include "platform/gfx/ShaderLibrary.h"

namespace gfx {

namespace {

using engine::Vector2;
using engine::Vector3;

std::uint8_t ToByte(float channel) {
    // Channels outside 0 to 1 are held to the range before scaling, so 1.7 becomes 255 instead of
    // wrapping round. The result is rounded, not cut off: 0.5 gives 127.5 and so 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// One draw call's view of the target.
class TargetPainter {
public:
    // The size is copied while the colour and stencil vectors are held by reference, so the target
    // must outlive the painter and keep its size while drawing goes on.
    TargetPainter(engine::RenderTexture& target, const engine::Camera& camera)
        : camera_(camera),
          width_(target.width()),
          height_(target.height()),
          colour_(target.colour()),
          stencil_(target.stencil()) {}

    // A world point to target pixels; false behind the camera's near plane.
    bool Project(const engine::Transform& transform, Vector3 local, Vector2 uv, RasterVertex& out) const {
        const Vector3 screen = camera_.WorldToScreenPoint(transform.TransformPoint(local));
        // Only a perspective camera is held to its near plane here; an orthographic one accepts a
        // point at any depth.
        if (!camera_.orthographic() && screen.z < camera_.nearClipPlane()) return false;
        // Screen points count y upwards and target rows count downwards, hence the flip: on a
        // target 100 high, screen y 100 becomes the top edge 0.
        out = {screen.x, static_cast<float>(height_) - screen.y, uv.x, uv.y};
        return true;
    }
    // A point given in the target's own coordinates (-1 to 1, y up) to target pixels.
    RasterVertex OnTarget(Vector3 point, Vector2 uv) const {
        // Maps -1 to 1 onto the full side: (-1, 1) becomes pixel position (0, 0) and (1, -1)
        // becomes (width, height).
        return {(point.x + 1) * 0.5f * static_cast<float>(width_), (1 - point.y) * 0.5f * static_cast<float>(height_),
                uv.x, uv.y};
    }

    // Both buffers are row by row from the top, with one stencil byte and four colour bytes for a
    // pixel. The rasterizer reports only columns and rows inside the target, so the index needs no
    // further check.
    void Draw(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const PreparedShader& shader) {
        const float width = static_cast<float>(width_);
        const float height = static_cast<float>(height_);
        Rasterizer::Triangle(a, b, c, width_, height_, [&](int column, int row, float u, float v) {
            const std::size_t pixel = static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
                                      static_cast<std::size_t>(column);
            const StencilState& stencil = shader.stencil;
            // Tested before shading, so a pixel outside the mask costs no texture sampling.
            if (stencil.testEqual && stencil_[pixel] != stencil.reference) return;
            engine::Color source;
            const FragmentInput fragment{u, v, (static_cast<float>(column) + 0.5f) / width,
                                         (static_cast<float>(row) + 0.5f) / height};
            // A discarded pixel leaves before the stencil write. That is how a mask marks its
            // opaque part and not its whole rectangle.
            if (!shader.shade(fragment, source)) return;
            if (stencil.write) stencil_[pixel] = stencil.reference;
            if (stencil.writesColour) Blend(colour_.data() + pixel * 4, source);
        });
    }

private:
    // Source over destination, by the source's alpha.
    static void Blend(std::uint8_t* target, engine::Color source) {
        // The alpha is clamped first so that the two weights add up to 1. A channel of 0.2 at
        // alpha 0.5 over a stored 255 gives 0.1 + 0.5 = 0.6, stored as 153.
        const float alpha = std::clamp(source.a, 0.0f, 1.0f);
        const float keep = 1 - alpha;
        const float channels[3] = {source.r, source.g, source.b};
        for (int k = 0; k < 3; ++k) {
            target[k] = ToByte(channels[k] * alpha + static_cast<float>(target[k]) / 255.0f * keep);
        }
        // The source alpha is added whole, not weighted by itself as the colours are, so coverage
        // builds up and an opaque target stays opaque: 0.5 + 1 * 0.5 = 1.
        target[3] = ToByte(alpha + static_cast<float>(target[3]) / 255.0f * keep);
    }

    const engine::Camera& camera_;
    int width_;
    int height_;
    std::vector<std::uint8_t>& colour_;
    std::vector<std::uint8_t>& stencil_;
};

// Draws nothing without a filter or a mesh. Each submesh is prepared and drawn separately, because
// its material decides both its program and its stencil use.
void DrawMesh(TargetPainter& painter, const engine::MeshRenderer& renderer) {
    const auto* filter = renderer.GetComponent<engine::MeshFilter>();
    if (filter == nullptr || !filter->sharedMesh()) return;
    const engine::Mesh& mesh = *filter->sharedMesh();
    const auto& materials = renderer.sharedMaterials();
    const auto& indices = mesh.GetIndices();
    // Submeshes and materials pair up by index; a submesh without a material is not drawn, and
    // surplus materials are ignored.
    const int parts = std::min(mesh.subMeshCount(), static_cast<int>(materials.size()));
    for (int part = 0; part < parts; ++part) {
        const auto& material = materials[static_cast<std::size_t>(part)];
        if (!material || !material->shader()) continue;
        const PreparedShader shader = ShaderLibrary::Prepare(material->shader()->name(), {material.get(), nullptr, {}});
        if (!shader.shade) continue;
        const engine::SubMeshDescriptor range = mesh.GetSubMesh(part);
        // The range is cut to the index list, and the loop takes whole triangles only: a range of
        // 7 indices from 0 draws those starting at 0 and 3 and leaves the last index out.
        const int end = std::min(range.indexStart + range.indexCount, mesh.indexCount());
        for (int first = std::max(range.indexStart, 0); first + 2 < end; first += 3) {
            std::array<RasterVertex, 3> corners{};
            bool placed = true;
            for (int k = 0; k < 3 && placed; ++k) {
                const int vertex = indices[static_cast<std::size_t>(first + k)];
                // Checked before the position is read, since the indices are mesh data and may
                // point past the vertices.
                placed = vertex >= 0 && vertex < mesh.vertexCount();
                if (!placed) break;
                RasterVertex& corner = corners[static_cast<std::size_t>(k)];
                if (shader.positionsOnTarget) {
                    corner = painter.OnTarget(mesh.PositionAt(vertex), mesh.UvAt(vertex));
                } else {
                    placed = painter.Project(*renderer.transform(), mesh.PositionAt(vertex), mesh.UvAt(vertex), corner);
                }
            }
            // One bad index or one corner before the near plane drops the whole triangle;
            // triangles are not clipped.
            if (placed) painter.Draw(corners[0], corners[1], corners[2], shader);
        }
    }
}

// Built on the first call and then shared by later sprites, so a sprite without a usable material
// does not create one per draw.
const engine::Material& DefaultSpriteMaterial() {
    static const engine::Material material(std::make_shared<engine::Shader>(ShaderLibrary::kSprite));
    return material;
}

// The sprite's upper edge shows the first rows of its rectangle.
void DrawSprite(TargetPainter& painter, const engine::SpriteRenderer& renderer) {
    const auto& sprite = renderer.sprite();
    if (!sprite || !sprite->texture()) return;
    const auto material = renderer.sharedMaterial();
    const engine::Material& used = material && material->shader() ? *material : DefaultSpriteMaterial();
    const engine::Texture2D& texture = *sprite->texture();
    const PreparedShader shader =
        ShaderLibrary::Prepare(used.shader()->name(), {&used, &texture, renderer.color()});
    // The size test must come before the divisions below.
    if (!shader.shade || texture.width() == 0 || texture.height() == 0) return;
    const engine::Bounds bounds = sprite->bounds();
    const engine::Rect rect = sprite->rect();
    // The rectangle is in texture pixels: one from 16 to 48 on a texture 64 wide gives 0.25 and
    // 0.75.
    const float u0 = rect.x / static_cast<float>(texture.width());
    const float u1 = rect.xMax() / static_cast<float>(texture.width());
    const float v0 = rect.y / static_cast<float>(texture.height());
    const float v1 = rect.yMax() / static_cast<float>(texture.height());
    const Vector3 lo = bounds.min();
    const Vector3 hi = bounds.max();
    std::array<RasterVertex, 4> corners{};
    // Upper left, upper right, lower left, lower right. The two draws below rely on this order.
    const std::array<std::pair<Vector3, Vector2>, 4> local = {{{Vector3(lo.x, hi.y), Vector2(u0, v0)},
                                                               {Vector3(hi.x, hi.y), Vector2(u1, v0)},
                                                               {Vector3(lo.x, lo.y), Vector2(u0, v1)},
                                                               {Vector3(hi.x, lo.y), Vector2(u1, v1)}}};
    for (std::size_t k = 0; k < 4; ++k) {
        if (!painter.Project(*renderer.transform(), local[k].first, local[k].second, corners[k])) return;
    }
    // The two triangles share the diagonal from corner 1 to corner 2. The rasterizer gives a pixel
    // centre on it to one of them, so a translucent sprite is not blended twice along that line.
    painter.Draw(corners[0], corners[1], corners[2], shader);
    painter.Draw(corners[2], corners[1], corners[3], shader);
}

}  // namespace

void SceneRenderer::Install(engine::Engine& engine) { engine.SetRenderHook(&SceneRenderer::RenderCameras); }

void SceneRenderer::RenderCameras() {
    std::vector<engine::Camera*> cameras = engine::Camera::enabledCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const engine::Camera* a, const engine::Camera* b) { return a->depth() < b->depth(); });
    for (const engine::Camera* camera : cameras) Render(*camera);
}

void SceneRenderer::Render(const engine::Camera& camera) {
    const auto& target = camera.targetTexture();
    if (!target || target->isDestroyed()) return;
    switch (camera.clearFlags()) {
        case engine::CameraClearFlags::Skybox:
        case engine::CameraClearFlags::SolidColor: target->Clear(camera.backgroundColor()); break;
        case engine::CameraClearFlags::Depth: target->ClearStencil(); break;
        case engine::CameraClearFlags::Nothing: break;
    }
    std::vector<engine::Renderer*> renderers;
    for (engine::Renderer* renderer : engine::Renderer::enabledRenderers()) {
        const int layer = renderer->gameObject()->layer();
        // The range test comes first because shifting by a negative count or by 32 is undefined.
        // With mask 5, layer 2 is drawn (5 >> 2 is 1) and layer 1 is not (5 >> 1 is 2, lowest bit
        // 0).
        if (layer >= 0 && layer < 32 && (static_cast<unsigned>(camera.cullingMask()) >> layer & 1u) != 0) {
            renderers.push_back(renderer);
        }
    }
    std::stable_sort(renderers.begin(), renderers.end(), [](const engine::Renderer* a, const engine::Renderer* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    TargetPainter painter(*target, camera);
    for (const engine::Renderer* renderer : renderers) {
        // Renderers of another kind match neither cast and draw nothing.
        if (const auto* mesh = dynamic_cast<const engine::MeshRenderer*>(renderer)) {
            DrawMesh(painter, *mesh);
        } else if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(renderer)) {
            DrawSprite(painter, *sprite);
        }
    }
}

}  // namespace gfx
