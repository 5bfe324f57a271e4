#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Framework/Drawing/IShaderProp.h"
#include "platform/engine/resources/Material.h"
#include "platform/engine/resources/Mesh.h"
#include "platform/engine/resources/RenderTexture.h"
#include "platform/engine/resources/Shader.h"
#include "platform/engine/resources/Texture.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/frame/Wait.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/MeshFilter.h"
#include "platform/engine/values/Vector2.h"
#include "platform/engine/values/Vector3.h"

namespace Game::Drawing {

class ScreenshotRequest;

// The drawing surface's mesh: textured quads collected in fixed staging
// buffers, uploaded into one mesh, and grouped into batches of consecutive
// quads in equal drawing modes, one submesh and one material per batch. It
// also bakes older batches into a background texture (the flatten), shows
// background images and captures screenshots. Drawing calls while the
// component is disabled are ignored.
class DynamicMesh : public engine::Component {
public:
    static constexpr const char* kLuaName = "Game.Drawing.DynamicMesh";
    std::string_view kindName() const noexcept override { return "DynamicMesh"; }

    struct Vertex {
        engine::Vector3 pos;
        engine::Vector2 uv;
    };
    // Uploaded triangle and vertex counts at capture.
    struct Snapshot {
        int Triangles = 0;
        int Vertices = 0;
    };
    using PropertyList = std::vector<std::shared_ptr<IShaderProp>>;
    // A shader and the caller's own (live) property list.
    struct TDrawingMode {
        std::shared_ptr<engine::Shader> Shader;
        std::shared_ptr<const PropertyList> Props;
        // Same shader object, lists of equal length, and each of this mode's
        // properties finds the other's at its position the same.
        bool IsTheSame(const TDrawingMode& other) const;
    };
    struct DrawingBatch {
        TDrawingMode DrawingMode;  // with private clones of the properties
        int TrianglesCount = 0;
        int VerticesCount = 0;
        std::shared_ptr<engine::Material> Material;
    };

    static constexpr int PRE_RESERVED = 512;
    static constexpr int kIndexCapacity = PRE_RESERVED * 6 / 4;
    static constexpr int MIN_TRIANGLES_TO_FLATTEN = 500;

    DynamicMesh();
    ~DynamicMesh() override;

    // Set up with the scene.
    std::shared_ptr<engine::Shader> FlattenedShader;
    engine::Handle<engine::MeshFilter> Target;
    engine::Handle<engine::Camera> ScreenshotCamera;
    engine::Handle<engine::MeshFilter> FlattenMesh;
    engine::Handle<engine::Camera> FlattenCamera;

    // A null shader or property list throws std::invalid_argument.
    void SwitchDrawingMode(std::shared_ptr<engine::Shader> shader, std::shared_ptr<const PropertyList> properties);
    // An axis-aligned quad at depth 0.
    void EmitQuad(engine::Vector2 min, engine::Vector2 max);
    void EmitQuad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d);
    // Four corners and their texture coordinates (x and y used): the triangles a b c and c b d.
    void EmitQuad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d, engine::Vector3 uvA,
                  engine::Vector3 uvB, engine::Vector3 uvC, engine::Vector3 uvD);
    // With a batch, starts another one in the current mode.
    void ForceNewDrawingBatch();
    // Drops every batch and count; the mesh buffers and the background texture stay.
    virtual void Clear();
    // Logs "Inconsistency" when the batches' vertex sum differs from the uploaded
    // vertices, and again for the triangles.
    void CheckConsistency() const;

    // Appends a quad showing `texture` over the camera's view; `owned`: the canvas
    // destroys it when the next background replaces it and no batch shows it.
    void SetBackgroundTexture(std::shared_ptr<engine::Texture> texture, bool owned);
    // False while a screenshot is pending (or the canvas is disabled); otherwise the
    // staged quads are uploaded, the capture is taken at the end of this frame and
    // `onCompleted` gets the request.
    // A null function throws std::invalid_argument.
    bool TakeScreenshot(std::function<void(const std::shared_ptr<ScreenshotRequest>&)> onCompleted);

    const std::vector<std::shared_ptr<DrawingBatch>>& batches() const noexcept { return contents_; }
    int verticesPending() const noexcept { return verticesPending_; }
    int verticesUploaded() const noexcept { return verticesUploaded_; }
    int trianglesPending() const noexcept { return trianglesPending_; }
    int trianglesUploaded() const noexcept { return trianglesUploaded_; }
    const std::shared_ptr<engine::Mesh>& mesh() const noexcept { return mesh_; }
    const std::shared_ptr<engine::Texture>& backgroundTexture() const noexcept { return backgroundTexture_; }
    bool isFlattenPending() const noexcept { return flattenSnapshot_ != nullptr; }
    bool isScreenshotPending() const noexcept { return currentScreenshotRequest_ != nullptr; }

protected:
    // Enabled: the staging buffers exist.
    bool IsDrawable() const noexcept { return vertices_ != nullptr; }
    void OnEnable() override;
    void OnDisable() override;
    // Called by the flatten with the background quad's counts and the flattened counts.
    virtual void OnFlattened(int firstTriangle, int triangles, int firstVertex, int vertices);

    void UploadMesh();
    std::shared_ptr<Snapshot> CaptureSnapshot();
    // Rewinds to `snapshot`; refused (false, nothing changed) when it is above the
    // current totals or would remove more than the batches hold.
    bool RestoreSnapshot(const Snapshot& snapshot);
    // False while a flatten is pending; otherwise bakes every batch before the one
    // holding `snap`'s last triangle into the background, at the end of the frame.
    bool Flatten(std::shared_ptr<Snapshot> snap);

private:
    // The flatten between its two steps.
    struct FlattenState {
        int lastSubmesh = 0;   // the first kept batch
        int lastTriangle = 0;  // triangles baked
        int lastVertex = 0;    // vertices baked
        int structureVersion = 0;
        std::shared_ptr<engine::RenderTexture> texture;
    };

    std::shared_ptr<DrawingBatch> MakeBatch() const;
    // Chooses the batch, makes room, writes the quad's indices and counts it; the
    // caller writes its four vertices where this points. Inline: brushes stamp
    // quads by the thousand.
    Vertex* NextQuad();
    // The last batch when the current mode is the same, else a new one.
    void ChooseBatch();
    void UpdateSubmeshes();
    void ClearCanvas();
    void AppendBackground(std::shared_ptr<engine::Texture> texture, bool owned);
    void DestroyIfUnused(const std::shared_ptr<engine::Texture>& texture) const;
    engine::Wait FinishFlatten();
    void AbortFlatten();
    engine::Wait FinishScreenshot();
    void DropScreenshot();
    void UploadKeptVertices(const std::vector<engine::Vector3>& positions, const std::vector<engine::Vector2>& uvs,
                            int from);
    void UploadKeptIndices(const std::vector<std::int32_t>& indices, int from, int lowering);

    std::array<engine::VertexAttributeDescriptor, 2> layout_;
    std::unique_ptr<std::array<std::int32_t, kIndexCapacity>> indices_;
    std::unique_ptr<std::array<Vertex, PRE_RESERVED>> vertices_;
    std::shared_ptr<engine::Mesh> mesh_;
    int verticesPending_ = 0;
    int verticesUploaded_ = 0;
    int trianglesPending_ = 0;
    int trianglesUploaded_ = 0;
    std::vector<std::shared_ptr<DrawingBatch>> contents_;
    TDrawingMode current_;
    // The last batch was found equal to current_ at this value generation; until a
    // value or the mode changes, the next quad joins it without comparing again.
    std::uint64_t matchedGeneration_ = 0;
    bool matched_ = false;
    // Grows with every change that a flatten in progress cannot carry over.
    int structureVersion_ = 0;
    std::shared_ptr<ScreenshotRequest> currentScreenshotRequest_;
    std::shared_ptr<engine::RenderTexture> screenshotTexture_;
    std::shared_ptr<Snapshot> flattenSnapshot_;
    std::unique_ptr<FlattenState> flatten_;
    bool backgroundTextureOwned_ = false;
    std::shared_ptr<engine::Texture> backgroundTexture_;
};

inline DynamicMesh::Vertex* DynamicMesh::NextQuad() {
    // 1. The batch, unless nothing changed since the last quad joined it.
    if (!matched_ || matchedGeneration_ != IShaderProp::ValuesGeneration() || contents_.empty()) ChooseBatch();
    // 2. Room in the staging buffers.
    if (verticesPending_ + 4 >= PRE_RESERVED) UploadMesh();
    // 3. Indices: the triangles of corners 1 2 3 and 3 2 4.
    const std::int32_t base = verticesUploaded_ + verticesPending_;
    std::int32_t* index = indices_->data() + trianglesPending_ * 3;
    index[0] = base;
    index[1] = base + 1;
    index[2] = base + 2;
    index[3] = base + 2;
    index[4] = base + 1;
    index[5] = base + 3;
    // 4. The caller writes the vertices here. 5. Counts.
    Vertex* vertices = vertices_->data() + verticesPending_;
    verticesPending_ += 4;
    trianglesPending_ += 2;
    DrawingBatch& last = *contents_.back();
    last.VerticesCount += 4;
    last.TrianglesCount += 2;
    return vertices;
}

inline void DynamicMesh::EmitQuad(engine::Vector2 min, engine::Vector2 max) {
    if (!IsDrawable()) return;
    Vertex* vertex = NextQuad();
    vertex[0] = {engine::Vector3(min.x, max.y), engine::Vector2(0, 1)};
    vertex[1] = {engine::Vector3(max.x, max.y), engine::Vector2(1, 1)};
    vertex[2] = {engine::Vector3(min.x, min.y), engine::Vector2(0, 0)};
    vertex[3] = {engine::Vector3(max.x, min.y), engine::Vector2(1, 0)};
}

}  // namespace Game::Drawing
