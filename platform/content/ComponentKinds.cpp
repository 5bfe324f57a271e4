/*
 * Maps a component kind's name to the functions that add such a component to an object and fill it
 * from JSON fields. The engine's kinds go in on first use of the table, whether that use is a
 * lookup or a registration, so kinds from elsewhere come after them and may replace them. The
 * small Read helpers turn JSON values into engine types and are shared by the readers of related
 * kinds. A field left out keeps what the component already has, and a value of the wrong shape
 * throws, with the fields read before it already applied.
 */
#include "platform/content/ComponentKinds.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/content/TemplateReferences.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/fx/Animator.h"
#include "platform/engine/fx/ParticleSystem.h"
#include "platform/engine/fx/ParticleSystemRenderer.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/physics/CapsuleCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/PolygonCollider2D.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/LayerMask.h"
#include "platform/engine/scene/MeshFilter.h"
#include "platform/engine/scene/MeshRenderer.h"
#include "platform/engine/scene/SpriteRenderer.h"
#include "platform/engine/ui/AspectRatioFitter.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UiText.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/engine/values/ColorText.h"
#include "platform/engine/video/VideoPlayer.h"

namespace content {

namespace {

using nlohmann::json;
using Refs = TemplateReferences;

// An explicit null counts as present and makes get throw for the bool, int, float and string
// fields read here. Numbers convert without complaint, so 2.7 read as an int becomes 2.
template <class V, class Set>
void IfPresent(const json& fields, const char* name, Set set) {
    if (const auto found = fields.find(name); found != fields.end()) set(found->get<V>());
}

// [r, g, b] or [r, g, b, a] from 0 to 1, or a colour text ("#RRGGBB", "red").
engine::Color ReadColor(const json& value, const char* name = "color") {
    engine::Color color;
    // A text that is no colour falls through to the throw below, since it is not an array either.
    if (value.is_string() && engine::TryParseColorText(value.get<std::string>(), color)) return color;
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Three numbers leave alpha at 1, so [1, 0, 0] is opaque red. Numbers are passed on as
        // given, without clamping.
        return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                value.size() == 4 ? value[3].get<float>() : 1.0f};
    }
    throw std::invalid_argument(std::string("\"") + name + "\" is neither [r, g, b, a] nor a colour text");
}

// [x, y]
engine::Vector2 ReadVector2(const json& value, const char* name) {
    if (!value.is_array() || value.size() != 2) throw std::invalid_argument(std::string("\"") + name + "\" is not [x, y]");
    return {value[0].get<float>(), value[1].get<float>()};
}

engine::PolygonCollider2D::Path ReadPath(const json& value) {
    if (!value.is_array()) throw std::invalid_argument("a polygon path is not a list of [x, y]");
    engine::PolygonCollider2D::Path path;
    for (const json& point : value) path.push_back(ReadVector2(point, "point"));
    return path;
}

void ReadRenderer(engine::Renderer& renderer, const json& fields) {
    IfPresent<int>(fields, "sortingOrder", [&](int order) { renderer.SetSortingOrder(order); });
}

// Covers what the four collider kinds share; each reader calls it before its own shape fields.
void ReadCollider(engine::Collider2D& collider, const json& fields) {
    if (const auto found = fields.find("offset"); found != fields.end()) {
        collider.SetOffset(ReadVector2(*found, "offset"));
    }
    IfPresent<bool>(fields, "isTrigger", [&](bool trigger) { collider.SetIsTrigger(trigger); });
}

engine::CapsuleDirection2D ReadDirection(const std::string& name) {
    if (name == "Vertical") return engine::CapsuleDirection2D::Vertical;
    if (name == "Horizontal") return engine::CapsuleDirection2D::Horizontal;
    throw std::invalid_argument("\"direction\" is neither \"Vertical\" nor \"Horizontal\"");
}

engine::CameraClearFlags ReadClearFlags(const std::string& name) {
    using engine::CameraClearFlags;
    // A flag needs a name in this table before templates can use it; the message at the end lists
    // the same four names and has to change with it.
    static constexpr std::pair<const char*, CameraClearFlags> kNames[] = {{"Skybox", CameraClearFlags::Skybox},
                                                                          {"SolidColor", CameraClearFlags::SolidColor},
                                                                          {"Depth", CameraClearFlags::Depth},
                                                                          {"Nothing", CameraClearFlags::Nothing}};
    for (const auto& [text, flags] : kNames) {
        if (name == text) return flags;
    }
    throw std::invalid_argument(R"("clearFlags" is none of "Skybox", "SolidColor", "Depth" and "Nothing")");
}

// For min <= 0 <= max; JSON keeps numbers from 0 up as unsigned.
bool IsIntegerIn(const json& value, std::int64_t min, std::int64_t max) {
    // Compared as unsigned so that a number above the signed 64-bit range cannot wrap to a
    // negative one and pass. Casting max is sound because it is at least 0, and the min test is
    // not needed for a value that is 0 or more.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(max);
    return value.is_number_integer() && value.get<std::int64_t>() >= min && value.get<std::int64_t>() <= max;
}

// A mask of layer bits, or the list of the layers it holds.
int ReadCullingMask(const json& value) {
    // A plain number is the mask itself, so -1 sets all 32 bits; a number outside 32 bits goes on
    // to the throw.
    if (IsIntegerIn(value, INT32_MIN, INT32_MAX)) return value.get<int>();
    // Checked before shifting, since a shift by a negative count or by 32 and more is undefined
    // for a 32-bit value.
    const auto isLayer = [](const json& layer) { return IsIntegerIn(layer, 0, engine::LayerMask::kLayerCount - 1); };
    if (!value.is_array() || !std::all_of(value.begin(), value.end(), isLayer)) {
        throw std::invalid_argument("\"cullingMask\" is neither a mask nor a list of layers from 0 to 31");
    }
    std::uint32_t mask = 0;
    // Layers 0 and 5 give 1 | 32 = 33, a repeated layer changes nothing and an empty list gives 0.
    // Shifting an unsigned 1 lets layer 31 set the top bit, which the cast then turns into a
    // negative int.
    for (const json& layer : value) mask |= std::uint32_t{1} << layer.get<int>();
    return static_cast<int>(mask);
}

void ReadGraphic(engine::Graphic& graphic, const json& fields) {
    if (const auto found = fields.find("color"); found != fields.end()) graphic.SetColor(ReadColor(*found));
}

void ReadText(engine::Text& text, const json& fields) {
    ReadGraphic(text, fields);
    IfPresent<std::string>(fields, "text", [&](std::string value) { text.SetText(std::move(value)); });
}

void ReadSelectable(engine::Selectable& selectable, const json& fields) {
    IfPresent<bool>(fields, "interactable", [&](bool on) { selectable.SetInteractable(on); });
}

// Persistent listeners: [{"target": {"ref": path}, "call": "SetActive", "value": flag}].
template <class... Args>
void ReadListeners(engine::UiEvent<Args...>& event, const json& fields, const char* name, const Refs& refs) {
    // Adds to the event without clearing it, so reading the same fields twice would make each
    // listener run twice.
    const auto found = fields.find(name);
    if (found == fields.end()) return;
    for (const json& listener : *found) {
        const std::string call = listener.value("call", std::string());
        if (call != "SetActive") throw std::invalid_argument("unknown listener call '" + call + "'");
        // The target is kept as a handle and looked up when the event fires; a handle that gives
        // no object by then is skipped.
        const engine::Handle<engine::GameObject> target = refs.Object(listener.value("target", json()));
        // Left out, the value is true, so a listener with just a target and a call shows its
        // target.
        const bool active = listener.value("value", true);
        // The event's own arguments are ignored: with "value": false, a toggle's listener hides
        // the target both when it is switched on and when it is switched off.
        event.AddPersistentListener([target, active](Args...) {
            if (engine::GameObject* object = target.Get()) object->SetActive(active);
        });
    }
}

// A static inside the function is built on the first call, so kinds can be registered from another
// file's static initialisers whatever their order. The transparent less<> lets a string_view be
// looked up without making a string.
std::map<std::string, ComponentKinds::Kind, std::less<>>& Table() {
    static std::map<std::string, ComponentKinds::Kind, std::less<>> kinds;
    return kinds;
}

// The engine's kinds, registered the first time the table is asked.
void RegisterEngineKinds() {
    using namespace engine;
    ComponentKinds::Register<Canvas>("Canvas", [](Canvas& canvas, const json& f, const Refs&) {
        IfPresent<int>(f, "sortingOrder", [&](int order) { canvas.SetSortingOrder(order); });
    });
    ComponentKinds::Register<Button>("Button", [](Button& button, const json& f, const Refs& refs) {
        ReadSelectable(button, f);
        ReadListeners(button.onClick(), f, "onClick", refs);
    });
    ComponentKinds::Register<Toggle>("Toggle", [](Toggle& toggle, const json& f, const Refs& refs) {
        ReadSelectable(toggle, f);
        // Set without notifying and before the listeners below are added, so a toggle that starts
        // on does not run its own listeners.
        IfPresent<bool>(f, "isOn", [&](bool on) { toggle.SetIsOnWithoutNotify(on); });
        ReadListeners(toggle.onValueChanged(), f, "onValueChanged", refs);
    });
    ComponentKinds::Register<InputField>("InputField", [](InputField& field, const json& f, const Refs& refs) {
        ReadSelectable(field, f);
        IfPresent<std::string>(f, "text", [&](std::string text) { field.SetTextWithoutNotify(std::move(text)); });
        if (const auto found = f.find("placeholder"); found != f.end()) {
            field.SetPlaceholder(refs.Component<Graphic>(*found));
        }
        ReadListeners(field.onEndEdit(), f, "onEndEdit", refs);
    });
    ComponentKinds::Register<Dropdown>("Dropdown", [](Dropdown& dropdown, const json& f, const Refs& refs) {
        ReadSelectable(dropdown, f);
        if (const auto found = f.find("options"); found != f.end()) {
            std::vector<Dropdown::OptionData> options;
            for (const json& option : *found) {
                // Both parts may be left out: the text is then empty and the image reference null.
                options.push_back({option.value("text", std::string()), refs.Sprite(option.value("image", json()))});
            }
            dropdown.SetOptions(std::move(options));
        }
        // The value picks one of the options, so it is set once the template's list is in place.
        IfPresent<int>(f, "value", [&](int value) { dropdown.SetValueWithoutNotify(value); });
        ReadListeners(dropdown.onValueChanged(), f, "onValueChanged", refs);
    });
    ComponentKinds::Register<Slider>("Slider", [](Slider& slider, const json& f, const Refs& refs) {
        ReadSelectable(slider, f);
        // Minimum and maximum go in before the value, so that the value meets the template's range
        // and not the default one.
        IfPresent<float>(f, "min", [&](float min) { slider.SetMinValue(min); });
        IfPresent<float>(f, "max", [&](float max) { slider.SetMaxValue(max); });
        IfPresent<float>(f, "value", [&](float value) { slider.SetValueWithoutNotify(value); });
        ReadListeners(slider.onValueChanged(), f, "onValueChanged", refs);
    });
    ComponentKinds::Register<ScrollRect>("ScrollRect", [](ScrollRect& scroll, const json& f, const Refs& refs) {
        IfPresent<bool>(f, "horizontal", [&](bool on) { scroll.SetHorizontal(on); });
        IfPresent<bool>(f, "vertical", [&](bool on) { scroll.SetVertical(on); });
        if (const auto found = f.find("content"); found != f.end()) {
            scroll.SetContent(refs.Component<RectTransform>(*found));
        }
    });
    ComponentKinds::Register<Image>("Image", [](Image& image, const json& f, const Refs& refs) {
        ReadGraphic(image, f);
        if (const auto found = f.find("sprite"); found != f.end()) image.SetSprite(refs.Sprite(*found));
    });
    ComponentKinds::Register<RawImage>("RawImage", [](RawImage& image, const json& f, const Refs& refs) {
        ReadGraphic(image, f);
        if (const auto found = f.find("texture"); found != f.end()) {
            // A texture is named through a sprite, whose texture is taken; a reference that gives
            // no sprite leaves the image as it was.
            if (const auto sprite = refs.Sprite(*found)) image.SetTexture(sprite->texture());
        }
    });
    ComponentKinds::Register<UiText>("UiText", [](UiText& text, const json& f, const Refs&) { ReadText(text, f); });
    ComponentKinds::Register<WorldText>("WorldText",
                                        [](WorldText& text, const json& f, const Refs&) { ReadText(text, f); });
    ComponentKinds::Register<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& renderer, const json& f,
                                                                  const Refs& refs) {
        ReadRenderer(renderer, f);
        if (const auto found = f.find("color"); found != f.end()) renderer.SetColor(ReadColor(*found));
        if (const auto found = f.find("sprite"); found != f.end()) renderer.SetSprite(refs.Sprite(*found));
    });
    ComponentKinds::Register<Camera>("Camera", [](Camera& camera, const json& f, const Refs&) {
        IfPresent<bool>(f, "orthographic", [&](bool orthographic) { camera.SetOrthographic(orthographic); });
        IfPresent<float>(f, "orthographicSize", [&](float size) { camera.SetOrthographicSize(size); });
        IfPresent<float>(f, "depth", [&](float depth) { camera.SetDepth(depth); });
        IfPresent<std::string>(f, "clearFlags", [&](const std::string& name) { camera.SetClearFlags(ReadClearFlags(name)); });
        if (const auto found = f.find("backgroundColor"); found != f.end()) {
            camera.SetBackgroundColor(ReadColor(*found, "backgroundColor"));
        }
        if (const auto found = f.find("cullingMask"); found != f.end()) camera.SetCullingMask(ReadCullingMask(*found));
    });
    // With no reader given, the fields of this kind are ignored, unknown or wrong ones included.
    ComponentKinds::Register<MeshFilter>("MeshFilter");
    ComponentKinds::Register<MeshRenderer>("MeshRenderer",
                                           [](MeshRenderer& renderer, const json& f, const Refs&) { ReadRenderer(renderer, f); });
    ComponentKinds::Register<BoxCollider2D>("BoxCollider2D", [](BoxCollider2D& box, const json& f, const Refs&) {
        ReadCollider(box, f);
        if (const auto found = f.find("size"); found != f.end()) box.SetSize(ReadVector2(*found, "size"));
    });
    ComponentKinds::Register<CircleCollider2D>("CircleCollider2D", [](CircleCollider2D& circle, const json& f,
                                                                      const Refs&) {
        ReadCollider(circle, f);
        IfPresent<float>(f, "radius", [&](float radius) { circle.SetRadius(radius); });
    });
    ComponentKinds::Register<CapsuleCollider2D>("CapsuleCollider2D", [](CapsuleCollider2D& capsule, const json& f,
                                                                        const Refs&) {
        ReadCollider(capsule, f);
        if (const auto found = f.find("size"); found != f.end()) capsule.SetSize(ReadVector2(*found, "size"));
        IfPresent<std::string>(f, "direction", [&](const std::string& name) { capsule.SetDirection(ReadDirection(name)); });
    });
    ComponentKinds::Register<PolygonCollider2D>("PolygonCollider2D", [](PolygonCollider2D& polygon, const json& f,
                                                                        const Refs&) {
        ReadCollider(polygon, f);
        if (const auto found = f.find("points"); found != f.end()) polygon.SetPoints(ReadPath(*found));
        if (const auto found = f.find("paths"); found != f.end()) {
            if (!found->is_array()) throw std::invalid_argument("\"paths\" is not a list of paths");
            // Cleared first so that the list replaces the paths already there, those from "points"
            // included. An empty list leaves the collider with none.
            polygon.SetPathCount(0);
            // Writing at pathCount() appends: two paths go to index 0 and then 1, which relies on
            // SetPath raising the count.
            for (const json& path : *found) polygon.SetPath(polygon.pathCount(), ReadPath(path));
        }
    });
    // One reader for both kinds, taking their common base class; a std::function for either type
    // accepts it since both convert to the base.
    auto readSpacing = [](HorizontalOrVerticalLayoutGroup& group, const json& f, const Refs&) {
        IfPresent<float>(f, "spacing", [&](float spacing) { group.SetSpacing(spacing); });
    };
    ComponentKinds::Register<VerticalLayoutGroup>("VerticalLayoutGroup", readSpacing);
    ComponentKinds::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", readSpacing);
    ComponentKinds::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentKinds::Register<AspectRatioFitter>("AspectRatioFitter", [](AspectRatioFitter& fitter, const json& f,
                                                                          const Refs&) {
        IfPresent<float>(f, "aspectRatio", [&](float ratio) { fitter.SetAspectRatio(ratio); });
    });
    ComponentKinds::Register<Animator>("Animator");
    ComponentKinds::Register<EventSystem>("EventSystem");
    // A particle system comes with its renderer, which takes the sorting order.
    ComponentKinds::Register(
        "ParticleSystem",
        ComponentKinds::Kind{[](GameObject& object) -> Component* {
                 // The reader below counts on this renderer being on the object. Adding two
                 // components is also why this kind uses the untyped Register, which leaves its
                 // type test unset.
                 object.AddComponent<ParticleSystemRenderer>();
                 // The system and not the renderer is returned, since the reader casts what it
                 // gets to ParticleSystem.
                 return object.AddComponent<ParticleSystem>();
             },
             [](Component& component, const json& f, const Refs&) {
                 auto& system = static_cast<ParticleSystem&>(component);
                 IfPresent<float>(f, "duration", [&](float seconds) { system.SetDuration(seconds); });
                 IfPresent<float>(f, "startLifetime", [&](float seconds) { system.SetStartLifetime(seconds); });
                 // Here the field is "looping"; the audio and video kinds call theirs "loop".
                 IfPresent<bool>(f, "looping", [&](bool loop) { system.SetLoop(loop); });
                 IfPresent<bool>(f, "playOnAwake", [&](bool play) { system.SetPlayOnAwake(play); });
                 IfPresent<float>(f, "rateOverTime", [&](float rate) { system.SetRateOverTime(rate); });
                 ReadRenderer(*system.GetComponent<ParticleSystemRenderer>(), f);
             }});
    ComponentKinds::Register<AudioSource>("AudioSource", [](AudioSource& source, const json& f, const Refs& refs) {
        IfPresent<bool>(f, "loop", [&](bool loop) { source.SetLoop(loop); });
        IfPresent<float>(f, "volume", [&](float volume) { source.SetVolume(volume); });
        IfPresent<float>(f, "maxDistance", [&](float distance) { source.SetMaxDistance(distance); });
        if (const auto clip = f.find("clip"); clip != f.end()) source.SetClip(refs.AudioClip(*clip));
        // The group by its name alone: the mixer it belongs to is routed to later.
        IfPresent<std::string>(f, "outputAudioMixerGroup", [&](std::string name) {
            source.SetOutputAudioMixerGroup(
                std::make_shared<engine::AudioMixerGroup>(std::move(name), std::weak_ptr<engine::AudioMixer>()));
        });
    });
    ComponentKinds::Register<VideoPlayer>("VideoPlayer", [](VideoPlayer& player, const json& f, const Refs&) {
        IfPresent<std::string>(f, "url", [&](std::string url) { player.SetUrl(std::move(url)); });
        IfPresent<bool>(f, "loop", [&](bool loop) { player.SetLooping(loop); });
    });
}

// The table, with the engine's kinds in it before anything else is added or found.
std::map<std::string, ComponentKinds::Kind, std::less<>>& Kinds() {
    // Registering an engine kind calls back into this function, so the flag is set first;
    // otherwise the first lookup would recurse without end.
    static bool engineKindsRegistered = false;
    if (!engineKindsRegistered) {
        engineKindsRegistered = true;
        RegisterEngineKinds();
        // Done once the engine's kinds are in and before another layer's can be, so the mark
        // covers exactly the engine's. Register on the same name later puts in a new Kind whose
        // mark is false by default.
        for (auto& entry : Table()) entry.second.ofEngine = true;
    }
    return Table();
}

}  // namespace

// Going through Kinds() puts the engine's kinds in first, so a replacement for one of them is not
// overwritten by it later. insert_or_assign writes over the old kind in place, so a pointer got
// from Find then shows the new one.
void ComponentKinds::Register(std::string name, Kind kind) { Kinds().insert_or_assign(std::move(name), std::move(kind)); }

// Map nodes do not move, so the pointer stays good while other names are registered.
const ComponentKinds::Kind* ComponentKinds::Find(std::string_view name) {
    const auto& kinds = Kinds();
    const auto found = kinds.find(name);
    return found != kinds.end() ? &found->second : nullptr;
}

// A replaced engine kind gives null here although Find returns its replacement: after another
// layer registers "Image", FindEngineKind("Image") finds nothing.
const ComponentKinds::Kind* ComponentKinds::FindEngineKind(std::string_view name) {
    const Kind* kind = Find(name);
    return kind != nullptr && kind->ofEngine ? kind : nullptr;
}

}  // namespace content
