#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Drawing/ColoringBook.h"
#include "Framework/Drawing/ScreenshotRequest.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/frame/Time.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/resources/RenderTexture.h"
#include "platform/engine/resources/Texture2D.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/LayerMask.h"
#include "platform/engine/scene/MeshFilter.h"
#include "platform/engine/scene/MeshRenderer.h"
#include "platform/engine/scene/SpriteRenderer.h"
#include "platform/engine/scene/Transform.h"
#include "platform/gfx/SceneRenderer.h"
#include "platform/gfx/ShaderLibrary.h"

namespace drawing_test {

// A picture part: its name and its box in world units (empty for the outline).
struct PartBox {
    std::string name;
    engine::Vector2 min;
    engine::Vector2 max;
};

// A headless colouring page of 64 × 48 pixels where world, canvas and pixel
// units agree: the main camera shows x from -32 to 32 and y from -24 to 24,
// and the canvas sits untransformed at the origin. The picture's parts are
// white boxes with box colliders under "Picture"; everything clears to white.
// The page is enabled by Enable(), after a test has set what it needs. It
// runs its own engine, whose real-time clock reads realTime, unless given the
// live one of a fixture.
class ColoringBookScene {
    std::optional<engine::Engine> owned_;  // made before the objects, ended after them

public:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;
    static constexpr int kFlattenLayer = 8;
    static constexpr int kCanvasLayer = 9;
    static constexpr int kPictureLayer = 10;
    static constexpr int kOutlineLayer = 11;

    // Parts A, B and C side by side after the outline, which comes first.
    static std::vector<PartBox> ThreeParts() {
        return {{"lines", {}, {}}, {"A", {-30, -20}, {-12, 20}}, {"B", {-8, -20}, {10, 20}}, {"C", {14, -20}, {30, 20}}};
    }

    explicit ColoringBookScene(const std::vector<PartBox>& parts = ThreeParts(), engine::Engine* live = nullptr)
        : engine(live != nullptr ? *live : owned_.emplace()) {
        gfx::SceneRenderer::Install(engine);
        engine::Screen::SetResolution(kWidth, kHeight);
        engine::LayerMask::SetLayerName(kOutlineLayer, "DrawingOutlines");
        if (owned_) engine::Time::SetRealtimeClock([this] { return realTime; });
        engine::GameObject* mainObject = engine::GameObject::Create("Main Camera");
        mainObject->SetTag(engine::Camera::kMainCameraTag);
        mainCamera = PlaceCamera(mainObject->AddComponent<engine::Camera>(), ~0);

        flattenObject = engine::GameObject::Create("Flatten");
        flattenObject->SetLayer(kFlattenLayer);
        engine::MeshFilter* flattenFilter = flattenObject->AddComponent<engine::MeshFilter>();
        flattenObject->AddComponent<engine::MeshRenderer>();
        flattenObject->SetActive(false);
        flattenCamera = PlaceCamera(engine::GameObject::Create("Flatten Camera")->AddComponent<engine::Camera>(),
                                    1 << kFlattenLayer | 1 << kPictureLayer);
        flattenCamera->SetEnabled(false);
        screenshotCamera = PlaceCamera(engine::GameObject::Create("Screenshot Camera")->AddComponent<engine::Camera>(),
                                       1 << kCanvasLayer | 1 << kPictureLayer | 1 << kOutlineLayer);
        screenshotCamera->SetEnabled(false);

        picture = engine::GameObject::Create("Picture");
        for (const PartBox& part : parts) AddPart(part);

        canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->SetLayer(kCanvasLayer);
        canvasObject->SetActive(false);
        engine::MeshFilter* target = canvasObject->AddComponent<engine::MeshFilter>();
        canvasObject->AddComponent<engine::MeshRenderer>();
        book = canvasObject->AddComponent<Game::Drawing::ColoringBook>();
        book->Drawing = picture;
        book->Target = target;
        book->FlattenMesh = flattenFilter;
        book->FlattenCamera = flattenCamera;
        book->ScreenshotCamera = screenshotCamera;
        book->FlattenedShader = Shader(gfx::ShaderLibrary::kFlattened);
        book->MaskShader = Shader(gfx::ShaderLibrary::kMask);
        book->SolidBrushShader = Shader(gfx::ShaderLibrary::kSolidBrush);
        book->TextureBrushShader = Shader(gfx::ShaderLibrary::kTextureBrush);
        book->ScatterTextureBrush = Shader(gfx::ShaderLibrary::kScatterBrush);
        book->FillShader = Shader(gfx::ShaderLibrary::kFill);
        book->CircleTexture = Solid(engine::Color::white());
        book->PatternTexture = Solid(engine::Color::white());
        book->ScatterTexture = Solid(engine::Color::white());
        book->HairbrushTexture = Solid(engine::Color::white());
    }

    ~ColoringBookScene() {
        if (owned_) engine::Time::SetRealtimeClock({});
        engine::Input::SetMouseButton(0, false);
        engine::Input::SetTouches({});
    }

    void Enable() { canvasObject->SetActive(true); }

    static std::shared_ptr<engine::Shader> Shader(const char* name) { return std::make_shared<engine::Shader>(name); }
    static std::shared_ptr<engine::Texture2D> Solid(engine::Color colour, int side = 4) {
        auto texture = std::make_shared<engine::Texture2D>(side, side);
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < side * side; ++i) {
            for (const float channel : {colour.r, colour.g, colour.b, colour.a}) {
                pixels.push_back(static_cast<std::uint8_t>(channel * 255 + 0.5f));
            }
        }
        texture->Reinitialize(side, side, std::move(pixels));
        return texture;
    }

    // The pointer, at a world point, between frames.
    static void PointAt(engine::Vector2 world) {
        engine::Input::SetMousePosition(
            engine::Vector3(world.x + kWidth / 2.0f, world.y + kHeight / 2.0f, 0));
    }
    void Press(engine::Vector2 world) {
        PointAt(world);
        engine::Input::SetMouseButton(0, true);
        Frame();
    }
    void DragTo(engine::Vector2 world) {
        PointAt(world);
        Frame();
    }
    void Release() {
        engine::Input::SetMouseButton(0, false);
        Frame();
    }
    // Press at the first point, drag through the others, release.
    void Stroke(const std::vector<engine::Vector2>& points) {
        Press(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) DragTo(points[i]);
        Release();
    }

    void Frame() { engine.Tick(1.0f / 60); }

    // What the screenshot camera sees at the end of the next frame.
    std::shared_ptr<engine::RenderTexture> Screenshot() {
        std::shared_ptr<Game::Drawing::ScreenshotRequest> completed;
        book->TakeScreenshot([&](const std::shared_ptr<Game::Drawing::ScreenshotRequest>& request) { completed = request; });
        Frame();
        return completed ? completed->Texture() : nullptr;
    }
    // The colour of the pixel whose centre is nearest the world point.
    static engine::Color ColourAt(const engine::RenderTexture& picture, engine::Vector2 world) {
        const int column = static_cast<int>(world.x + kWidth / 2.0f);
        const int row = static_cast<int>(kHeight / 2.0f - world.y);
        const std::size_t at = (static_cast<std::size_t>(row) * kWidth + static_cast<std::size_t>(column)) * 4;
        const auto& bytes = picture.colour();
        return {bytes[at] / 255.0f, bytes[at + 1] / 255.0f, bytes[at + 2] / 255.0f, bytes[at + 3] / 255.0f};
    }

    engine::GameObject* Part(const std::string& name) const {
        engine::Transform* found = picture->transform()->Find(name);
        return found != nullptr ? found->gameObject() : nullptr;
    }

    engine::Engine& engine;
    double realTime = 0;
    engine::Camera* mainCamera = nullptr;
    engine::Camera* flattenCamera = nullptr;
    engine::Camera* screenshotCamera = nullptr;
    engine::GameObject* flattenObject = nullptr;
    engine::GameObject* picture = nullptr;
    engine::GameObject* canvasObject = nullptr;
    Game::Drawing::ColoringBook* book = nullptr;

private:
    static engine::Camera* PlaceCamera(engine::Camera* camera, int cullingMask) {
        camera->transform()->SetPosition(engine::Vector3(0, 0, -10));
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(kHeight / 2.0f);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color::white());
        camera->SetCullingMask(cullingMask);
        return camera;
    }

    // A white box with a collider of its size; the outline child has neither.
    void AddPart(const PartBox& box) {
        engine::GameObject* part = engine::GameObject::Create(box.name);
        part->transform()->SetParent(picture->transform(), false);
        if (box.name == "lines") return;
        part->SetLayer(kPictureLayer);
        part->transform()->SetPosition(engine::Vector3((box.min + box.max) * 0.5f));
        part->transform()->SetLocalScale(engine::Vector3(box.max.x - box.min.x, box.max.y - box.min.y, 1));
        auto* renderer = part->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(std::make_shared<engine::Sprite>(Solid(engine::Color::white()), engine::Rect(0, 0, 4, 4),
                                                             engine::Vector2(0.5f, 0.5f), 4));
        renderer->SetSortingOrder(-1);
        part->AddComponent<engine::BoxCollider2D>();
    }
};

}  // namespace drawing_test
