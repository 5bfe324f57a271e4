/*
 * Checks the camera and canvas as scripts use them: finding the main camera, converting points,
 * setting clear flags and background, and tying a canvas to a camera. The fixture sets up one
 * orthographic main camera on a 1000 by 500 screen, and the expected coordinates follow from that
 * size and the camera's position. Scripts make their changes through Camera.main, and the tests
 * read them back from the same camera in C++.
 */
#include <gtest/gtest.h>

#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "tests/src/Framework/EngineLua/EngineLuaTest.h"

namespace engine_lua_test {
namespace {

using engine::Camera;
using engine::CameraClearFlags;
using OrvexGames::LuaMap;

class EngineLuaCamera : public EngineLuaTest {
protected:
    EngineLuaCamera() {
        engine::Screen::SetResolution(1000, 500);
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        // Camera.main finds the camera by this tag, so without it the scripts would get nil.
        object->SetTag(Camera::kMainCameraTag);
        object->transform()->SetPosition({0, 0, -10});
        camera = object->AddComponent<Camera>();
        camera->SetOrthographic(true);
    }
    // Not owned here: the component belongs to its game object and must not be used once that
    // object is destroyed.
    Camera* camera;
};

TEST_F(EngineLuaCamera, ScriptsReachTheMainCameraAndConvertPoints) {
    // An orthographic size of 5 is half the visible height, so the view is 10 units high and, at
    // aspect 2, 20 wide. Screen point (1000, 500) is therefore (10, 5), and depth 10 from z = -10
    // gives 0. For the ray, x = 750 is a quarter of the width right of centre, so 0.25 * 20 = 5.
    // The ray starts 0.3 in front of the camera, and GetPoint(2) moves z from -9.70 to -7.70.
    const LuaCase cases[] = {
        {"return Camera.main.name .. ' ' .. Camera.main.transform.position.z", "Main Camera -10"},
        {"return tostring(Camera.main:ScreenToWorldPoint(Vec3(1000, 500, 10)))", "(10.00, 5.00, 0.00)"},
        {"return tostring(Camera.main:WorldToScreenPoint(Vec3(0, 0, 0)))", "(500.00, 250.00, 10.00)"},
        {"return Camera.main.aspect .. ' ' .. Camera.main.pixelWidth", "2 1000"},
        {"return Camera.main.orthographic and Camera.main.orthographicSize", "5"},
        {"return Camera.main.clearFlags == CameraClearFlags.Skybox", "true"},
        {"local ray = Camera.main:ScreenPointToRay(Vec3(750, 250, 0)) "
         "return tostring(ray.origin) .. ' ' .. tostring(ray.direction) .. ' ' .. tostring(ray:GetPoint(2))",
         "(5.00, 0.00, -9.70) (0.00, 0.00, 1.00) (5.00, 0.00, -7.70)"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
}

TEST_F(EngineLuaCamera, ScriptsSetTheClearFlagsAndBackground) {
    Run("Camera.main.clearFlags = CameraClearFlags.SolidColor Camera.main.backgroundColor = "
        "_G['engine.Color'].red");
    EXPECT_EQ(camera->clearFlags(), CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->backgroundColor(), engine::Color::red());
    EXPECT_EQ(Run("return CameraClearFlags.SolidColor .. ' ' .. CameraClearFlags.Depth"), "2 3");
    // A disabled camera no longer counts as the main one, so Camera.main becomes nil.
    Run("Camera.main.enabled = false");
    EXPECT_EQ(Run("return Camera.main"), "");
}

TEST_F(EngineLuaCamera, CanvasesKeepTheirCameraAndSortingOrder) {
    auto* canvas =
        engine::GameObject::Create("UI", engine::TransformKind::Rect)->AddComponent<engine::Canvas>();
    LuaMap::Register("canvas", canvas);
    Run(R"(
        Canvas.ForceUpdateCanvases()
        canvas.worldCamera = Camera.main
        canvas.sortingOrder = 7
        canvas.renderMode = 1
    )");
    EXPECT_EQ(canvas->worldCamera(), camera);
    EXPECT_EQ(canvas->sortingOrder(), 7);
    // The script set the plain number 1, which stands for ScreenSpaceCamera.
    EXPECT_EQ(canvas->renderMode(), engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(Run("return canvas.transform.name .. ' ' .. canvas.scaleFactor"), "UI 1");
    engine::Object::Destroy(camera->gameObject());
    // The tick lets the destruction finish before the canvas is read. Its worldCamera must then be
    // nil and not lead to the destroyed camera.
    engine.Tick(0.1f);
    EXPECT_EQ(Run("return canvas.worldCamera"), "");
}

TEST_F(EngineLuaCamera, TheClearFlagTextsAreExact) {
    // The function takes just the text, and its effect shows on the fixture's main camera.
    LuaMap::RegisterFunction("SetCameraClearFlag", &engine::SetCameraClearFlag);
    struct Case {
        const char* text;
        CameraClearFlags flags;
    };
    // "SolidColor" and "solidcolor" both select the solid colour. "Skybox" selects Depth, although
    // CameraClearFlags has a Skybox member.
    const Case cases[] = {{"SolidColor", CameraClearFlags::SolidColor},
                          {"solidcolor", CameraClearFlags::SolidColor},
                          {"Depth", CameraClearFlags::Depth},
                          {"Skybox", CameraClearFlags::Depth},
                          {"", CameraClearFlags::Depth}};
    for (const Case& c : cases) {
        Run(std::string("SetCameraClearFlag('") + c.text + "')");
        EXPECT_EQ(camera->clearFlags(), c.flags) << c.text;
    }
}

}  // namespace
}  // namespace engine_lua_test
