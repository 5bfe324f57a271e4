#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "Framework/Drawing/ColoringBook.h"
#include "Framework/Drawing/ScreenshotRequest.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/gfx/ImageCodec.h"
#include "support/ShellLua.h"
#include "support/ShellStartup.h"

namespace {

namespace fs = std::filesystem;

using engine::Color;
using engine::Vector2;
using Rgb = std::array<int, 3>;

// The sample's colouring page, once its script has coloured and saved it; then
// the pointer paints on it. World units are the screen's pixels, (0, 0) its
// centre: the wall spans x -300 to 300 and y -540 to -40, the door in it x -80
// to 80 and y -540 to -240, the sun is round at (320, 660), the sky is the rest.
class SampleColouringPageTest : public ::testing::Test {
protected:
    SampleColouringPageTest() {
        shell.ServeBundledContent();
        shell.UseFrameClock(1.0f / 60);
        shell.Start();
        EXPECT_TRUE(shell.TickUntil([this] {
            const auto texts = shell.log.Texts();
            return std::find(texts.begin(), texts.end(), "\"Saved the colouring page\"") != texts.end();
        }));
        engine::GameObject* canvas = engine::GameObject::Find("ColouringPage/Canvas");
        book = canvas != nullptr ? canvas->GetComponent<Game::Drawing::ColoringBook>() : nullptr;
    }
    ~SampleColouringPageTest() override { engine::Input::SetMouseButton(0, false); }

    // A stroke of the pointer through world points, one frame each.
    void Stroke(std::initializer_list<Vector2> points) {
        bool first = true;
        for (const Vector2 point : points) {
            engine::Input::SetMousePosition(engine::Vector3(point.x + 540, point.y + 960, 0));
            if (first) engine::Input::SetMouseButton(0, true);
            first = false;
            shell.Tick();
        }
        engine::Input::SetMouseButton(0, false);
        shell.Tick();
    }

    std::shared_ptr<engine::RenderTexture> Screenshot() {
        std::shared_ptr<Game::Drawing::ScreenshotRequest> taken;
        book->TakeScreenshot([&](const std::shared_ptr<Game::Drawing::ScreenshotRequest>& request) { taken = request; });
        shell.Tick();
        return taken ? taken->Texture() : nullptr;
    }

    static Rgb At(const engine::RenderTexture& picture, Vector2 world) {
        const std::size_t column = static_cast<std::size_t>(world.x + 540);
        const std::size_t row = static_cast<std::size_t>(960 - world.y);
        const std::size_t at = (row * static_cast<std::size_t>(picture.width()) + column) * 4;
        return {picture.colour()[at], picture.colour()[at + 1], picture.colour()[at + 2]};
    }

    // Colours equal within `slack` per channel (a flatten may round by one).
    static bool Near(Rgb a, Rgb b, int slack = 2) {
        for (std::size_t k = 0; k < 3; ++k) {
            if (std::abs(a[k] - b[k]) > slack) return false;
        }
        return true;
    }
    static Rgb Bytes(Color colour) {
        return {static_cast<int>(colour.r * 255 + 0.5f), static_cast<int>(colour.g * 255 + 0.5f),
                static_cast<int>(colour.b * 255 + 0.5f)};
    }

    testing_support::ShellStartup shell;
    Game::Drawing::ColoringBook* book = nullptr;
};

TEST_F(SampleColouringPageTest, TheScriptsPictureIsSavedIntoTheDataFolder) {
    std::ifstream file(fs::path(engine::Application::persistentDataPath()) / "colouring-page.png", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string error;
    const auto saved = gfx::ImageCodec::Decode(bytes, error);
    ASSERT_TRUE(saved) << error;
    ASSERT_EQ(saved->width(), 540);
    ASSERT_EQ(saved->height(), 960);
    const auto pixel = [&](int column, int row) {
        const auto* p = saved->pixels().data() + (static_cast<std::size_t>(row) * 540 + static_cast<std::size_t>(column)) * 4;
        return Rgb{p[0], p[1], p[2]};
    };
    EXPECT_TRUE(Near(pixel(10, 10), Bytes(Color(0.62f, 0.82f, 0.98f, 1))));    // the sky
    EXPECT_TRUE(Near(pixel(150, 600), Bytes(Color(0.95f, 0.85f, 0.55f, 1))));  // the wall
    EXPECT_TRUE(Near(pixel(270, 700), Bytes(Color(0.55f, 0.35f, 0.2f, 1))));   // the door
    EXPECT_TRUE(Near(pixel(122, 625), {0, 0, 0}, 40));                         // the wall's outline
}

TEST_F(SampleColouringPageTest, ThePointerPaintsEachPartWithEachToolAndUndoes) {
    ASSERT_NE(book, nullptr);
    const Rgb wall = Bytes(Color(0.95f, 0.85f, 0.55f, 1));
    const Rgb door = Bytes(Color(0.55f, 0.35f, 0.2f, 1));
    const Rgb sky = Bytes(Color(0.62f, 0.82f, 0.98f, 1));

    book->SwitchToSolidBrush(Color::green());
    book->SetRadius(20);
    Stroke({{-450, -800}, {-300, -800}, {-100, -800}});  // in the sky, along the bottom
    book->SprayBrush->SetRandom(Game::Drawing::Brushes::BrushRandom(5));
    book->SwitchToSprayBrush(Color::blue());
    Stroke({{-200, -150}, {0, -150}, {0, -400}});  // from the wall over the door
    book->ScatterBrush->SetRandom(Game::Drawing::Brushes::BrushRandom(6));
    book->SwitchToScatterBrush(Color::red());
    Stroke({{-250, -500}, {-150, -500}});  // on the wall
    book->SwitchToTextureBrush();
    book->SetColor(Color::black());
    Stroke({{0, 100}, {100, 100}});  // on the roof
    auto before = Screenshot();
    book->SwitchToFillMode(Color(1, 0, 1, 1));
    Stroke({{320, 660}});  // the sun

    const auto painted = Screenshot();
    ASSERT_TRUE(before && painted);
    EXPECT_EQ(At(*painted, {-300, -800}), (Rgb{0, 255, 0}));
    EXPECT_TRUE(Near(At(*painted, {-300, -700}), sky));  // beyond the radius
    EXPECT_EQ(At(*painted, {-200, -150}), (Rgb{0, 0, 255}));
    EXPECT_TRUE(Near(At(*painted, {0, -300}), door));  // the spray went over the door but stayed on the wall
    EXPECT_TRUE(Near(At(*painted, {-250, -350}), wall));
    EXPECT_EQ(At(*painted, {320, 660}), (Rgb{255, 0, 255}));
    EXPECT_EQ(At(*painted, {320, 760}), (Rgb{255, 0, 255}));
    EXPECT_TRUE(Near(At(*painted, {320, 800}), sky));  // outside the sun
    int scattered = 0;
    for (int x = -290; x < -100; x += 2) {
        for (int y = -535; y < -465; y += 2) scattered += At(*painted, {static_cast<float>(x), static_cast<float>(y)}) == Rgb{255, 0, 0};
    }
    EXPECT_GT(scattered, 50);
    EXPECT_EQ(At(*painted, {0, 100}), (Rgb{0, 0, 0}));
    EXPECT_TRUE(Near(At(*painted, {0, -100}), wall));  // below the roof

    book->Undo();
    const auto undone = Screenshot();
    ASSERT_TRUE(undone);
    int largest = 0;
    for (std::size_t i = 0; i < undone->colour().size(); ++i) {
        largest = std::max(largest, std::abs(undone->colour()[i] - before->colour()[i]));
    }
    EXPECT_LE(largest, 1);
}

}  // namespace
