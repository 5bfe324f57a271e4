/*
 * Translates from the remembered first wording, not from the text on display, so a repeated call
 * does not translate a translation.
 */
#include "Framework/Localization/LocalizeIt.h"

#include "Framework/Lua/LuaMap.h"
#include "platform/engine/ui/Text.h"

namespace OrvexGames {

void LocalizeIt::Localize(const std::string& appId, engine::Text& control) {
    if (englishText_ == NOT_SET) englishText_ = control.text();
    if (lastTextSet_ != NOT_SET && lastTextSet_ != control.text()) return;
    const lua::Ref translated = LuaMap::Call(std::string(ContentContract::kTranslate), appId, englishText_);
    lastTextSet_.clear();
    if (translated.Type() == LUA_TSTRING) {
        translated.Push();
        // Copied before the pop, after which Lua may free the string.
        lastTextSet_ = lua_tostring(translated.State(), -1);
        lua_pop(translated.State(), 1);
    }
    control.SetText(lastTextSet_);
}

}  // namespace OrvexGames
