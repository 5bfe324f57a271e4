/*
 * Registers interface, audio, physics, scene and value types with the Lua registry in one call.
 * RegisterType gets no global name here, so each type is known by its full Lua name alone. The
 * wing headers supply that name and the DescribeLuaType declaration, and the engine headers supply
 * the complete types.
 */
#include "Framework/EngineLua/UnlistedTypesLua.h"

#include "Framework/EngineLua/audio/AudioLua.h"
#include "Framework/EngineLua/physics/PhysicsLua.h"
#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/EngineLua/services/ServicesLua.h"
#include "Framework/EngineLua/ui/UiLua.h"
#include "Framework/EngineLua/values/ValuesLua.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CapsuleCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/scene/MeshFilter.h"
#include "platform/engine/scene/SpriteShapeRenderer.h"
#include "platform/engine/ui/AspectRatioFitter.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/UiText.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/engine/values/Vector4.h"
#include "platform/services/WebCamTexture.h"

namespace engine {

void RegisterUnlistedLuaTypes() {
    using OrvexGames::LuaMap;
    // A type added here needs both a LuaTypeName and a DescribeLuaType visible in this file. For
    // AudioClip, AudioLua.h provides both, with the name "engine.AudioClip".
    LuaMap::RegisterType<UiText>();
    LuaMap::RegisterType<WorldText>();
    LuaMap::RegisterType<Dropdown>();
    LuaMap::RegisterType<Slider>();
    LuaMap::RegisterType<AspectRatioFitter>();
    // Describing AudioSource describes its bases Component and Object first, so it does not depend
    // on an earlier line for them.
    LuaMap::RegisterType<AudioSource>();
    LuaMap::RegisterType<AudioClip>();
    LuaMap::RegisterType<services::WebCamTexture>();
    LuaMap::RegisterType<SpriteShapeRenderer>();
    LuaMap::RegisterType<BoxCollider2D>();
    LuaMap::RegisterType<CircleCollider2D>();
    LuaMap::RegisterType<CapsuleCollider2D>();
    LuaMap::RegisterType<Vector4>();
    LuaMap::RegisterType<MeshFilter>();
}

}  // namespace engine
