/*
 * Looks a font up by a linear scan of the list, passing over null entries.
 */
#include "Framework/Graphics/FontList.h"

namespace orvex::Framework::Graphics {

std::shared_ptr<engine::FontAsset> FontList::Get(const std::string& id) const {
    for (const auto& font : Fonts) {
        if (font && font->name() == id) return font;
    }
    return nullptr;
}

}  // namespace orvex::Framework::Graphics
