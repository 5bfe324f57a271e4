/*
 * Collects quads in staging arrays, appends them to one growing mesh and keeps the batches that
 * decide which material draws which run of triangles. NextQuad asks ChooseBatch for a batch when
 * the mode or a property value may have changed, and UploadMesh empties the arrays when they are
 * nearly full. Each upload ends in UpdateSubmeshes, which turns the batch counts into submeshes.
 * Those counts must add up to the uploaded plus the staged totals, because RestoreSnapshot rewinds
 * by subtracting from them.
 */
#include "Framework/Drawing/DynamicMesh.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

#include "platform/engine/frame/Log.h"
#include "platform/engine/scene/Renderer.h"

namespace Game::Drawing {

// Vertices are uploaded as they lie in memory, so the struct must match layout_: three position
// floats and two texture floats, 12 + 8 = 20 bytes, without padding.
static_assert(sizeof(DynamicMesh::Vertex) == 20, "the mesh's vertex format is 5 packed floats");

bool DynamicMesh::TDrawingMode::IsTheSame(const TDrawingMode& other) const {
    if (Shader != other.Shader) return false;
    // A null list equals only another null list, not an empty one.
    if (!Props || !other.Props) return Props == other.Props;
    if (Props->size() != other.Props->size()) return false;
    for (std::size_t i = 0; i < Props->size(); ++i) {
        const auto& mine = (*Props)[i];
        const auto& theirs = (*other.Props)[i];
        if (!mine || !theirs) {
            if (mine != theirs) return false;
            continue;
        }
        if (!mine->AreValuesTheSame(*theirs)) return false;
    }
    return true;
}

DynamicMesh::DynamicMesh()
    : layout_{{{engine::VertexAttribute::Position, 3}, {engine::VertexAttribute::TexCoord0, 2}}} {}

DynamicMesh::~DynamicMesh() = default;

void DynamicMesh::OnEnable() {
    mesh_ = std::make_shared<engine::Mesh>();
    mesh_->MarkDynamic();
    if (auto* target = Target.Get()) target->SetSharedMesh(mesh_);
    if (auto* flatten = FlattenMesh.Get()) flatten->SetSharedMesh(mesh_);
    // These arrays make IsDrawable() true. The index array matches the vertex array: 512 vertices
    // are 128 quads, with 6 indices each, 768 in all.
    indices_ = std::make_unique<std::array<std::int32_t, kIndexCapacity>>();
    vertices_ = std::make_unique<std::array<Vertex, PRE_RESERVED>>();
    contents_.clear();
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->SetSharedMaterials({});
    verticesPending_ = verticesUploaded_ = trianglesPending_ = trianglesUploaded_ = 0;
    matched_ = false;
    ++structureVersion_;
}

void DynamicMesh::SwitchDrawingMode(std::shared_ptr<engine::Shader> shader,
                                    std::shared_ptr<const PropertyList> properties) {
    if (!shader) throw std::invalid_argument("SwitchDrawingMode needs a shader");
    if (!properties) throw std::invalid_argument("SwitchDrawingMode needs a list of shader properties");
    // Only pointers are compared here. A value edited inside the same list is noticed by NextQuad
    // through the value generation.
    if (shader != current_.Shader || properties != current_.Props) matched_ = false;
    current_ = {std::move(shader), std::move(properties)};
}

void DynamicMesh::EmitQuad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d) {
    EmitQuad(a, b, c, d, engine::Vector3(0, 1), engine::Vector3(1, 1), engine::Vector3(0, 0), engine::Vector3(1, 0));
}

void DynamicMesh::EmitQuad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d,
                           engine::Vector3 uvA, engine::Vector3 uvB, engine::Vector3 uvC, engine::Vector3 uvD) {
    if (!IsDrawable()) return;
    // NextQuad has already counted the quad, so all four vertices must be written before anything
    // can upload. The order a, b, c, d is the one its indices expect.
    Vertex* vertex = NextQuad();
    vertex[0] = {a, engine::Vector2(uvA.x, uvA.y)};
    vertex[1] = {b, engine::Vector2(uvB.x, uvB.y)};
    vertex[2] = {c, engine::Vector2(uvC.x, uvC.y)};
    vertex[3] = {d, engine::Vector2(uvD.x, uvD.y)};
}

std::shared_ptr<DynamicMesh::DrawingBatch> DynamicMesh::MakeBatch() const {
    auto batch = std::make_shared<DrawingBatch>();
    auto copies = std::make_shared<PropertyList>();
    if (current_.Props) {
        copies->reserve(current_.Props->size());
        // Clones freeze the values the batch was drawn with; sharing the live properties would
        // make each later comparison succeed and put new colours into old batches.
        for (const auto& prop : *current_.Props) copies->push_back(prop ? prop->Clone() : nullptr);
    }
    batch->DrawingMode = {current_.Shader, copies};
    batch->Material = std::make_shared<engine::Material>(current_.Shader);
    for (const auto& prop : *copies) {
        if (prop) prop->UpdateMaterial(*batch->Material);
    }
    return batch;
}

void DynamicMesh::ChooseBatch() {
    if (!contents_.empty() && current_.IsTheSame(contents_.back()->DrawingMode)) {
        // joins the last batch
    } else if (!contents_.empty() && contents_.back()->TrianglesCount == 0) {
        // An empty last batch is replaced in place, so a mode change after ForceNewDrawingBatch
        // leaves no empty submesh behind.
        contents_.back() = MakeBatch();
    } else {
        contents_.push_back(MakeBatch());
    }
    matched_ = true;
    matchedGeneration_ = IShaderProp::ValuesGeneration();
}

void DynamicMesh::ForceNewDrawingBatch() {
    if (!IsDrawable() || contents_.empty()) return;
    contents_.push_back(MakeBatch());
    // The next quad must choose again; it finds the new batch equal to the mode and joins it.
    matched_ = false;
}

void DynamicMesh::UploadMesh() {
    if (!IsDrawable() || verticesPending_ == 0) return;
    const int vertexTotal = verticesUploaded_ + verticesPending_;
    mesh_->SetVertexBufferParams(vertexTotal, layout_);
    // Only the staged tail is written, after what is already there. With 100 vertices and 50
    // triangles uploaded and two quads staged, 8 vertices go in at 100 and 12 indices at 150.
    // NextQuad made the indices absolute, so they need no shift.
    mesh_->SetVertexBufferData(std::span<const Vertex>(*vertices_), 0, verticesUploaded_, verticesPending_);
    const int indexTotal = 3 * (trianglesUploaded_ + trianglesPending_);
    mesh_->SetIndexBufferParams(indexTotal);
    mesh_->SetIndexBufferData(std::span<const std::int32_t>(*indices_), 0, 3 * trianglesUploaded_,
                              3 * trianglesPending_);
    verticesUploaded_ = vertexTotal;
    trianglesUploaded_ += trianglesPending_;
    verticesPending_ = 0;
    trianglesPending_ = 0;
    UpdateSubmeshes();
}

void DynamicMesh::UpdateSubmeshes() {
    mesh_->SetSubMeshCount(static_cast<int>(contents_.size()));
    int start = 0;
    for (std::size_t i = 0; i < contents_.size(); ++i) {
        const DrawingBatch& batch = *contents_[i];
        // Batches lie back to back in the index buffer: counts of 4 and 6 triangles give index
        // ranges starting at 0 and 12, of lengths 12 and 18.
        mesh_->SetSubMesh(static_cast<int>(i), {3 * start, 3 * batch.TrianglesCount});
        start += batch.TrianglesCount;
    }
    // The renderer's list is assigned only when a batch's material or the batch count changed.
    auto* renderer = GetComponent<engine::Renderer>();
    if (renderer == nullptr) return;
    const auto& current = renderer->sharedMaterials();
    const bool same = current.size() == contents_.size() &&
                      std::equal(current.begin(), current.end(), contents_.begin(),
                                 [](const auto& material, const auto& batch) { return material == batch->Material; });
    if (same) return;
    std::vector<std::shared_ptr<engine::Material>> materials;
    materials.reserve(contents_.size());
    for (const auto& batch : contents_) materials.push_back(batch->Material);
    renderer->SetSharedMaterials(std::move(materials));
}

std::shared_ptr<DynamicMesh::Snapshot> DynamicMesh::CaptureSnapshot() {
    // Staged quads are uploaded first so that the snapshot includes them.
    UploadMesh();
    return std::make_shared<Snapshot>(Snapshot{trianglesUploaded_, verticesUploaded_});
}

bool DynamicMesh::RestoreSnapshot(const Snapshot& snapshot) {
    if (!IsDrawable() || contents_.empty()) return false;
    int triangles = trianglesPending_ + trianglesUploaded_ - snapshot.Triangles;
    int vertices = verticesPending_ + verticesUploaded_ - snapshot.Vertices;
    if (triangles < 0 || vertices < 0) return false;
    std::size_t keep = contents_.size();
    int removedTriangles = 0;
    int removedVertices = 0;
    // Whole batches are dropped from the end, and the last kept one is shortened. With batches of
    // 4, 6 and 10 triangles and a snapshot at 8, 12 must go: the 10 are dropped and the 6 become
    // 4. A batch to be removed exactly stays with a count of 0, ready for reuse.
    while (keep > 0 && contents_[keep - 1]->TrianglesCount < triangles - removedTriangles) {
        removedTriangles += contents_[keep - 1]->TrianglesCount;
        removedVertices += contents_[keep - 1]->VerticesCount;
        --keep;
    }
    if (keep == 0 || contents_[keep - 1]->VerticesCount < vertices - removedVertices) return false;
    // All refusals lie above this line, so a false result leaves the canvas unchanged.
    contents_.resize(keep);
    contents_.back()->TrianglesCount -= triangles - removedTriangles;
    contents_.back()->VerticesCount -= vertices - removedVertices;
    verticesPending_ = 0;
    verticesUploaded_ = snapshot.Vertices;
    trianglesPending_ = 0;
    trianglesUploaded_ = snapshot.Triangles;
    matched_ = false;
    ++structureVersion_;
    UpdateSubmeshes();
    return true;
}

void DynamicMesh::Clear() {
    if (!IsDrawable()) return;
    ++structureVersion_;
    ClearCanvas();
}

void DynamicMesh::ClearCanvas() {
    contents_.clear();
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->SetSharedMaterials({});
    verticesPending_ = verticesUploaded_ = trianglesPending_ = trianglesUploaded_ = 0;
    matched_ = false;
    UpdateSubmeshes();
}

void DynamicMesh::CheckConsistency() const {
    int triangles = 0;
    int vertices = 0;
    // Staged quads count in their batch but not as uploaded, so a check before the upload logs
    // both warnings.
    for (const auto& batch : contents_) {
        triangles += batch->TrianglesCount;
        vertices += batch->VerticesCount;
    }
    if (vertices != verticesUploaded_) engine::Log::Warning("Inconsistency");
    if (triangles != trianglesUploaded_) engine::Log::Warning("Inconsistency");
}

void DynamicMesh::OnFlattened(int, int, int, int) {}

}  // namespace Game::Drawing
