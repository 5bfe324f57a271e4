/*
 * Exercises the colouring canvas through its Lua interface: painting, custom quads, error messages
 * and screenshots. The fixture exports the bindings and registers the canvas's transform as a
 * global, from which Enable fetches the component into "drawing". Scripts then call the canvas and
 * its tools directly, without pointer input, and the results are read back through Lua, the C++
 * objects, a saved image or the log. Screenshot functions run during a later Frame, so a test has
 * to step one before it looks at their effect.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include <string>

#include "ColoringBookScene.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/LuaExports.h"
#include "platform/engine/device/Application.h"
#include "platform/gfx/ImageCodec.h"
#include "support/ShellEngine.h"
#include "support/TemporaryFolder.h"

namespace drawing_test {
namespace {

using OrvexGames::LuaMap;

// The colouring page as scripts see it: the published registry and the canvas
// as the global "drawing", reached through "getColoringBookComponent".
class ColoringBookLuaTest : public testing_support::ShellEngine {
protected:
    ColoringBookLuaTest() {
        LuaExports::Export();
        engine::Application::SetPersistentDataPath(folder.Path().string());
        LuaMap::Register("canvasTransform", scene.canvasObject->transform());
    }

    // Kept out of the constructor so that a test can call the canvas before it is first enabled,
    // while its tools do not exist yet.
    void Enable() {
        scene.Enable();
        Run("drawing = getColoringBookComponent(canvasTransform)");
    }

    testing_support::TemporaryFolder folder;
    ColoringBookScene scene{ColoringBookScene::ThreeParts(), &engine};
};

TEST_F(ColoringBookLuaTest, ScriptsPaintWithTheToolsAndSaveAScreenshot) {
    Enable();
    EXPECT_EQ(Run("return tostring(drawing.Radius) .. ' ' .. drawing.SolidBrush.Radius .. ' ' .. "
                  "drawing.FillTool.Radius .. ' ' .. Drawing.MaskShiftLeft"),
              "50 50 0 2");
    const std::string path = (folder.Path() / "page.png").string();
    // MouseDown alone makes the fill, while the solid brush uses MouseDown to pick the stencil of
    // the part under the point and Plot to stamp. Leaving out its MouseDown would stamp without
    // A's stencil.
    Run("drawing:SetRadius(3)\n"
        "drawing:SwitchToFillMode(Color(0, 0, 1, 1))\n"
        "drawing.FillTool:MouseDown(Vector2(0, 0))\n"
        "drawing:SwitchToSolidBrush(Color(1, 0, 0, 1))\n"
        "drawing.SolidBrush:MouseDown(Vector2(-21, 0))\n"
        "drawing.SolidBrush:Plot(Vector2(-21, 0))\n"
        "saved = drawing:TakeScreenshot(function(request)\n"
        "    request:Save('" + path + "', -1, -1, 0.5)\n"
        "    request:Release()\n"
        "end)");
    // A's stencil of 4 is 1 shifted left by the MaskShiftLeft of 2. The undo buffer is still empty
    // because calling the tools directly starts no stroke on the canvas, and so takes no snapshot.
    EXPECT_EQ(Run("return tostring(saved) .. ' ' .. tostring(drawing.SolidBrush.StencilMask) .. ' ' .. "
                  "tostring(drawing:IsUndoBufferEmpty())"),
              "true 4 true");
    Frame(1.0f / 60);
    ASSERT_TRUE(std::filesystem::exists(path));
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string error;
    const auto page = gfx::ImageCodec::Decode(bytes, error);
    ASSERT_TRUE(page) << error;
    // Pixels are four bytes each, row after row. Three of them are returned, leaving out alpha.
    const auto pixel = [&](int column, int row) {
        const std::size_t at = (static_cast<std::size_t>(row) * page->width() + static_cast<std::size_t>(column)) * 4;
        return std::vector<int>(page->pixels().begin() + static_cast<long>(at), page->pixels().begin() + static_cast<long>(at) + 3);
    };
    // A canvas x is 32 less than its column, so column 32 is x = 0 in B, 11 is -21 in A, and 50 is
    // 18 in C.
    EXPECT_EQ(pixel(32, 24), (std::vector<int>{0, 0, 255}));     // B filled
    EXPECT_EQ(pixel(11, 24), (std::vector<int>{255, 0, 0}));     // A's stamp
    EXPECT_EQ(pixel(50, 24), (std::vector<int>{255, 255, 255}));  // C untouched
}

TEST_F(ColoringBookLuaTest, WhatTheCanvasRefusesIsAScriptError) {
    // Runs before Enable on purpose; once the tools exist, this call would no longer raise the
    // error.
    EXPECT_EQ(ErrorOf("getColoringBookComponent(canvasTransform):SetColor(Color(1, 0, 0, 1))"),
              "Drawing: the tools are made when the canvas is first enabled");
    Enable();
    EXPECT_EQ(ErrorOf("drawing:SetRadius(-1)"), "The radius must be a finite number of 0 or more, not -1.000000");
    // The shader is missing but the list is there, and the next call has it the other way round,
    // so each message is tied to its own argument.
    EXPECT_EQ(ErrorOf("drawing:SwitchDrawingMode(nil, { drawing.SolidBrush.ColorProp })"),
              "SwitchDrawingMode needs a shader");
    EXPECT_EQ(ErrorOf("drawing:SwitchDrawingMode(drawing.FillShader)"), "SwitchDrawingMode needs a list of shader properties");
    // Three corners fit none of the accepted forms, which take two points, four corners, or four
    // corners with four uvs.
    EXPECT_EQ(ErrorOf("drawing:EmitQuad(Vector3(0, 0, 0), Vector3(1, 1, 0), Vector3(1, 0, 0))"),
              "EmitQuad takes two points, four corners, or four corners and four uvs");
    EXPECT_EQ(ErrorOf("drawing:TakeScreenshot(nil)"), "TakeScreenshot needs a function");
    EXPECT_EQ(ErrorOf("drawing:SetBackgroundTexture(nil, true)"), "SetBackgroundTexture needs a texture");
}

TEST_F(ColoringBookLuaTest, ScriptsDrawTheirOwnQuadsWithTheToolsProperties) {
    Enable();
    Run("local brush = drawing.SolidBrush\n"
        "brush.ColorProp.Value = Color(0, 1, 0, 1)\n"
        "drawing:SwitchDrawingMode(brush.Shader, { brush.MainTextureProp, brush.ColorProp, brush.StencilProp, "
        "brush.VisibleProp })\n"
        "drawing:EmitQuad(Vector2(-1, -1), Vector2(1, 1))\n"
        "drawing:EmitQuad(Vector3(-1, -1, 0), Vector3(1, -1, 0), Vector3(-1, 1, 0), Vector3(1, 1, 0))\n"
        "drawing:Undo()\n"
        "drawing:SetCurrentBrush(drawing.ScatterBrush)\n"
        "drawing.ScatterBrush:Seed(3)");
    // Two quads of four vertices. No stroke was begun, so the Undo in the script had no snapshot
    // to return to and removed neither quad. They are still pending because no frame has run.
    EXPECT_EQ(scene.book->verticesPending(), 8);
    EXPECT_EQ(scene.book->CurrentBrush(), scene.book->ScatterBrush);
    EXPECT_EQ(scene.book->batches().back()->Material->color(), engine::Color::green());
    EXPECT_EQ(Run("return tostring(drawing.SolidBrush.Color == Color(0, 1, 0, 1)) .. ' ' .. "
                  "drawing.TextureBrush.FillTextureProp.Id .. ' ' .. tostring(drawing.Target ~= nil)"),
              "true _FillText true");
}

TEST_F(ColoringBookLuaTest, AFailingScreenshotFunctionIsLoggedOnceWithItsStack) {
    Enable();
    // Drops what the setup logged, so the count of one error covers the screenshot function alone.
    log.Clear();
    Run("drawing:TakeScreenshot(function(request) request:Save('/nowhere/page.png', -1, -1, 0.5) end)");
    Frame(1.0f / 60);
    std::vector<std::string> errors;
    for (const auto& entry : log.Entries()) {
        if (entry.level == engine::LogLevel::Error) errors.push_back(entry.text);
    }
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    // Searching backwards from position 0 can match at the start only, so this checks that the
    // text begins with the message; the script position comes later in it.
    EXPECT_EQ(errors[0].rfind("Path outside the application's folders: /nowhere/page.png", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("(at test:1)"), std::string::npos) << errors[0];
    // The script fails before it could release the request, so the canvas has to end the
    // screenshot itself, or it would stay pending.
    EXPECT_FALSE(scene.book->isScreenshotPending());
}

}  // namespace
}  // namespace drawing_test
