/*
 * Sets up a small page for testing DynamicMesh without the colouring book on top. DrawingScene
 * builds the cameras, the flatten mesh and a live canvas; a test adds stencil-marking parts,
 * selects a Brush on the canvas and advances the engine with Frame. Brush shares its property
 * objects with the list it hands over, so they can be changed between strokes. TestCanvas records
 * what each flatten reported.
 */
#pragma once

#include <memory>
#include <vector>

#include "Framework/Drawing/ColorProp.h"
#include "Framework/Drawing/DynamicMesh.h"
#include "Framework/Drawing/IntProp.h"
#include "Framework/Drawing/TextureProp.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/resources/Texture2D.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/MeshFilter.h"
#include "platform/engine/scene/MeshRenderer.h"
#include "platform/engine/scene/SpriteRenderer.h"
#include "platform/engine/scene/Transform.h"
#include "platform/gfx/SceneRenderer.h"
#include "platform/gfx/ShaderLibrary.h"

namespace drawing_test {

// The canvas with its protected steps open to tests, and the flatten's report.
class TestCanvas : public Game::Drawing::DynamicMesh {
public:
    using DynamicMesh::CaptureSnapshot;
    using DynamicMesh::Flatten;
    using DynamicMesh::RestoreSnapshot;
    using DynamicMesh::UploadMesh;

    // Two ranges, each as a start and a count: first the triangles, then the vertices.
    struct Flattened {
        int firstTriangle, triangles, firstVertex, vertices;
    };
    // One entry per report, oldest first. Nothing here empties it, so a test that wants only later
    // reports must clear it itself.
    std::vector<Flattened> flattened;

protected:
    // Replaces the base version without calling it, so reports are only recorded.
    void OnFlattened(int firstTriangle, int triangles, int firstVertex, int vertices) override {
        flattened.push_back({firstTriangle, triangles, firstVertex, vertices});
    }
};

inline std::shared_ptr<engine::Shader> ShaderNamed(const char* name) { return std::make_shared<engine::Shader>(name); }

// A brush's live properties: its shape, colour, stencil and visibility.
struct Brush {
    std::shared_ptr<engine::Shader> shader = ShaderNamed(gfx::ShaderLibrary::kSolidBrush);
    // This pointer and stencil below also sit in properties, so a value set through them changes
    // the list's own entry. Copies of a Brush share these objects as well.
    std::shared_ptr<Game::Drawing::ColorProp> colour = std::make_shared<Game::Drawing::ColorProp>("_Color", engine::Color::red());
    std::shared_ptr<Game::Drawing::IntProp> stencil = std::make_shared<Game::Drawing::IntProp>("_StencilMask", 0);
    // Must be declared after colour and stencil: the initialisers run in order of declaration, and
    // this one copies both pointers.
    std::shared_ptr<Game::Drawing::DynamicMesh::PropertyList> properties =
        std::make_shared<Game::Drawing::DynamicMesh::PropertyList>(Game::Drawing::DynamicMesh::PropertyList{
            std::make_shared<Game::Drawing::TextureProp>("_MainTex", engine::Texture2D::whiteTexture()), colour, stencil,
            std::make_shared<Game::Drawing::IntProp>("_Visible", 1)});
    // Passes shared pointers, so the shader and the list may outlive this Brush.
    void Use(Game::Drawing::DynamicMesh& canvas) const { canvas.SwitchDrawingMode(shader, properties); }
};

// A headless picture of 64 × 48 pixels: an orthographic main camera showing
// y from -1 to 1; the canvas on layer 9, scaled so that its x from -1 to 1
// spans the view; its flatten mesh placed alike on layer 8; the picture's
// parts on layer 10. The flatten camera sees the flatten mesh and the parts,
// the screenshot camera the canvas and the parts; both clear to white.
class DrawingScene {
public:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;
    static constexpr int kFlattenLayer = 8;
    static constexpr int kCanvasLayer = 9;
    static constexpr int kPictureLayer = 10;
    // 64 / 48 = 1.333, half the view's width when half its height is 1. The cast comes before the
    // division because whole numbers would give 1.
    static constexpr engine::Vector3 kCanvasScale{static_cast<float>(kWidth) / kHeight, 1, 1};

    // The renderer and the resolution are set before any object exists, and the canvas is switched
    // on last, once everything it refers to is in place.
    DrawingScene() {
        gfx::SceneRenderer::Install(engine);
        engine::Screen::SetResolution(kWidth, kHeight);
        engine::GameObject* mainObject = engine::GameObject::Create("Main Camera");
        mainObject->SetTag(engine::Camera::kMainCameraTag);
        mainCamera = PlaceCamera(mainObject->AddComponent<engine::Camera>(), ~0);

        flattenObject = engine::GameObject::Create("Flatten");
        flattenObject->SetLayer(kFlattenLayer);
        flattenObject->transform()->SetLocalScale(kCanvasScale);
        engine::MeshFilter* flattenFilter = flattenObject->AddComponent<engine::MeshFilter>();
        flattenObject->AddComponent<engine::MeshRenderer>();
        // Stays off at first, as the main camera's mask takes in every layer, this one included.
        flattenObject->SetActive(false);

        // The mask has one bit per layer: 1 << 8 | 1 << 10 is 256 + 1024 = 1280. The canvas's bit,
        // 512, is left out.
        flattenCamera = PlaceCamera(engine::GameObject::Create("Flatten Camera")->AddComponent<engine::Camera>(),
                                    1 << kFlattenLayer | 1 << kPictureLayer);
        flattenCamera->SetEnabled(false);
        screenshotCamera = PlaceCamera(engine::GameObject::Create("Screenshot Camera")->AddComponent<engine::Camera>(),
                                       1 << kCanvasLayer | 1 << kPictureLayer);
        screenshotCamera->SetEnabled(false);

        engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->SetLayer(kCanvasLayer);
        canvasObject->transform()->SetLocalScale(kCanvasScale);
        // Inactive while components are added and fields filled in, so the canvas does not come
        // alive with empty references.
        canvasObject->SetActive(false);
        engine::MeshFilter* target = canvasObject->AddComponent<engine::MeshFilter>();
        canvasObject->AddComponent<engine::MeshRenderer>();
        canvas = canvasObject->AddComponent<TestCanvas>();
        canvas->FlattenedShader = ShaderNamed(gfx::ShaderLibrary::kFlattened);
        canvas->Target = target;
        canvas->FlattenMesh = flattenFilter;
        canvas->FlattenCamera = flattenCamera;
        canvas->ScreenshotCamera = screenshotCamera;
        canvasObject->SetActive(true);
    }

    // A part of the picture: a white sprite over the box from `min` to `max`
    // (world units) that marks the stencil with `mark`, drawn before the canvas.
    void AddPart(engine::Vector2 min, engine::Vector2 max, int mark) {
        engine::GameObject* part = engine::GameObject::Create("Part");
        part->SetLayer(kPictureLayer);
        part->transform()->SetPosition(engine::Vector3((min + max) * 0.5f));
        auto* renderer = part->AddComponent<engine::SpriteRenderer>();
        const engine::Vector2 size = max - min;
        auto texture = std::make_shared<engine::Texture2D>(
            4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255));
        // At 4 / size.y pixels per unit the 4 × 4 sprite is a square with sides of size.y, which
        // the x scale then widens to size.x. A box of 1 × 0.5 gives 8 pixels per unit, a square of
        // 0.5 and a scale of 2.
        renderer->SetSprite(std::make_shared<engine::Sprite>(texture, engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f),
                                                             4 / size.y));
        part->transform()->SetLocalScale(engine::Vector3(size.x / size.y, 1, 1));
        // Each part gets a material of its own, since a shared one would give all parts the last
        // mark.
        auto mask = std::make_shared<engine::Material>(ShaderNamed(gfx::ShaderLibrary::kMask));
        mask->SetFloat("_StencilMask", static_cast<float>(mark));
        renderer->SetSharedMaterial(mask);
        // The canvas tests the stencil against this mark, so the mark has to be there first.
        renderer->SetSortingOrder(-1);
    }

    void Frame() { engine.Tick(1.0f / 60); }

    // Declared first so that it exists before the constructor creates objects and is destroyed
    // after the other members. The pointers below do not own what they point to.
    engine::Engine engine;
    engine::Camera* mainCamera = nullptr;
    engine::Camera* flattenCamera = nullptr;
    engine::Camera* screenshotCamera = nullptr;
    engine::GameObject* flattenObject = nullptr;
    TestCanvas* canvas = nullptr;

private:
    // All three cameras share this placement, so their pictures line up pixel for pixel and differ
    // only in the layers they show.
    static engine::Camera* PlaceCamera(engine::Camera* camera, int cullingMask) {
        camera->transform()->SetPosition(engine::Vector3(0, 0, -10));
        camera->SetOrthographic(true);
        // The size is half the height: 2 units over 48 pixels make 24 pixels per unit.
        camera->SetOrthographicSize(1);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color::white());
        camera->SetCullingMask(cullingMask);
        return camera;
    }
};

}  // namespace drawing_test
