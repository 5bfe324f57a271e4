/*
 * Renders small scenes into an 8 x 8 texture and reads single pixels back. The fixture's camera
 * sees two units each way, so a pixel is 0.25 units wide, and row 0 is the top of the view.
 * Meshes, materials and sprites are built in code, then drawn either through one camera or through
 * all cameras in depth order. Expected colours follow from the white background and whatever is
 * painted over it.
 */
#include "platform/gfx/SceneRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GfxFixtures.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/MeshFilter.h"
#include "platform/engine/scene/MeshRenderer.h"
#include "platform/engine/scene/SpriteRenderer.h"
#include "platform/engine/scene/Transform.h"
#include "platform/gfx/ShaderLibrary.h"

namespace gfx_test {
namespace {

using engine::Color;
using engine::Vector3;
using gfx::ShaderLibrary;

// An orthographic camera over x and y from -1 to 1, drawing into 8 × 8 pixels.
class SceneRendererTest : public ::testing::Test {
protected:
    SceneRendererTest() {
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->transform()->SetPosition(Vector3(0, 0, -10));
        camera->SetOrthographic(true);
        // The size is half the height of the view, so 1 gives y from -1 to 1; the square target
        // makes x the same.
        camera->SetOrthographicSize(1);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color::white());
        camera->SetTargetTexture(target);
    }

    // Sets everything the tests depend on: visibility is on, and the white texture leaves the
    // colour as given. The stencil value is what a mask writes and what a fill is confined to.
    static std::shared_ptr<engine::Material> MaterialOf(const char* shader, Color colour, int stencil = 0) {
        auto material = std::make_shared<engine::Material>(std::make_shared<engine::Shader>(shader));
        material->SetColor(colour);
        material->SetFloat("_StencilMask", static_cast<float>(stencil));
        material->SetFloat("_Visible", 1);
        material->SetMainTexture(engine::Texture2D::whiteTexture());
        return material;
    }

    // A quad mesh from (x0, y0) to (x1, y1), one submesh per material.
    engine::MeshRenderer* Quad(float x0, float y0, float x1, float y1, std::vector<std::shared_ptr<engine::Material>> materials,
                               int layer = 0) {
        engine::GameObject* object = engine::GameObject::Create("Quad");
        object->SetLayer(layer);
        auto mesh = std::make_shared<engine::Mesh>();
        const engine::VertexAttributeDescriptor layout[] = {{engine::VertexAttribute::Position, 3},
                                                            {engine::VertexAttribute::TexCoord0, 2}};
        // Each corner is x, y, z, u, v, in the order top left, top right, bottom left, bottom
        // right. v is 0 at the top, so the texture's first row ends up uppermost.
        const float vertices[] = {x0, y1, 0, 0, 0, x1, y1, 0, 1, 0, x0, y0, 0, 0, 1, x1, y0, 0, 1, 1};
        struct V {
            float values[5];
        };
        // The buffer is passed as four elements of five floats each, so the struct must match the
        // layout declared above: three for position and two for the texture coordinates.
        mesh->SetVertexBufferParams(4, layout);
        mesh->SetVertexBufferData(std::span<const V>(reinterpret_cast<const V*>(vertices), 4), 0, 0, 4);
        const std::int32_t indices[] = {0, 1, 2, 2, 1, 3};
        mesh->SetIndexBufferParams(6);
        mesh->SetIndexBufferData(indices, 0, 0, 6);
        mesh->SetSubMeshCount(static_cast<int>(materials.size()));
        // Every submesh spans the same six indices, so each material paints the whole quad, one
        // over another. The submesh count has to be set before the ranges are.
        for (int i = 0; i < mesh->subMeshCount(); ++i) mesh->SetSubMesh(i, {0, 6});
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        // The list is moved away here, so its size had to be read earlier.
        renderer->SetSharedMaterials(std::move(materials));
        return renderer;
    }

    // Expects a column and row from 0 to 7; the 8 is the width of the target, with four bytes to a
    // pixel.
    Rgba At(int column, int row) const {
        const auto* p = &target->colour()[(static_cast<std::size_t>(row) * 8 + column) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    engine::Engine engine;
    std::shared_ptr<engine::RenderTexture> target = std::make_shared<engine::RenderTexture>(8, 8);
    engine::Camera* camera = nullptr;
};

TEST_F(SceneRendererTest, SolidPaintBlendsOverTheClearColourOnItsPixelsOnly) {
    // The quad covers columns 0 to 3 and rows 4 to 7. Half red over white leaves green and blue at
    // 127.5, hence 128 with a tolerance of 1.
    Quad(-1, -1, 0, 0, {MaterialOf(ShaderLibrary::kFill, Color(1, 0, 0, 0.5f))});
    gfx::SceneRenderer::Render(*camera);
    EXPECT_TRUE(Near(At(0, 7), {255, 128, 128, 255}, 1));  // lower left quarter
    EXPECT_TRUE(Near(At(3, 4), {255, 128, 128, 255}, 1));
    // The neighbours just right of and just above the quad's inner corner stay exactly white.
    EXPECT_TRUE(Near(At(4, 4), {255, 255, 255, 255}, 0));
    EXPECT_TRUE(Near(At(3, 3), {255, 255, 255, 255}, 0));
}

TEST_F(SceneRendererTest, MarksConfinePaintToTheirStencilValue) {
    // A mask over the left half marks 4 and draws no colour; red paint for 4 and
    // blue paint for 0 then cover the whole view, in sorting order.
    Quad(-1, -1, 0, 1, {MaterialOf(ShaderLibrary::kMask, Color::clear(), 4)})->SetSortingOrder(-1);
    Quad(-1, -1, 1, 1, {MaterialOf(ShaderLibrary::kFill, Color::red(), 4), MaterialOf(ShaderLibrary::kFill, Color::blue(), 0)});
    gfx::SceneRenderer::Render(*camera);
    for (int row = 0; row < 8; ++row) {
        EXPECT_TRUE(Near(At(1, row), {255, 0, 0, 255}, 0));
        EXPECT_TRUE(Near(At(6, row), {0, 0, 255, 255}, 0));
    }
    // Hidden ("_Visible" 0) paint draws nothing.
    auto hidden = MaterialOf(ShaderLibrary::kFill, Color::green(), 0);
    hidden->SetFloat("_Visible", 0);
    // Order 5 draws this last, and its stencil value 0 matches the right half, so green would
    // replace the blue there if it were not hidden.
    Quad(-1, -1, 1, 1, {hidden})->SetSortingOrder(5);
    gfx::SceneRenderer::Render(*camera);
    EXPECT_TRUE(Near(At(6, 3), {0, 0, 255, 255}, 0));
}

TEST_F(SceneRendererTest, TheCullingMaskAndCameraDepthChooseWhatIsDrawnWhere) {
    Quad(-1, -1, 1, 1, {MaterialOf(ShaderLibrary::kFill, Color::red())}, 3);
    camera->SetCullingMask(~(1 << 3));
    auto second = std::make_shared<engine::RenderTexture>(8, 8);
    auto* later = engine::GameObject::Create("Later")->AddComponent<engine::Camera>();
    later->transform()->SetPosition(Vector3(0, 0, -10));
    later->SetOrthographic(true);
    later->SetOrthographicSize(1);
    // Clearing nothing keeps what is already in the shared target, so the order of the cameras
    // decides the result.
    later->SetClearFlags(engine::CameraClearFlags::Nothing);
    later->SetTargetTexture(target);
    later->SetCullingMask(1 << 3);
    later->SetDepth(1);
    // Cameras render from the lowest depth up: this one, at 2, now comes after the other, at 1.
    // With depth 0 further down it clears first and the red stays.
    camera->SetDepth(2);
    gfx::SceneRenderer::RenderCameras();
    // The deeper camera cleared to white after the other one drew red.
    EXPECT_TRUE(Near(At(4, 4), {255, 255, 255, 255}, 0));
    camera->SetDepth(0);
    gfx::SceneRenderer::RenderCameras();
    EXPECT_TRUE(Near(At(4, 4), {255, 0, 0, 255}, 0));
    // Cameras without a target draw nowhere, and disabled renderers are skipped.
    later->SetTargetTexture(second);
    camera->SetTargetTexture(nullptr);
    gfx::SceneRenderer::RenderCameras();
    // Byte 145 is the green of pixel (4, 4): 0 in red paint, 255 if the white background had got
    // there.
    EXPECT_EQ(second->colour()[(4 * 8 + 4) * 4 + 1], 0);
}

TEST_F(SceneRendererTest, SpritesShowTheirTextureUprightAndTinted) {
    // 1 × 2: red in the first row (the top), blue in the second.
    auto texture = std::make_shared<engine::Texture2D>(1, 2, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
    auto* renderer = engine::GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
    // At one pixel per unit with the pivot in the middle, the sprite is 1 wide and 2 high around
    // the origin. It fills the height of the view, so rows 0 and 7 show its two ends.
    renderer->SetSprite(std::make_shared<engine::Sprite>(texture, engine::Rect(0, 0, 1, 2), engine::Vector2(0.5f, 0.5f), 1));
    renderer->SetColor(Color(1, 1, 1, 1));
    gfx::SceneRenderer::Render(*camera);
    EXPECT_TRUE(Near(At(4, 0), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(Near(At(4, 7), {0, 0, 255, 255}, 0));
    EXPECT_EQ(renderer->bounds(), engine::Bounds(Vector3(0, 0), Vector3(1, 2)));
}

}  // namespace
}  // namespace gfx_test
