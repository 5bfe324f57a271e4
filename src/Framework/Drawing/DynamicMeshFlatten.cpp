// The flatten, the background quad and the screenshot capture of DynamicMesh.
#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

#include "Framework/Drawing/DynamicMesh.h"
#include "Framework/Drawing/IntProp.h"
#include "Framework/Drawing/ScreenshotRequest.h"
#include "Framework/Drawing/TextureProp.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/frame/Routine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Renderer.h"

namespace Game::Drawing {

namespace {

// The material float that decides whether a batch is drawn: the background quad sets it to 1, and
// the flatten sets it to 0 on copies of the materials it must not bake.
constexpr const char* kVisibleProperty = "_Visible";

// The main camera's view in pixels, the screen's when there is no main camera.
int MainPixelWidth() {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->pixelWidth() : engine::Screen::width();
}
int MainPixelHeight() {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->pixelHeight() : engine::Screen::height();
}
// Width over height, so 1920 x 1080 gives about 1.78; a view of zero height counts as square to
// avoid dividing by zero.
float MainAspect() {
    const int height = MainPixelHeight();
    return height > 0 ? static_cast<float>(MainPixelWidth()) / static_cast<float>(height) : 1.0f;
}

// Has the size of the main view, so a baked canvas gets an aspect of 1 relative to that view in
// AppendBackground and fills it exactly.
std::shared_ptr<engine::RenderTexture> MakeCameraTexture() {
    return std::make_shared<engine::RenderTexture>(MainPixelWidth(), MainPixelHeight(), 24, true);
}

// A camera back to idle after drawing into a texture for the canvas.
void Idle(engine::Camera* camera) {
    if (camera == nullptr) return;
    // Disabled before its target is taken away, so it is never an enabled camera without a
    // texture.
    camera->SetEnabled(false);
    camera->SetTargetTexture(nullptr);
}

// Compares by address over every texture property of the batch, whatever its id.
bool ShowsTexture(const DynamicMesh::DrawingBatch& batch, const engine::Texture* texture) {
    for (const auto& prop : *batch.DrawingMode.Props) {
        const auto* shown = dynamic_cast<const TextureProp*>(prop.get());
        if (shown != nullptr && shown->Value().get() == texture) return true;
    }
    return false;
}

}  // namespace

// Replaces the background by starting a new quad. An undrawable canvas ignores the call, even one
// with a null texture; otherwise null throws before anything has changed.
void DynamicMesh::SetBackgroundTexture(std::shared_ptr<engine::Texture> texture, bool owned) {
    if (!IsDrawable()) return;
    if (!texture) throw std::invalid_argument("SetBackgroundTexture needs a texture");
    // A flatten waiting for the end of the frame compares this number and throws its bake away
    // when it has moved on.
    ++structureVersion_;
    const auto previous = std::exchange(backgroundTexture_, nullptr);
    const bool previousOwned = backgroundTextureOwned_;
    AppendBackground(std::move(texture), owned);
    // Must come after AppendBackground: by then backgroundTexture_ is the new texture, so setting
    // the same one again does not destroy it.
    if (previousOwned) DestroyIfUnused(previous);
}

// Destroys a former background unless it is the current one again or a batch in contents_ still
// shows it, since those batches would otherwise draw a dead texture.
void DynamicMesh::DestroyIfUnused(const std::shared_ptr<engine::Texture>& texture) const {
    if (!texture || texture == backgroundTexture_) return;
    for (const auto& batch : contents_) {
        if (ShowsTexture(*batch, texture.get())) return;
    }
    texture->Destroy();
}

void DynamicMesh::AppendBackground(std::shared_ptr<engine::Texture> texture, bool owned) {
    backgroundTexture_ = texture;
    backgroundTextureOwned_ = owned;
    // Half the quad's width, its half height being 1. A 1024 x 1024 texture in a 1920 x 1080 view
    // gives 1 / 1.78 = 0.5625, so the quad runs from -0.5625 to 0.5625 and keeps the picture's
    // proportions.
    const float a = texture->height() > 0
                        ? static_cast<float>(texture->width()) / static_cast<float>(texture->height()) / MainAspect()
                        : 1.0f;
    auto properties = std::make_shared<PropertyList>(PropertyList{
        std::make_shared<TextureProp>("_MainTex", std::move(texture)), std::make_shared<IntProp>(kVisibleProperty, 1)});
    SwitchDrawingMode(FlattenedShader, std::move(properties));
    // The lower corners take v = 1 and the upper ones v = 0.
    EmitQuad(engine::Vector3(-a, -1), engine::Vector3(a, -1), engine::Vector3(-a, 1), engine::Vector3(a, 1),
             engine::Vector3(0, 1), engine::Vector3(1, 1), engine::Vector3(0, 0), engine::Vector3(1, 0));
    // Uploaded at once because FinishFlatten reads the uploaded counts right afterwards to place
    // the kept data behind this quad.
    UploadMesh();
}

// Bakes the older batches into one background texture, in two steps: this one sets up the drawing,
// FinishFlatten rebuilds the mesh. False means the request was refused; true means it was taken,
// even if there turned out to be nothing to bake. A non-null flattenSnapshot_ marks a request as
// pending, so each early exit after this point must clear it or later requests would be refused.
bool DynamicMesh::Flatten(std::shared_ptr<Snapshot> snap) {
    if (flattenSnapshot_ || !IsDrawable() || !snap) return false;
    flattenSnapshot_ = std::move(snap);
    // 1. Upload; the flatten mesh shows the canvas mesh.
    UploadMesh();
    auto* flattenMesh = FlattenMesh.Get();
    auto* camera = FlattenCamera.Get();
    // Without its flatten mesh, camera and shader the canvas cannot bake anything.
    if (flattenMesh == nullptr || camera == nullptr || !FlattenedShader) {
        flattenSnapshot_ = nullptr;
        return true;
    }
    flattenMesh->SetSharedMesh(mesh_);
    // 2. Split: the batch holding the request's last triangle and all after it stay.
    auto state = std::make_unique<FlattenState>();
    // Only whole batches are baked. With batches of 100, 200 and 300 triangles and a request of
    // 250, the first passes (100 < 250) and the second stops the loop (100 + 200 >= 250), leaving
    // lastTriangle at 100 and lastSubmesh at 1. A batch ending exactly at the request stays too.
    // If the batches hold fewer triangles than requested, all are baked and lastSubmesh equals
    // their number.
    for (std::size_t i = 0; i < contents_.size(); ++i) {
        state->lastSubmesh = static_cast<int>(i);
        if (state->lastTriangle + contents_[i]->TrianglesCount >= flattenSnapshot_->Triangles) break;
        state->lastTriangle += contents_[i]->TrianglesCount;
        state->lastVertex += contents_[i]->VerticesCount;
        state->lastSubmesh = static_cast<int>(i + 1);
    }
    // 3. Too little to bake.
    if (state->lastTriangle < MIN_TRIANGLES_TO_FLATTEN) {
        flattenSnapshot_ = nullptr;
        return true;
    }
    // 4. The flatten mesh shows the baked batches; the kept ones are hidden.
    std::vector<std::shared_ptr<engine::Material>> materials;
    // One material per batch in the same order, since the shared mesh still holds the kept batches
    // as submeshes and each needs its own entry.
    for (std::size_t i = 0; i < contents_.size(); ++i) {
        if (static_cast<int>(i) < state->lastSubmesh) {
            materials.push_back(contents_[i]->Material);
        } else {
            // A copy, because hiding the batch's own material would make it vanish from the canvas
            // as well.
            auto hidden = std::make_shared<engine::Material>(*contents_[i]->Material);
            hidden->SetFloat(kVisibleProperty, 0);
            materials.push_back(std::move(hidden));
        }
    }
    if (auto* renderer = flattenMesh->GetComponent<engine::Renderer>()) renderer->SetSharedMaterials(std::move(materials));
    // 5. Draw it into a texture at the end of the frame.
    state->texture = MakeCameraTexture();
    state->structureVersion = structureVersion_;
    flattenMesh->gameObject()->SetActive(true);
    camera->SetTargetTexture(state->texture);
    camera->SetEnabled(true);
    flatten_ = std::move(state);
    // 6. The second step runs once the cameras have drawn.
    bool waited = false;
    // The first run only waits and the second finishes; waited lives in the closure, so it
    // survives between the two. The closure holds a bare this, which is why OnDisable stops the
    // routines.
    StartRoutine(engine::Routine::FromSteps([this, waited]() mutable {
        if (!waited) {
            waited = true;
            return engine::Wait::EndOfFrame();
        }
        return FinishFlatten();
    }));
    return true;
}

// Replaces the baked batches by one textured quad and moves the kept geometry up behind it. The
// mesh data and batches have to be copied out before ClearCanvas, and the quad has to be uploaded
// before the kept data, whose new offsets depend on it.
engine::Wait DynamicMesh::FinishFlatten() {
    // 1. The cameras back to idle.
    const std::unique_ptr<FlattenState> state = std::move(flatten_);
    Idle(FlattenCamera.Get());
    auto* flattenMesh = FlattenMesh.Get();
    if (flattenMesh != nullptr) {
        if (auto* renderer = flattenMesh->GetComponent<engine::Renderer>()) renderer->SetSharedMaterials({});
        flattenMesh->gameObject()->SetActive(false);
    }
    // Anything that rewrote the batches since the first step would bake the wrong part.
    if (!state || state->structureVersion != structureVersion_) {
        // The baked texture has not become the background yet, so it is destroyed here.
        if (state) state->texture->Destroy();
        flattenSnapshot_ = nullptr;
        return engine::Wait::Done();
    }
    // 2. Quads staged since the first step belong to the kept part.
    UploadMesh();
    // 3. A copy of the mesh data.
    const std::vector<engine::Vector3> positions = mesh_->GetVertices();
    const std::vector<engine::Vector2> uvs = mesh_->GetUVs();
    const std::vector<std::int32_t> indices = mesh_->GetIndices();
    // 4. An empty canvas.
    std::vector<std::shared_ptr<DrawingBatch>> setAside = std::move(contents_);
    contents_.clear();
    ClearCanvas();
    // 5. The baked texture becomes batch 0.
    const auto previous = std::exchange(backgroundTexture_, nullptr);
    // Read before AppendBackground overwrites the flag with true for the baked texture.
    const bool previousOwned = backgroundTextureOwned_;
    AppendBackground(state->texture, true);
    // The counts just behind the quad, where the kept data begins.
    const int firstVertex = verticesUploaded_;
    const int firstTriangle = trianglesUploaded_;
    // 6.-7. The kept data after it.
    UploadKeptVertices(positions, uvs, state->lastVertex);
    // Kept indices drop by the vertices that went away. If 400 baked vertices gave way to a quad
    // of 4, the lowering is 396 and index 400 becomes 4.
    UploadKeptIndices(indices, 3 * state->lastTriangle, state->lastVertex - firstVertex);
    // 8. The kept batches, as they were.
    contents_.insert(contents_.end(), setAside.begin() + state->lastSubmesh, setAside.end());
    matched_ = false;
    UpdateSubmeshes();
    // Waits until the kept batches are back in contents_, as one of them may still show the old
    // background.
    if (previousOwned) DestroyIfUnused(previous);
    // 10. before 9: what OnFlattened does cannot leave the request pending.
    flattenSnapshot_ = nullptr;
    // Gives the old and new start of the kept part, so positions can be shifted: with 100 baked
    // triangles and 2 in the quad, triangle 120 is now 22.
    OnFlattened(firstTriangle, state->lastTriangle, firstVertex, state->lastVertex);
    return engine::Wait::Done();
}

// Appends the vertices from `from` on behind those already uploaded. The buffer is sized for the
// final total first, then filled in chunks of at most PRE_RESERVED through vertices_, whose
// contents are overwritten. Both lists must be equally long.
void DynamicMesh::UploadKeptVertices(const std::vector<engine::Vector3>& positions,
                                     const std::vector<engine::Vector2>& uvs, int from) {
    const int total = static_cast<int>(positions.size());
    mesh_->SetVertexBufferParams(verticesUploaded_ + (total - from), layout_);
    for (int start = from; start < total; start += PRE_RESERVED) {
        const int chunk = std::min(PRE_RESERVED, total - start);
        for (int k = 0; k < chunk; ++k) {
            (*vertices_)[static_cast<std::size_t>(k)] = {positions[static_cast<std::size_t>(start + k)],
                                                         uvs[static_cast<std::size_t>(start + k)]};
        }
        mesh_->SetVertexBufferData(std::span<const Vertex>(*vertices_), 0, verticesUploaded_, chunk);
        verticesUploaded_ += chunk;
    }
}

// Does the same for indices, where `from` counts indices, not triangles, and each value is lowered
// to match its vertex's new place.
void DynamicMesh::UploadKeptIndices(const std::vector<std::int32_t>& indices, int from, int lowering) {
    const int total = static_cast<int>(indices.size());
    mesh_->SetIndexBufferParams(3 * trianglesUploaded_ + (total - from));
    for (int start = from; start < total; start += kIndexCapacity) {
        const int chunk = std::min(kIndexCapacity, total - start);
        for (int k = 0; k < chunk; ++k) {
            (*indices_)[static_cast<std::size_t>(k)] = indices[static_cast<std::size_t>(start + k)] - lowering;
        }
        mesh_->SetIndexBufferData(std::span<const std::int32_t>(*indices_), 0, 3 * trianglesUploaded_, chunk);
        // Exact only while each chunk is a multiple of three, so kIndexCapacity has to be one.
        trianglesUploaded_ += chunk / 3;
    }
}

// Undoes the first step without baking: the batches stay as they are. With no flatten under way it
// only clears the request.
void DynamicMesh::AbortFlatten() {
    if (flatten_) {
        Idle(FlattenCamera.Get());
        if (auto* flattenMesh = FlattenMesh.Get()) {
            if (auto* renderer = flattenMesh->GetComponent<engine::Renderer>()) renderer->SetSharedMaterials({});
            flattenMesh->gameObject()->SetActive(false);
        }
        flatten_->texture->Destroy();
        flatten_ = nullptr;
    }
    flattenSnapshot_ = nullptr;
}

// Starts a capture and returns true if the function is to be called at the end of the frame. One
// capture runs at a time; a second call, an undrawable canvas or a missing camera gives false and
// leaves nothing pending.
bool DynamicMesh::TakeScreenshot(std::function<void(const std::shared_ptr<ScreenshotRequest>&)> onCompleted) {
    if (!onCompleted) throw std::invalid_argument("TakeScreenshot needs a function");
    if (currentScreenshotRequest_ || !IsDrawable()) return false;
    auto* camera = ScreenshotCamera.Get();
    if (camera == nullptr) return false;
    currentScreenshotRequest_ = std::make_shared<ScreenshotRequest>(std::move(onCompleted));
    // Quads a script emitted since the last stroke step belong in the picture too.
    UploadMesh();
    screenshotTexture_ = MakeCameraTexture();
    camera->SetTargetTexture(screenshotTexture_);
    camera->SetEnabled(true);
    bool waited = false;
    StartRoutine(engine::Routine::FromSteps([this, waited]() mutable {
        if (!waited) {
            waited = true;
            return engine::Wait::EndOfFrame();
        }
        return FinishScreenshot();
    }));
    return true;
}

engine::Wait DynamicMesh::FinishScreenshot() {
    Idle(ScreenshotCamera.Get());
    // The request is no longer pending when its function runs, whatever that does.
    const auto request = std::exchange(currentScreenshotRequest_, nullptr);
    // From here the request holds the texture, so DropScreenshot no longer destroys it.
    auto capture = std::exchange(screenshotTexture_, nullptr);
    if (request) request->ScreenshotCompleted(std::move(capture));
    return engine::Wait::Done();
}

// Gives up a pending capture without calling its function.
void DynamicMesh::DropScreenshot() {
    if (currentScreenshotRequest_) Idle(ScreenshotCamera.Get());
    if (screenshotTexture_) screenshotTexture_->Destroy();
    screenshotTexture_ = nullptr;
    currentScreenshotRequest_ = nullptr;
}

void DynamicMesh::OnDisable() {
    // First, since a routine resumed later would use the flatten state and the buffers released
    // below.
    StopAllRoutines();
    AbortFlatten();
    DropScreenshot();
    indices_ = nullptr;
    vertices_ = nullptr;
}

}  // namespace Game::Drawing
