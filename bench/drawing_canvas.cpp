// The canvas against plain work of the same size, in one run:
// - EmitQuad of 4,000 quads in one mode (uploads included) against writing the
//   same 4 vertices and 6 indices per quad into plain arrays (target: at most 2);
// - a flatten of 600 triangles (and a kept stroke of 40) against one render of
//   the same mesh into a texture by the flatten camera (target: at most 1.3);
// - Save(-1, -1) of a 540 × 960 capture against the PNG encoder and a file
//   write called directly on the same pixels (target: at most 1.2).
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "Framework/Drawing/ColorProp.h"
#include "Framework/Drawing/DynamicMesh.h"
#include "Framework/Drawing/IntProp.h"
#include "Framework/Drawing/ScreenshotRequest.h"
#include "Framework/Drawing/TextureProp.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/resources/Texture2D.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/MeshRenderer.h"
#include "platform/engine/scene/Transform.h"
#include "platform/gfx/ImageCodec.h"
#include "platform/gfx/SceneRenderer.h"
#include "platform/gfx/ShaderLibrary.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Game::Drawing::DynamicMesh;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kQuads = 4000;

// Makes the two steps of a flatten public, so that the snapshot can be taken outside the timed
// part.
class BenchCanvas : public DynamicMesh {
public:
    using DynamicMesh::CaptureSnapshot;
    using DynamicMesh::Flatten;
};

// A size of 1 shows y from -1 to 1. The camera is returned so that the call can wrap AddComponent.
engine::Camera* PlaceCamera(engine::Camera* camera, int cullingMask) {
    camera->transform()->SetPosition(Vector3(0, 0, -10));
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::white());
    camera->SetCullingMask(cullingMask);
    return camera;
}

// The canvas on layer 9, its flatten mesh on layer 8 and their cameras, as a scene sets them up.
struct CanvasScene {
    CanvasScene() {
        // The renderer is installed before any camera exists and before the first tick.
        gfx::SceneRenderer::Install(engine);
        engine::Screen::SetResolution(kWidth, kHeight);
        engine::GameObject* mainObject = engine::GameObject::Create("Main Camera");
        mainObject->SetTag(engine::Camera::kMainCameraTag);
        // The mask 0 selects no layer, so the main camera adds no drawing of the canvas to a timed
        // tick.
        PlaceCamera(mainObject->AddComponent<engine::Camera>(), 0);
        // 540 / 960 = 0.5625 is half the width the cameras see, so a mesh from -1 to 1 in x fills
        // the picture exactly.
        const Vector3 scale(static_cast<float>(kWidth) / kHeight, 1, 1);
        flattenObject = engine::GameObject::Create("Flatten");
        flattenObject->SetLayer(8);
        flattenObject->transform()->SetLocalScale(scale);
        auto* flattenFilter = flattenObject->AddComponent<engine::MeshFilter>();
        flattenObject->AddComponent<engine::MeshRenderer>();
        // The flatten object and its camera start switched off; BM_RenderMeshIntoTexture switches
        // them on itself.
        flattenObject->SetActive(false);
        // 1 << 8 selects layer 8 alone: this camera sees the flatten object and not the canvas on
        // layer 9.
        flattenCamera = PlaceCamera(engine::GameObject::Create("Flatten Camera")->AddComponent<engine::Camera>(), 1 << 8);
        flattenCamera->SetEnabled(false);
        engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->SetLayer(9);
        canvasObject->transform()->SetLocalScale(scale);
        // Inactive until the shader, the meshes and the camera are assigned, so that activation
        // comes after them.
        canvasObject->SetActive(false);
        auto* target = canvasObject->AddComponent<engine::MeshFilter>();
        canvasObject->AddComponent<engine::MeshRenderer>();
        canvas = canvasObject->AddComponent<BenchCanvas>();
        canvas->FlattenedShader = std::make_shared<engine::Shader>(gfx::ShaderLibrary::kFlattened);
        canvas->Target = target;
        canvas->FlattenMesh = flattenFilter;
        canvas->FlattenCamera = flattenCamera;
        canvasObject->SetActive(true);
        // shader and properties have their values already: member initializers run before the
        // constructor body, although they stand further down.
        canvas->SwitchDrawingMode(shader, properties);
    }

    // Three strokes: 150 and 150 quads to bake, then 20 to keep.
    void Strokes() {
        // Starts from an empty canvas, so that repeated calls give the same mesh.
        canvas->Clear();
        for (const auto& [count, paint] : {std::pair{150, Color(1, 0, 0, 0.6f)}, {150, Color(0, 0, 1, 0.5f)}, {20, Color::green()}}) {
            // A new batch comes before the colour change, because the three strokes share one
            // colour property. The first two make 300 quads, the 600 triangles of the benchmark's
            // name; the last makes 40 triangles.
            canvas->ForceNewDrawingBatch();
            colour->SetValue(paint);
            for (int i = 0; i < count; ++i) {
                // x starts at -1 and stays below 0.9, so a quad 0.1 wide ends inside the canvas:
                // for count = 150 the last one starts at about 0.887.
                const float x = -1.0f + 1.9f * static_cast<float>(i) / static_cast<float>(count);
                const float y = 0.5f * std::sin(static_cast<float>(i) * 0.3f);
                canvas->EmitQuad(Vector2(x, y), Vector2(x + 0.1f, y + 0.06f));
            }
        }
    }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::Engine engine;
    engine::GameObject* flattenObject = nullptr;
    engine::Camera* flattenCamera = nullptr;
    BenchCanvas* canvas = nullptr;
    std::shared_ptr<engine::Shader> shader = std::make_shared<engine::Shader>(gfx::ShaderLibrary::kSolidBrush);
    // Must stand before properties, which stores this same pointer; that is how SetValue in
    // Strokes reaches the canvas.
    std::shared_ptr<Game::Drawing::ColorProp> colour = std::make_shared<Game::Drawing::ColorProp>("_Color", Color::red());
    std::shared_ptr<DynamicMesh::PropertyList> properties = std::make_shared<DynamicMesh::PropertyList>(DynamicMesh::PropertyList{
        std::make_shared<Game::Drawing::TextureProp>("_MainTex", engine::Texture2D::whiteTexture()), colour,
        std::make_shared<Game::Drawing::IntProp>("_StencilMask", 0), std::make_shared<Game::Drawing::IntProp>("_Visible", 1)});
};

void BM_EmitQuad(benchmark::State& state) {
    CanvasScene scene;
    for (auto _ : state) {
        for (int i = 0; i < kQuads; ++i) {
            // Cycles through 0 to 63, so quad 64 is at x = 0 again. BM_PlainQuadArrays computes x
            // the same way, which keeps the arithmetic equal on both sides.
            const float x = static_cast<float>(i & 63);
            scene.canvas->EmitQuad(Vector2(x, 1), Vector2(x + 1, 2));
        }
        state.PauseTiming();
        // Untimed, and needed so that each iteration fills an empty canvas.
        scene.canvas->Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kQuads);
}

void BM_PlainQuadArrays(benchmark::State& state) {
    // Sized once, for 16,000 vertices and 24,000 indices, so the timed loop only writes and never
    // allocates.
    std::vector<DynamicMesh::Vertex> vertices(kQuads * 4);
    std::vector<std::int32_t> indices(kQuads * 6);
    for (auto _ : state) {
        for (int i = 0; i < kQuads; ++i) {
            const float x = static_cast<float>(i & 63);
            DynamicMesh::Vertex* v = &vertices[static_cast<std::size_t>(i) * 4];
            // The corners of the quad from (x, 1) to (x + 1, 2), the one BM_EmitQuad asks for:
            // first the two at y = 2, then the two at y = 1, left before right.
            v[0] = {Vector3(x, 2), Vector2(0, 1)};
            v[1] = {Vector3(x + 1, 2), Vector2(1, 1)};
            v[2] = {Vector3(x, 1), Vector2(0, 0)};
            v[3] = {Vector3(x + 1, 1), Vector2(1, 0)};
            std::int32_t* index = &indices[static_cast<std::size_t>(i) * 6];
            // First vertex of the quad. Quad 1 has b = 4 and the indices 4, 5, 6 and 6, 5, 7: two
            // triangles that share the edge between vertices 5 and 6.
            const std::int32_t b = i * 4;
            index[0] = b;
            index[1] = b + 1;
            index[2] = b + 2;
            index[3] = b + 2;
            index[4] = b + 1;
            index[5] = b + 3;
        }
        // Nothing reads the arrays, so without these three calls the compiler could drop the
        // writes being measured.
        benchmark::DoNotOptimize(vertices.data());
        benchmark::DoNotOptimize(indices.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kQuads);
}

void BM_Flatten600Triangles(benchmark::State& state) {
    CanvasScene scene;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Strokes();
        // Filling the canvas and taking the snapshot are setup; the time covers Flatten and the
        // one tick after it.
        const auto snapshot = scene.canvas->CaptureSnapshot();
        state.ResumeTiming();
        scene.canvas->Flatten(snapshot);
        scene.engine.Tick(1.0f / 60);
        state.PauseTiming();
        // Checked after the tick: the three strokes should have become two batches, one for the
        // baked pair and one for the kept stroke.
        if (scene.canvas->batches().size() != 2) state.SkipWithError("the flatten did not happen");
        state.ResumeTiming();
    }
}

void BM_RenderMeshIntoTexture(benchmark::State& state) {
    CanvasScene scene;
    scene.Strokes();
    scene.canvas->CaptureSnapshot();
    // The flatten object borrows the canvas's mesh, so the flatten camera draws the same geometry
    // that the flatten benchmark works on.
    scene.flattenObject->GetComponent<engine::MeshFilter>()->SetSharedMesh(scene.canvas->mesh());
    std::vector<std::shared_ptr<engine::Material>> materials;
    // One material per batch, in batch order.
    for (const auto& batch : scene.canvas->batches()) materials.push_back(batch->Material);
    scene.flattenObject->GetComponent<engine::MeshRenderer>()->SetSharedMaterials(materials);
    scene.flattenObject->SetActive(true);
    scene.flattenCamera->SetEnabled(true);
    for (auto _ : state) {
        // Made anew in each iteration, so the cost of creating the texture is part of the time.
        auto texture = std::make_shared<engine::RenderTexture>(kWidth, kHeight);
        scene.flattenCamera->SetTargetTexture(texture);
        // Renders this one camera directly, without the rest of an engine tick.
        gfx::SceneRenderer::Render(*scene.flattenCamera);
        benchmark::DoNotOptimize(texture->colour().data());
    }
}

// A capture with something on it: horizontal bands of colour.
std::shared_ptr<engine::RenderTexture> Capture() {
    auto capture = std::make_shared<engine::RenderTexture>(kWidth, kHeight);
    auto& pixels = capture->colour();
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // i counts bytes, so i / 4 is the pixel and dividing by 540 gives its row. The cast keeps
        // the low 8 bits: row 300 becomes 44, with red 44 and green 132, and the bands repeat
        // every 256 rows.
        const auto row = static_cast<std::uint8_t>(i / 4 / kWidth);
        pixels[i] = row;
        pixels[i + 1] = static_cast<std::uint8_t>(row * 3);
        pixels[i + 2] = 200;
        pixels[i + 3] = 255;
    }
    return capture;
}

// Both PNG benchmarks overwrite this one file, and main removes it at the end.
const std::filesystem::path& OutputPath() {
    static const std::filesystem::path path = std::filesystem::temp_directory_path() / "bench_drawing_canvas.png";
    return path;
}

void BM_SaveScreenshot(benchmark::State& state) {
    auto request = std::make_shared<Game::Drawing::ScreenshotRequest>([](const auto&) {});
    // Hands the request a finished capture, so no rendering is involved and the loop times Save
    // alone.
    request->ScreenshotCompleted(Capture());
    for (auto _ : state) request->Save(OutputPath().string(), -1, -1, 0.5f);
}

void BM_EncodeAndWritePng(benchmark::State& state) {
    const auto capture = Capture();
    // Built outside the loop, which leaves the encoder and the file write as the timed work.
    const engine::Texture2D image(kWidth, kHeight, capture->colour());
    for (auto _ : state) {
        const std::string png = gfx::ImageCodec::EncodePngWithoutAlpha(image);
        // The temporary stream is destroyed at the end of the statement, so flushing and closing
        // the file count in each iteration.
        std::ofstream(OutputPath(), std::ios::binary).write(png.data(), static_cast<std::streamsize>(png.size()));
    }
}

// The ratios in main use these names with "/real_time", which UseRealTime appends.
BENCHMARK(BM_EmitQuad)->UseRealTime();
BENCHMARK(BM_PlainQuadArrays)->UseRealTime();
BENCHMARK(BM_Flatten600Triangles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderMeshIntoTexture)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveScreenshot)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncodeAndWritePng)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // The exit code is kept so that the file can be removed before returning.
    const int result = bench_support::RunWithRatios(
        argc, argv,
        {{"EmitQuad / plain arrays", "BM_EmitQuad/real_time", "BM_PlainQuadArrays/real_time", 2.0},
         {"flatten of 600 triangles / one render into a texture", "BM_Flatten600Triangles/real_time",
          "BM_RenderMeshIntoTexture/real_time", 1.3},
         {"Save(-1, -1) / encoder and file write", "BM_SaveScreenshot/real_time", "BM_EncodeAndWritePng/real_time", 1.2}});
    // A missing file is no error here, as when a filter left out both PNG benchmarks.
    std::filesystem::remove(OutputPath());
    return result;
}
