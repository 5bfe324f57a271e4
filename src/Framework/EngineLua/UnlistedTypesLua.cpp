#include "Framework/EngineLua/UnlistedTypesLua.h"

#include "Framework/EngineLua/audio/AudioLua.h"
#include "Framework/EngineLua/services/ServicesLua.h"
#include "Framework/EngineLua/ui/UiLua.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/AspectRatioFitter.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/UiText.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/services/WebCamTexture.h"

namespace engine {

void RegisterUnlistedLuaTypes() {
    using OrvexGames::LuaMap;
    LuaMap::RegisterType<UiText>();
    LuaMap::RegisterType<WorldText>();
    LuaMap::RegisterType<Dropdown>();
    LuaMap::RegisterType<Slider>();
    LuaMap::RegisterType<AspectRatioFitter>();
    LuaMap::RegisterType<AudioSource>();
    LuaMap::RegisterType<AudioClip>();
    LuaMap::RegisterType<services::WebCamTexture>();
}

}  // namespace engine
