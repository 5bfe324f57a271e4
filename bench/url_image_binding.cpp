// A view binding 100 URL images to URLs the texture cache holds (each binding
// releases the image's texture, takes the other one and calls Ready, a Lua
// function), against setting 100 textures from C++. Reported: the ratio of the two.
#include <memory>
#include <string>
#include <vector>

#include "BenchLua.h"
#include "BenchSupport.h"
#include "ViewsBench.h"
#include "Framework/Graphics/UrlImage.h"
#include "Framework/Graphics/UrlTextureCache.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Views/View.h"
#include "platform/engine/scene/Transform.h"
#include "platform/lua/Errors.h"
#include "platform/lua/State.h"
#include "tests/support/StubMediaDownloader.h"

namespace {

using orvex::Framework::Graphics::UrlImage;
using orvex::Framework::Graphics::UrlTextureCache;
using orvex::Framework::Views::View;
using OrvexGames::LuaMap;

// The template, the cached URLs and both Lua loops take their count from here, so they cover the
// same controls.
constexpr int kImages = 100;

// Builds a root with the children "I1" to "I100", each holding one UrlImage. Setup finds them by
// these names from C++, and its Lua table "names" spells them the same way.
std::string Template() {
    std::string text = R"json({"name": "Gallery", "rect": {}, "children": [)json";
    for (int i = 1; i <= kImages; ++i) {
        // The comma goes before each entry but the first, which keeps the array valid JSON with no
        // trailing comma.
        text += (i > 1 ? ", " : "") + std::string(R"json({"name": "I)json") + std::to_string(i) +
                R"json(", "rect": {}, "components": [{"kind": "UrlImage"}]})json";
    }
    return text + "]}";
}

// UrlOf(7, 'b') ends in "b7.png". The Lua text in Setup writes the same strings by itself, so a
// change here must be made there too, or the bindings would ask for URLs that were not preloaded.
std::string UrlOf(int i, char set) { return "https://media.example/" + std::string(1, set) + std::to_string(i) + ".png"; }

// A shown gallery of 100 URL images as the global "view", with two URLs per image cached.
class Setup {
public:
    // The cache is set up before the first Preload, and the view becomes the global "view" before
    // the Lua chunk at the end, which calls it.
    Setup() {
        UrlTextureCache::Init();
        View* view = View::Instantiate(world_.Loaded("gallery"), "gallery", false);
        lua_State* L = LuaMap::Lua();
        LuaMap::ToLua(view).Push(L);
        lua_setglobal(L, "view");
        for (int i = 1; i <= kImages; ++i) {
            // Preload comes before Finish, which hands a texture to the download for that URL.
            // After the loops 200 URLs have been served, so the timed bindings start no first
            // download.
            for (const char set : {'a', 'b'}) {
                UrlImage::Preload(UrlOf(i, set));
                downloads_.Finish(UrlOf(i, set), std::make_shared<engine::Texture2D>(4, 4));
            }
            images.push_back(view->transform()->Find("I" + std::to_string(i))->GetComponent<UrlImage>());
        }
        // Fills the 1-based tables the timed function indexes and gives each control a callback
        // that counts in "readies".
        bench_support::Run("readies = 0 names, a, b = {}, {}, {}\n"
            "for i = 1, " + std::to_string(kImages) + " do\n"
            "  names[i] = 'I' .. i a[i] = 'https://media.example/a' .. i .. '.png' b[i] = 'https://media.example/b' .. i .. '.png'\n"
            "  view(names[i], function() readies = readies + 1 end)\n"
            "end");
    }

    std::vector<UrlImage*> images;

private:
    // Declared before world_, so it is constructed first and destroyed after the world and its
    // view.
    testing_support::StubMediaDownloader downloads_;
    bench_support::ViewsWorld world_{"native-shell-bench-url-images", {{"gallery", Template()}}};
};

void BM_BindCachedUrlImages(benchmark::State& state) {
    Setup setup;
    lua_State* L = LuaMap::Lua();
    // "flip" lives in the closure between calls: the first call turns it true and binds set b, the
    // next binds set a, and so on. Each call therefore gives each image a URL other than the one
    // it has.
    const lua::Ref bind =
        bench_support::Compile("local flip = false return function() flip = not flip local urls = flip and b or a "
                               "for i = 1, " + std::to_string(kImages) + " do view(names[i], urls[i]) end end");
    for (auto _ : state) {
        // The call takes the function off the stack, so it is pushed again for each iteration; no
        // arguments go in and no results come back.
        bind.Push(L);
        lua::ProtectedCall(L, 0, 0);
    }
}

void BM_SetTexturesFromCpp(benchmark::State& state) {
    Setup setup;
    // Two distinct textures take turns, so a call does not set the texture that the previous
    // iteration set.
    const auto first = std::make_shared<engine::Texture2D>(4, 4);
    const auto second = std::make_shared<engine::Texture2D>(4, 4);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        for (UrlImage* image : setup.images) image->SetPlaceholderTexture(flip ? second : first);
        benchmark::DoNotOptimize(setup.images.front()->PlaceholderTexture());
    }
}

BENCHMARK(BM_BindCachedUrlImages)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetTexturesFromCpp)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(argc, argv,
                                        {{"binding 100 cached URL images over setting 100 textures from C++",
                                          "BM_BindCachedUrlImages", "BM_SetTexturesFromCpp", 0}});
}
