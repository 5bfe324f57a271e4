/*
 * Tests an image that loads its texture from a URL: bindings from Lua, requests, cache references,
 * the mesh it draws, and its fallbacks while no texture is there. A test binds a URL through
 * view('Photo', ...), lets Settle run frames until Ready has been called, and then checks the
 * image, the server's request count or the cache. Raising low memory makes references visible,
 * since it drops cached textures that nobody holds.
 */
#include "Framework/Graphics/UrlImage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/device/Application.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/resources/Material.h"
#include "platform/engine/resources/Texture2D.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/scene/Transform.h"
#include "tests/src/Framework/Graphics/UrlMediaFixture.h"

namespace media_test {
namespace {

using orvex::Framework::Graphics::UrlImage;

class UrlImageTest : public UrlMediaFixture {
protected:
    // The fixture's constructor has already shown the prefab and set view. Passing a function
    // binds Ready, and each call adds a line to readies with the image and its URL.
    UrlImageTest() {
        Run("photo, wide = '" + Url("/photo.png") + "', '" + Url("/wide.png") + "'");
        Run("readies = {} view('Photo', function(image, url) readies[#readies + 1] = tostring(image) .. ' ' .. url end)");
    }
    // Looks the component up again on each call, so it needs the object to be alive.
    UrlImage* Photo() {
        return engine::GameObject::Find("Media")->transform()->Find("Photo")->GetComponent<UrlImage>();
    }
    std::string Readies() { return Run("return table.concat(readies, ', ')"); }
};

TEST_F(UrlImageTest, TheBoundImageCallsReadyOnArrivalAndAtOnceWhenItIsThere) {
    Run("view('Photo', photo)");
    // Nothing has arrived yet: on a first load Ready waits for the download.
    EXPECT_EQ(Readies(), "");
    ASSERT_TRUE(Settle("#readies == 1"));
    EXPECT_EQ(Readies(), "Photo (UrlImage) " + Url("/photo.png"));
    EXPECT_EQ(Run("return view('Photo').mainTexture.width"), "16");

    // The same URL again: Ready at once, nothing requested.
    EXPECT_EQ(Run("view('Photo', photo) return #readies"), "2");
    EXPECT_EQ(server.RequestCount("/photo.png"), 1);

    // Away and back: the cache still holds it, so Ready runs before the binding returns.
    Run("view('Photo', wide)");
    ASSERT_TRUE(Settle("#readies == 3"));
    EXPECT_EQ(Run("view('Photo', photo) return #readies"), "4");
    EXPECT_EQ(server.RequestCount("/photo.png"), 1);
    EXPECT_EQ(Photo()->texture()->width(), 16);
}

TEST_F(UrlImageTest, ARebindingCancelsTheFirstRequestWhichHoldsNoReference) {
    // Both bindings happen in one script run, with no frame in between for the first request to
    // finish.
    Run("view('Photo', photo) view('Photo', wide)");
    // The first download still completes and fills the cache, although the image no longer waits
    // for it.
    ASSERT_TRUE(Settle("#readies == 1 and UrlTextureCache.IsTextureCached(photo)"));
    // A few more frames give a late Ready for photo the chance to show up.
    Tick(4);
    EXPECT_EQ(Readies(), "Photo (UrlImage) " + Url("/wide.png"));
    // photo is cached but unreferenced and goes, while the image holds wide, which stays.
    engine::Application::RaiseLowMemory();
    EXPECT_EQ(Run("return tostring(UrlTextureCache.IsTextureCached(photo)) .. ' ' .. "
                  "tostring(UrlTextureCache.IsTextureCached(wide))"),
              "false true");

    // Destroying the image lets go of its reference too.
    engine::GameObject::Destroy(Photo()->gameObject());
    // The reference is let go when the destruction is carried out, so a frame must pass before
    // memory is reclaimed.
    Tick();
    engine::Application::RaiseLowMemory();
    EXPECT_EQ(Run("return tostring(UrlTextureCache.IsTextureCached(wide))"), "false");
}

TEST_F(UrlImageTest, PreloadLeavesTheImageCachedWithoutAReference) {
    // The second call comes while the first is still loading, and a third follows once the texture
    // is cached. All three share one request.
    Run("UrlImage.Preload(photo) UrlImage.Preload(photo)");
    ASSERT_TRUE(Settle("UrlTextureCache.IsTextureCached(photo)"));
    Run("UrlImage.Preload(photo)");
    Tick(2);
    EXPECT_EQ(server.RequestCount("/photo.png"), 1);
    engine::Application::RaiseLowMemory();
    EXPECT_EQ(Run("return tostring(UrlTextureCache.IsTextureCached(photo))"), "false");
}

TEST_F(UrlImageTest, TheMeshIsOneQuadInItsOrderWithTheDrawnPartOfTheTexture) {
    // Binding a colour tints the image. No texture is needed for the mesh.
    Run("view('Photo', _G['engine.Color'].red)");
    UrlImage* image = Photo();
    image->Rebuild();
    const auto& mesh = image->mesh();
    ASSERT_EQ(mesh.vertices().size(), 4u);
    // A 40 × 20 rectangle around its centre; uvRect (0, 0, 0.5, 1).
    const float expected[4][4] = {{-20, -10, 0, 0}, {-20, 10, 0, 1}, {20, 10, 0.5f, 1}, {20, -10, 0.5f, 0}};
    for (int i = 0; i < 4; ++i) {
        const auto& vertex = mesh.vertices()[static_cast<std::size_t>(i)];
        EXPECT_EQ(vertex.position.x, expected[i][0]) << i;
        EXPECT_EQ(vertex.position.y, expected[i][1]) << i;
        EXPECT_EQ(vertex.position.z, 0) << i;
        EXPECT_EQ(vertex.uv0.x, expected[i][2]) << i;
        EXPECT_EQ(vertex.uv0.y, expected[i][3]) << i;
        EXPECT_EQ(vertex.color, engine::Color(1, 0, 0, 1)) << i;
    }
    // The two triangles share the diagonal between corners 0 and 2.
    EXPECT_THAT(mesh.triangles(), ::testing::ElementsAre(std::array<int, 3>{0, 1, 2}, std::array<int, 3>{2, 3, 0}));
    EXPECT_FALSE(image->isVerticesDirty());

    // Only a uvRect that differs marks the vertices.
    Run("view('Photo').uvRect = view('Photo').uvRect");
    EXPECT_FALSE(image->isVerticesDirty());
    // The changed value takes effect when it is assigned back.
    Run("local uv = view('Photo').uvRect uv.x = 0.25 view('Photo').uvRect = uv");
    EXPECT_TRUE(image->isVerticesDirty());
    image->Rebuild();
    // The right edge is the new x plus the width: 0.25 + 0.5 = 0.75.
    EXPECT_EQ(image->mesh().vertices()[2].uv0.x, 0.75f);

    // A new tint or size shows at the next rebuild.
    Run("view('Photo', _G['engine.Color'].blue)");
    dynamic_cast<engine::RectTransform*>(image->transform())->SetSizeDelta({10, 10});
    image->Rebuild();
    EXPECT_EQ(image->mesh().vertices()[0].color, engine::Color(0, 0, 1, 1));
    // A width of 10 around the centre puts the left edge at -5.
    EXPECT_EQ(image->mesh().vertices()[0].position.x, -5);
}

TEST_F(UrlImageTest, WithoutTextureOrPlaceholderTheMaterialsTextureOrWhiteIsDrawn) {
    UrlImage* image = Photo();
    // The texture is chosen in steps: a placeholder comes before the material's own texture, and
    // white is the last resort. The test climbs these steps from the bottom.
    EXPECT_EQ(image->mainTexture(), engine::Texture2D::whiteTexture());
    auto material = std::make_shared<engine::Material>(nullptr);
    EXPECT_EQ(image->mainTexture(), engine::Texture2D::whiteTexture());
    auto ownTexture = std::make_shared<engine::Texture2D>(3, 3);
    material->SetMainTexture(ownTexture);
    image->SetMaterial(material);
    EXPECT_EQ(image->mainTexture(), ownTexture);
    auto placeholder = std::make_shared<engine::Texture2D>(5, 5);
    image->SetPlaceholderTexture(placeholder);
    EXPECT_EQ(image->mainTexture(), placeholder);
}

TEST_F(UrlImageTest, SetNativeSizeRoundsHalvesToEvenAndSizesTheCollider) {
    Run("view('Photo', wide)");
    ASSERT_TRUE(Settle("#readies == 1"));
    // wide.png is 101 × 50 pixels, and uvRect shows half its width and all its height.
    Run("view('Photo'):SetNativeSize()");
    auto* rect = dynamic_cast<engine::RectTransform*>(Photo()->transform());
    // 0.5 × 101 = 50.5 goes to the even 50; 1 × 50 = 50.
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(50, 50));
    // With equal anchors sizeDelta is the actual size, independent of the parent.
    EXPECT_EQ(rect->anchorMax(), rect->anchorMin());
    EXPECT_EQ(Photo()->GetComponent<engine::BoxCollider2D>()->size(), engine::Vector2(50, 50));
}

TEST_F(UrlImageTest, ThePlaceholderMaterialIsUsedWhileEnabledWithoutATexture) {
    auto own = std::make_shared<engine::Material>(nullptr);
    auto placeholder = std::make_shared<engine::Material>(nullptr);
    auto placeholderTexture = std::make_shared<engine::Texture2D>(2, 2);
    engine::Application::SetPlaying(false);
    UrlImage::SetDefaultPlaceholderMaterial(own);
    engine::Application::SetPlaying(true);
    UrlImage::SetDefaultPlaceholderMaterial(placeholder);
    UrlImage::SetDefaultPlaceholderTexture(placeholderTexture);
    UrlImage* image = Photo();
    // The material is set while the object is inactive, so that the enabling afterwards finds it
    // in place and swaps in the placeholder.
    image->gameObject()->SetActive(false);
    image->SetMaterial(own);
    image->gameObject()->SetActive(true);
    EXPECT_EQ(image->material(), placeholder);
    EXPECT_EQ(image->PlaceholderTexture(), placeholderTexture);
    EXPECT_EQ(image->mainTexture(), placeholderTexture);

    Run("view('Photo', photo)");
    ASSERT_TRUE(Settle("#readies == 1"));
    // The arriving texture ends the placeholder's turn and brings back the material set before.
    EXPECT_EQ(image->material(), own);
    EXPECT_EQ(image->mainTexture(), image->texture());
    // Disabling must not lose or exchange the restored material.
    image->gameObject()->SetActive(false);
    EXPECT_EQ(image->material(), own);
}

TEST_F(UrlImageTest, AFailingReadyIsLoggedAndPassedOnToTheBinding) {
    Run("view('Photo', photo)");
    ASSERT_TRUE(Settle("#readies == 1"));
    // Replaces the recording Ready with one that fails.
    Run("view('Photo', function() error('no thanks') end)");
    // The texture is already there, so Ready runs inside this binding and its error reaches the
    // script that made it.
    EXPECT_THAT(ErrorOf("view('Photo', photo)"), ::testing::HasSubstr("no thanks"));
    EXPECT_THAT(TakeLog(), ::testing::Contains(::testing::HasSubstr("no thanks")));
}

}  // namespace
}  // namespace media_test
