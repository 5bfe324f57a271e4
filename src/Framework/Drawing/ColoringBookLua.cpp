/*
 * Opens the colouring canvas to Lua scripts and to scene templates. The DescribeLuaType overloads
 * form a chain of mesh, drawing and book, where each inherits the one before and adds its own
 * members; the book's also describes the shader properties and tools its members hand out. Many
 * calls into the canvas run inside AsScriptError, so a refusal raises a script error. Templates
 * take another path: Publish registers ReadTemplateFields, which fills a book's fields from JSON.
 * Calls share one list of functions waiting for a screenshot, and a function's reference is
 * emptied by the finished capture or the closing state, whichever comes first.
 */
#include "Framework/Drawing/ColoringBook.h"

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Framework/Drawing/FloatProp.h"
#include "Framework/Drawing/ScreenshotRequest.h"
#include "Framework/EngineLua/resources/ResourcesLua.h"
#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/EngineLua/values/ValuesLua.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/LuaReleaseList.h"
#include "platform/content/ComponentKinds.h"
#include "platform/content/TemplateReferences.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/MeshFilter.h"
#include "platform/lua/Class.h"
#include "platform/lua/ScriptError.h"

namespace Game::Drawing {

namespace {

using engine::Vector2;
using engine::Vector3;
using OrvexGames::LuaMap;

// What the canvas refuses reaches scripts as their own error.
using lua::AsScriptError;

// The script functions waiting for a screenshot; the state's close lets them go.
std::vector<std::weak_ptr<lua::Ref>>& PendingScreenshotFunctions() {
    // Allocated once and not deleted, so the list still exists if the release runs during static
    // destruction. Its pointers are weak because the capture's callback owns the function, and an
    // entry here must not keep it alive once that callback is gone.
    static auto* pending = new std::vector<std::weak_ptr<lua::Ref>>();
    return *pending;
}

// Overwrites the reference inside each live entry instead of only forgetting the entry. The
// callback holds the same object, so a capture that completes afterwards finds no function and
// returns without calling into Lua.
void ReleaseScreenshotFunctions() {
    for (const auto& waiting : PendingScreenshotFunctions()) {
        if (const auto function = waiting.lock()) *function = lua::Ref();
    }
    PendingScreenshotFunctions().clear();
}

// Sits at namespace scope, so neither a canvas nor the capture code has to arrange the release.
const OrvexGames::LuaReleaseList::Place releasePlace(OrvexGames::LuaReleaseList::Holder::Screenshots,
                                                     &ReleaseScreenshotFunctions);

// The script function runs at once when the capture is complete, outside any worker.
bool TakeScreenshot(DynamicMesh& canvas, const lua::Ref& onCompleted) {
    // The type must be a function itself; a table made callable by a metatable is refused here,
    // before anything is stored.
    if (onCompleted.Type() != LUA_TFUNCTION) throw lua::ScriptError("TakeScreenshot needs a function");
    // One shared object serves both the callback and the pending list, so emptying it from either
    // side is seen by the other.
    auto function = std::make_shared<lua::Ref>(onCompleted);
    auto& pending = PendingScreenshotFunctions();
    // Captures that ended leave expired entries behind; dropping them on each request keeps the
    // list from growing over a long session.
    std::erase_if(pending, [](const auto& waiting) { return waiting.expired(); });
    // Listed before the canvas is asked. If the canvas refuses and keeps no callback, the entry
    // expires when this function returns and the next request removes it.
    pending.push_back(function);
    return canvas.TakeScreenshot([function](const std::shared_ptr<ScreenshotRequest>& request) {
        // The function is taken out before it is called, so a second run of the callback would
        // find an empty reference. The local copy lets the function go when the callback ends,
        // even if the script fails.
        const lua::Ref called = std::exchange(*function, lua::Ref());
        if (!called.IsFunction()) return;
        try {
            // Only a script's own error stops here; an exception of another type still leaves the
            // callback.
            LuaMap::Call(called, request);
        } catch (const lua::ScriptError&) {
            // Logged with its call stack by the call; the capture stays the script's.
        }
    });
}

// Two points (the corners of an axis-aligned quad), four corners, or four
// corners and their texture coordinates.
void EmitQuad(DynamicMesh& canvas, const lua::Ref& a, const lua::Ref& b, std::optional<Vector3> c,
              std::optional<Vector3> d, std::optional<Vector3> uvA, std::optional<Vector3> uvB,
              std::optional<Vector3> uvC, std::optional<Vector3> uvD) {
    // The first two arguments arrive unconverted because their type depends on the form: 2D points
    // when no other corner is given, 3D corners otherwise. This is the Lua thread the conversions
    // read from.
    lua_State* L = LuaMap::Thread();
    // The test looks at the third and fourth corners alone, so texture coordinates passed without
    // them are ignored.
    if (!c && !d) {
        canvas.EmitQuad(lua::Convert<Vector2>(L, a), lua::Convert<Vector2>(L, b));
        return;
    }
    // Three corners, or a nil in place of one, end here before any conversion. The canvas has
    // staged nothing by then, so a refused call leaves the drawing as it was.
    if (!c || !d) throw lua::ScriptError("EmitQuad takes two points, four corners, or four corners and four uvs");
    const Vector3 first = lua::Convert<Vector3>(L, a);
    const Vector3 second = lua::Convert<Vector3>(L, b);
    // Texture coordinates come all together or not at all: eight arguments give a mapped quad,
    // four give the default mapping of the whole texture, and anything between, such as four
    // corners and one uv, is an error.
    if (!uvA && !uvB && !uvC && !uvD) {
        canvas.EmitQuad(first, second, *c, *d);
    } else if (uvA && uvB && uvC && uvD) {
        canvas.EmitQuad(first, second, *c, *d, *uvA, *uvB, *uvC, *uvD);
    } else {
        throw lua::ScriptError("EmitQuad takes two points, four corners, or four corners and four uvs");
    }
}

// A tool switch with an optional colour.
template <void (ColoringBook::*Switch)(std::optional<engine::Color>)>
void SwitchTo(ColoringBook& book, std::optional<engine::Color> color) {
    // The member function is a template argument, so each switch becomes a plain function that can
    // be bound by address. An omitted colour arrives as an empty optional and is passed on as
    // such. Before the first enable the book throws std::logic_error, which the script sees as its
    // own error.
    AsScriptError([&] { (book.*Switch)(color); });
}

// Shared by the five property kinds. The setter's parameter is the decayed return type of Value(),
// so a getter returning a const reference still gives a setter that takes its own copy and can
// move it into the property.
template <class Prop>
void DescribeProp(lua::Class<Prop>& type) {
    type.template Base<IShaderProp>().Property(
        "Value", [](const Prop& prop) { return prop.Value(); },
        [](Prop& prop, typename std::decay_t<decltype(std::declval<Prop>().Value())> value) {
            prop.SetValue(std::move(value));
        });
}

void DescribeProps(lua_State* L) {
    // Id has a getter only: scripts can change a property's value but not which shader input it
    // stands for.
    lua::Class<IShaderProp>(L, IShaderProp::kLuaName).Property("Id", [](const IShaderProp& prop) { return prop.Id(); });
    lua::Class<TextureProp> texture(L, TextureProp::kLuaName);
    DescribeProp(texture);
    lua::Class<ColorProp> colour(L, ColorProp::kLuaName);
    DescribeProp(colour);
    lua::Class<IntProp> whole(L, IntProp::kLuaName);
    DescribeProp(whole);
    lua::Class<FloatProp> number(L, FloatProp::kLuaName);
    DescribeProp(number);
    lua::Class<VectorProp> vector(L, VectorProp::kLuaName);
    DescribeProp(vector);
}

// Covers the four brushes that stamp plots along a stroke. The fill tool is described without it,
// so scripts find no Plot or MinDistBetweenPlots there.
template <class Brush>
void DescribePlotBrush(lua::Class<Brush>& type) {
    type.template Base<Brushes::BaseColouringBookBrush>()
        .Property("MinDistBetweenPlots", [](const Brush& brush) { return brush.MinDistBetweenPlots(); })
        .Method("Plot", [](Brush& brush, Vector2 pos) { AsScriptError([&] { brush.Plot(pos); }); });
}

// A random brush made repeatable from a script.
template <class Brush>
void DescribeSeed(lua::Class<Brush>& type) {
    // Lua passes the seed as a double and the conversion cuts the fraction, so 7 and 7.9 start the
    // same sequence. Above 2 to the 53rd, neighbouring whole numbers may also share a seed,
    // because a double cannot tell them apart.
    type.Method("Seed", [](Brush& brush, double seed) {
        brush.SetRandom(Brushes::BrushRandom(static_cast<std::uint64_t>(seed)));
    });
}

void DescribeTools(lua_State* L) {
    using Brushes::BaseColouringBookBrush;
    // The four Prop members have no setters: a script may change the Value inside one, but cannot
    // swap the object the brush works with. StencilMask, Visible and Shader are likewise for
    // reading only.
    lua::Class<BaseColouringBookBrush>(L, BaseColouringBookBrush::kLuaName)
        .Property("MainTextureProp", [](const BaseColouringBookBrush& b) { return b.MainTextureProp; })
        .Property("ColorProp", [](const BaseColouringBookBrush& b) { return b.ColorProp; })
        .Property("StencilProp", [](const BaseColouringBookBrush& b) { return b.StencilProp; })
        .Property("VisibleProp", [](const BaseColouringBookBrush& b) { return b.VisibleProp; })
        .Property(
            "MainTexture", [](const BaseColouringBookBrush& b) { return b.MainTexture(); },
            [](BaseColouringBookBrush& b, std::shared_ptr<engine::Texture> texture) { b.SetMainTexture(std::move(texture)); })
        .Property(
            "Color", [](const BaseColouringBookBrush& b) { return b.Color(); },
            [](BaseColouringBookBrush& b, engine::Color color) { b.SetColor(color); })
        .Property("StencilMask", [](const BaseColouringBookBrush& b) { return b.StencilMask(); })
        .Property(
            "Radius", [](const BaseColouringBookBrush& b) { return b.Radius(); },
            [](BaseColouringBookBrush& b, float radius) { AsScriptError([&] { b.SetRadius(radius); }); })
        .Property("Visible", [](const BaseColouringBookBrush& b) { return b.Visible(); })
        .Property("Shader", [](const BaseColouringBookBrush& b) { return b.Shader(); })
        .Method("MouseDown", [](BaseColouringBookBrush& b, Vector2 pt) { AsScriptError([&] { b.MouseDown(pt); }); })
        .Method("MouseDrag", [](BaseColouringBookBrush& b, Vector2 pt) { b.MouseDrag(pt); })
        .Method("MouseUp", [](BaseColouringBookBrush& b, Vector2 pt) { b.MouseUp(pt); });

    lua::Class<Brushes::SolidBrush> solid(L, Brushes::SolidBrush::kLuaName);
    DescribePlotBrush(solid);
    lua::Class<Brushes::TextureBrush> texture(L, Brushes::TextureBrush::kLuaName);
    DescribePlotBrush(texture);
    // The pattern is separate from MainTexture, which the base already offers, so a script can set
    // either without the other.
    texture.Property("FillTextureProp", [](const Brushes::TextureBrush& b) { return b.FillTextureProp; })
        .Property("UVFactorProp", [](const Brushes::TextureBrush& b) { return b.UVFactorProp; })
        .Property(
            "FillTexture", [](const Brushes::TextureBrush& b) { return b.FillTexture(); },
            [](Brushes::TextureBrush& b, std::shared_ptr<engine::Texture> pattern) { b.SetFillTexture(std::move(pattern)); })
        .Property(
            "UVFactor", [](const Brushes::TextureBrush& b) { return b.UVFactor(); },
            [](Brushes::TextureBrush& b, engine::Vector4 factor) { b.SetUVFactor(factor); })
        .StaticProperty("TEXTURE_FACTOR", [] { return Brushes::TextureBrush::TEXTURE_FACTOR; });
    // Only the spray and scatter brushes get Seed; the solid and texture brushes are described
    // without it.
    lua::Class<Brushes::SprayBrush> spray(L, Brushes::SprayBrush::kLuaName);
    DescribePlotBrush(spray);
    DescribeSeed(spray);
    lua::Class<Brushes::ScatterBrush> scatter(L, Brushes::ScatterBrush::kLuaName);
    DescribePlotBrush(scatter);
    DescribeSeed(scatter);
    scatter.Property("MinPlotPerc", &Brushes::ScatterBrush::MinPlotPerc)
        .Property("MaxPlotPerc", &Brushes::ScatterBrush::MaxPlotPerc);
    lua::Class<Brushes::FillTool>(L, Brushes::FillTool::kLuaName).Base<BaseColouringBookBrush>();
}

}  // namespace

void DescribeLuaType(lua::Class<DynamicMesh>& type) {
    OrvexGames::InheritLuaType<engine::Component>(type);
    type.Property("FlattenedShader", &DynamicMesh::FlattenedShader)
        .Property("Target", &DynamicMesh::Target)
        .Property("ScreenshotCamera", &DynamicMesh::ScreenshotCamera)
        .Property("FlattenMesh", &DynamicMesh::FlattenMesh)
        .Property("FlattenCamera", &DynamicMesh::FlattenCamera)
        .Method("SwitchDrawingMode",
                [](DynamicMesh& canvas, std::shared_ptr<engine::Shader> shader,
                   std::optional<std::vector<std::shared_ptr<IShaderProp>>> properties) {
                    // The list is optional in the signature so that a missing argument reaches
                    // this check and gets a message naming the method.
                    if (!properties) throw lua::ScriptError("SwitchDrawingMode needs a list of shader properties");
                    // The script's table is copied into a new list, so adding or removing entries
                    // later has no effect on the canvas, while changing the Value of a property in
                    // it does. Each call also brings a new list pointer, which makes the canvas
                    // compare by value at the next quad; equal modes still share a batch.
                    auto list = std::make_shared<DynamicMesh::PropertyList>(std::move(*properties));
                    AsScriptError([&] { canvas.SwitchDrawingMode(std::move(shader), std::move(list)); });
                })
        .Method("EmitQuad", &EmitQuad)
        .Method("ForceNewDrawingBatch", &DynamicMesh::ForceNewDrawingBatch)
        .Method("Clear", [](DynamicMesh& canvas) { canvas.Clear(); })
        .Method("CheckConsistency", &DynamicMesh::CheckConsistency)
        .Method("SetBackgroundTexture",
                [](DynamicMesh& canvas, std::shared_ptr<engine::Texture> texture, bool owned) {
                    // Passing true for owned hands over the duty to destroy the texture, so a
                    // script should do that only for a texture nothing else uses.
                    AsScriptError([&] { canvas.SetBackgroundTexture(std::move(texture), owned); });
                })
        .Method("TakeScreenshot", &TakeScreenshot);
}

void DescribeLuaType(lua::Class<BaseDrawing>& type) {
    OrvexGames::InheritLuaType<DynamicMesh>(type);
    type.Property("MaxUndoLevels", &BaseDrawing::MaxUndoLevels)
        .Method("SetCurrentBrush",
                [](BaseDrawing& canvas, std::shared_ptr<Brushes::BaseColouringBookBrush> brush) {
                    AsScriptError([&] { canvas.SetCurrentBrush(std::move(brush)); });
                })
        .Method("Undo", &BaseDrawing::Undo)
        .Method("IsUndoBufferEmpty", &BaseDrawing::IsUndoBufferEmpty)
        .Method("Load", &BaseDrawing::Load)
        .Method("Update", [](BaseDrawing& canvas) { AsScriptError([&] { canvas.Update(); }); });
}

void DescribeLuaType(lua::Class<ColoringBook>& type) {
    // Publish registers the book alone, so the property and tool types are described here, in the
    // same Lua state, for the members below that return them.
    DescribeProps(type.State());
    DescribeTools(type.State());
    OrvexGames::InheritLuaType<BaseDrawing>(type);
    // Scene fields are bound by member pointer, while the tools further down have getters only and
    // cannot be replaced from a script. Each enable makes new tools, so a script that keeps one
    // across an enable holds a tool the book no longer uses.
    type.Property("Drawing", &ColoringBook::Drawing)
        .Property("MaskShader", &ColoringBook::MaskShader)
        .Property("SolidBrushShader", &ColoringBook::SolidBrushShader)
        .Property("TextureBrushShader", &ColoringBook::TextureBrushShader)
        .Property("ScatterTextureBrush", &ColoringBook::ScatterTextureBrush)
        .Property("FillShader", &ColoringBook::FillShader)
        .Property("CircleTexture", &ColoringBook::CircleTexture)
        .Property("PatternTexture", &ColoringBook::PatternTexture)
        .Property("ScatterTexture", &ColoringBook::ScatterTexture)
        .Property("HairbrushTexture", &ColoringBook::HairbrushTexture)
        .Property("SolidBrush", [](const ColoringBook& book) { return book.SolidBrush; })
        .Property("TextureBrush", [](const ColoringBook& book) { return book.TextureBrush; })
        .Property("SprayBrush", [](const ColoringBook& book) { return book.SprayBrush; })
        .Property("ScatterBrush", [](const ColoringBook& book) { return book.ScatterBrush; })
        .Property("FillTool", [](const ColoringBook& book) { return book.FillTool; })
        .Property("Radius", [](const ColoringBook& book) { return book.Radius(); })
        .StaticProperty("MaskShiftLeft", [] { return ColoringBook::MaskShiftLeft; })
        .Method("SetColor", [](ColoringBook& book, engine::Color color) { AsScriptError([&] { book.SetColor(color); }); })
        .Method("SetRadius", [](ColoringBook& book, float radius) { AsScriptError([&] { book.SetRadius(radius); }); })
        .Method("SwitchToSolidBrush", &SwitchTo<&ColoringBook::SwitchToSolidBrush>)
        .Method("SwitchToSprayBrush", &SwitchTo<&ColoringBook::SwitchToSprayBrush>)
        .Method("SwitchToScatterBrush", &SwitchTo<&ColoringBook::SwitchToScatterBrush>)
        .Method("SwitchToFillMode", &SwitchTo<&ColoringBook::SwitchToFillMode>)
        .Method("SwitchToTextureBrush", [](ColoringBook& book, std::shared_ptr<engine::Texture> texture) {
            // An omitted texture arrives as null, which selects the brush without giving it a new
            // pattern.
            AsScriptError([&] { book.SwitchToTextureBrush(std::move(texture)); });
        });
}

namespace {

using nlohmann::json;

// One shader object per name, so that the tools sharing a shader share its batches.
class ShaderNames {
public:
    // Equal names must give the same object because drawing modes compare shaders by pointer. If
    // SolidBrushShader and FillShader hold one name, the second read returns the first one's
    // shader; two separate objects would break a batch at each change of tool. A missing field
    // gives null, while a field that is not a string makes the JSON library throw.
    std::shared_ptr<engine::Shader> Read(const json& fields, const char* name) {
        const auto found = fields.find(name);
        if (found == fields.end()) return nullptr;
        const std::string shaderName = found->get<std::string>();
        auto& shader = shaders_[shaderName];
        if (!shader) shader = std::make_shared<engine::Shader>(shaderName);
        return shader;
    }

private:
    // Lives for one ReadTemplateFields call, so sharing is within a book and not between books.
    std::map<std::string, std::shared_ptr<engine::Shader>> shaders_;
};

// The template refers to a sprite, and only its texture is kept. A missing field and a reference
// that finds no sprite both give null.
std::shared_ptr<engine::Texture> ReadTexture(const json& fields, const char* name,
                                             const content::TemplateReferences& refs) {
    const auto found = fields.find(name);
    if (found == fields.end()) return nullptr;
    const auto sprite = refs.Sprite(*found);
    return sprite ? sprite->texture() : nullptr;
}

void ReadTemplateFields(ColoringBook& book, const json& f, const content::TemplateReferences& refs) {
    // A missing key is passed on as a JSON null, so the reference lookup handles absent and null
    // fields alike.
    book.Drawing = refs.Object(f.value("Drawing", json()));
    book.Target = refs.Component<engine::MeshFilter>(f.value("Target", json()));
    book.FlattenMesh = refs.Component<engine::MeshFilter>(f.value("FlattenMesh", json()));
    book.FlattenCamera = refs.Component<engine::Camera>(f.value("FlattenCamera", json()));
    book.ScreenshotCamera = refs.Component<engine::Camera>(f.value("ScreenshotCamera", json()));
    ShaderNames shaders;
    book.FlattenedShader = shaders.Read(f, "FlattenedShader");
    book.MaskShader = shaders.Read(f, "MaskShader");
    book.SolidBrushShader = shaders.Read(f, "SolidBrushShader");
    book.TextureBrushShader = shaders.Read(f, "TextureBrushShader");
    book.ScatterTextureBrush = shaders.Read(f, "ScatterTextureBrush");
    book.FillShader = shaders.Read(f, "FillShader");
    book.CircleTexture = ReadTexture(f, "CircleTexture", refs);
    book.PatternTexture = ReadTexture(f, "PatternTexture", refs);
    book.ScatterTexture = ReadTexture(f, "ScatterTexture", refs);
    book.HairbrushTexture = ReadTexture(f, "HairbrushTexture", refs);
    // Without the key, the value the component was constructed with stays.
    book.MaxUndoLevels = f.value("MaxUndoLevels", book.MaxUndoLevels);
}

}  // namespace

// The script key is the caller's choice, but the template kind is fixed and has to match what
// kindName() returns.
void ColoringBook::Publish(const char* key) {
    LuaMap::RegisterType<ColoringBook>(key);
    content::ComponentKinds::Register<ColoringBook>("ColoringBook", &ReadTemplateFields);
}

}  // namespace Game::Drawing
