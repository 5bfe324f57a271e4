// A 1,000-point stroke of the pointer with each of the colouring book's
// brushes, per point, against emitting the quads that stroke made straight
// into the mesh at the same points (uploads included in both), in one run.
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "Framework/Drawing/ColoringBook.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/resources/Texture2D.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/MeshFilter.h"
#include "platform/engine/scene/MeshRenderer.h"
#include "platform/engine/scene/SpriteRenderer.h"
#include "platform/engine/scene/Transform.h"
#include "platform/gfx/ShaderLibrary.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Game::Drawing::ColoringBook;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kPoints = 1000;

// Makes UploadMesh public, so that the replay can upload after each point by itself.
class BenchBook : public ColoringBook {
public:
    using DynamicMesh::UploadMesh;
};

// One part over the whole page; world, canvas and pixel units agree.
struct Page {
    // Builds the scene in the order the canvas needs: the camera and the picture with its parts
    // first, then the canvas that refers to them.
    Page() {
        engine::Screen::SetResolution(kWidth, kHeight);
        engine::GameObject* mainObject = engine::GameObject::Create("Main Camera");
        mainObject->SetTag(engine::Camera::kMainCameraTag);
        auto* camera = mainObject->AddComponent<engine::Camera>();
        camera->transform()->SetPosition(Vector3(0, 0, -10));
        camera->SetOrthographic(true);
        // The orthographic size is half the view's height: 480 units up and down cover 960 pixels,
        // so one world unit is one pixel.
        camera->SetOrthographicSize(kHeight / 2.0f);
        engine::GameObject* picture = engine::GameObject::Create("Picture");
        engine::GameObject::Create("lines")->transform()->SetParent(picture->transform(), false);
        engine::GameObject* part = engine::GameObject::Create("Page");
        part->transform()->SetParent(picture->transform(), false);
        part->transform()->SetLocalScale(Vector3(kWidth, kHeight, 1));
        part->AddComponent<engine::SpriteRenderer>();
        part->AddComponent<engine::BoxCollider2D>();
        engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
        // Kept inactive until Drawing and the shaders are set, so that activation comes after
        // them.
        canvasObject->SetActive(false);
        canvasObject->AddComponent<engine::MeshFilter>();
        canvasObject->AddComponent<engine::MeshRenderer>();
        book = canvasObject->AddComponent<BenchBook>();
        book->Drawing = picture;
        // Each field gets a Shader object of its own, but all of the same library shader, so the
        // brushes do not differ here by the shader they are given.
        for (auto* shader : {&book->MaskShader, &book->SolidBrushShader, &book->TextureBrushShader,
                             &book->ScatterTextureBrush, &book->FillShader}) {
            *shader = std::make_shared<engine::Shader>(gfx::ShaderLibrary::kSolidBrush);
        }
        canvasObject->SetActive(true);
        book->SetRadius(20);
    }

    // The stroke's points: along a wave across the page, 10 pixels apart.
    static Vector3 PointOnScreen(int i) {
        // The wave runs in 20 rows of 50 points. Point 49 has x = 510; point 50 starts again at x
        // = 20 with y raised by 40, so 19 of the steps jump back across the page. With the sine, y
        // stays between 85 and 875, inside the 960 pixels.
        const float x = 20 + static_cast<float>(i % 50) * 10;
        const float y = 100 + static_cast<float>(i / 50) * 40 + 15 * std::sin(static_cast<float>(i) * 0.2f);
        return {x, y, 0};
    }

    // The stroke through the pointer: a press, 999 drag steps and a release;
    // `afterPoint` runs after each of the first 1,000.
    void Stroke(const std::function<void()>& afterPoint = {}) {
        // The position is set before the button, so the press is seen at point 0. This first tick
        // is a whole engine frame, as is the release.
        engine::Input::SetMousePosition(PointOnScreen(0));
        engine::Input::SetMouseButton(0, true);
        engine.Tick(1.0f / 60);
        if (afterPoint) afterPoint();
        // No call of afterPoint follows this tick, so whatever it adds to the mesh is counted with
        // point 1.
        engine.Tick(1.0f / 60);  // from here on the button is held, no longer going down
        for (int i = 1; i < kPoints; ++i) {
            engine::Input::SetMousePosition(PointOnScreen(i));
            // Called directly rather than through Tick, which keeps the rest of an engine frame
            // out of the time of the 999 drag steps.
            book->Update();
            if (afterPoint) afterPoint();
        }
        // The release comes after the last call of afterPoint, so nothing it adds would be in the
        // recorded counts.
        engine::Input::SetMouseButton(0, false);
        engine.Tick(1.0f / 60);
    }

    engine::Engine engine;
    BenchBook* book = nullptr;
};

using Switch = void (*)(ColoringBook&);
void Solid(ColoringBook& book) { book.SwitchToSolidBrush(); }
void Textured(ColoringBook& book) { book.SwitchToTextureBrush(); }
void Spray(ColoringBook& book) {
    // The fixed seed gives both benchmarks of a pair the same random sequence from the start, and
    // so the same first stroke.
    book.SprayBrush->SetRandom(Game::Drawing::Brushes::BrushRandom(1));
    book.SwitchToSprayBrush();
}
void Scatter(ColoringBook& book) {
    // Seeded for the same reason as the spray.
    book.ScatterBrush->SetRandom(Game::Drawing::Brushes::BrushRandom(1));
    book.SwitchToScatterBrush();
}

template <Switch Use>
void BM_PointerStroke(benchmark::State& state) {
    // A page of its own for each run, so no mesh, brush state or button state carries over from
    // another brush.
    Page page;
    Use(*page.book);
    for (auto _ : state) {
        page.Stroke();
        // Emptying the mesh is not timed, but it has to happen: otherwise each stroke would be
        // added to the ones before it.
        state.PauseTiming();
        page.book->Clear();
        state.ResumeTiming();
    }
    // Makes the reported rate one per point, not one per stroke.
    state.SetItemsProcessed(state.iterations() * kPoints);
}

// The quads of one pointer stroke, emitted again point by point in the same mode.
template <Switch Use>
void BM_StraightIntoTheMesh(benchmark::State& state) {
    Page page;
    Use(*page.book);
    std::vector<int> verticesAfterPoint;
    // One untimed stroke serves as the recording: after each point the number of vertices uploaded
    // so far is noted, which gives 1,000 entries that tell the replay where each point's quads
    // end.
    page.Stroke([&] { verticesAfterPoint.push_back(page.book->verticesUploaded()); });
    // Corners and UVs are copied out of the mesh, because the Clear in the loop empties the canvas
    // they came from.
    const std::vector<Vector3> corners = page.book->mesh()->GetVertices();
    const std::vector<Vector2> uvs = page.book->mesh()->GetUVs();
    // Widens a UV to the Vector3 that is passed to EmitQuad, with z = 0.
    const auto uv = [&](int k) { return Vector3(uvs[static_cast<std::size_t>(k)].x, uvs[static_cast<std::size_t>(k)].y, 0); };
    // A copy of the last batch's mode, taken before Clear for the same reason. The replay uses
    // this one mode for all quads.
    const auto mode = page.book->batches().back()->DrawingMode;
    for (auto _ : state) {
        state.PauseTiming();
        page.book->Clear();
        state.ResumeTiming();
        page.book->SwitchDrawingMode(mode.Shader, mode.Props);
        int vertex = 0;
        // vertex runs on from point to point. With counts 4, 4, 12 the first point emits vertices
        // 0 to 3, the second nothing and the third two quads, 4 to 11; each of the three still
        // uploads once.
        for (const int until : verticesAfterPoint) {
            for (; vertex < until; vertex += 4) {
                const auto at = [&](int k) { return corners[static_cast<std::size_t>(vertex + k)]; };
                page.book->EmitQuad(at(0), at(1), at(2), at(3), uv(vertex), uv(vertex + 1), uv(vertex + 2),
                                    uv(vertex + 3));
            }
            page.book->UploadMesh();
        }
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

// UseRealTime appends "/real_time" to the name given here, and main has to ask for the result with
// that suffix.
BENCHMARK_TEMPLATE(BM_PointerStroke, &Solid)->Name("BM_PointerStroke/solid")->UseRealTime();
BENCHMARK_TEMPLATE(BM_StraightIntoTheMesh, &Solid)->Name("BM_StraightIntoTheMesh/solid")->UseRealTime();
BENCHMARK_TEMPLATE(BM_PointerStroke, &Textured)->Name("BM_PointerStroke/texture")->UseRealTime();
BENCHMARK_TEMPLATE(BM_StraightIntoTheMesh, &Textured)->Name("BM_StraightIntoTheMesh/texture")->UseRealTime();
BENCHMARK_TEMPLATE(BM_PointerStroke, &Spray)->Name("BM_PointerStroke/spray")->UseRealTime();
BENCHMARK_TEMPLATE(BM_StraightIntoTheMesh, &Spray)->Name("BM_StraightIntoTheMesh/spray")->UseRealTime();
BENCHMARK_TEMPLATE(BM_PointerStroke, &Scatter)->Name("BM_PointerStroke/scatter")->UseRealTime();
BENCHMARK_TEMPLATE(BM_StraightIntoTheMesh, &Scatter)->Name("BM_StraightIntoTheMesh/scatter")->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    std::vector<bench_support::RatioReporter::Ratio> ratios;
    for (const char* brush : {"solid", "texture", "spray", "scatter"}) {
        // The target 0 makes the reporter print the ratio without a verdict.
        ratios.push_back({std::string("pointer stroke / quads straight into the mesh, ") + brush,
                          std::string("BM_PointerStroke/") + brush + "/real_time",
                          std::string("BM_StraightIntoTheMesh/") + brush + "/real_time", 0});
    }
    return bench_support::RunWithRatios(argc, argv, std::move(ratios));
}
