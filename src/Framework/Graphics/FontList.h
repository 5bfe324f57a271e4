#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/resources/FontAsset.h"
#include "platform/engine/scene/Component.h"

namespace lua {
template <class T>
class Class;
}

namespace orvex::Framework::Graphics {

// Font assets that a template gives an object, looked up by name.
class FontList final : public engine::Component {
public:
    static constexpr const char* kLuaName = "orvex.Framework.Graphics.FontList";

    std::string_view kindName() const noexcept override { return "FontList"; }

    std::vector<std::shared_ptr<engine::FontAsset>> Fonts;

    // The first font named `id` exactly, or nullptr.
    std::shared_ptr<engine::FontAsset> Get(const std::string& id) const;

    // The Lua type under its full name, and the component as a kind of templates.
    static void Publish(const char* key);
};

void DescribeLuaType(lua::Class<FontList>& type);

}  // namespace orvex::Framework::Graphics
