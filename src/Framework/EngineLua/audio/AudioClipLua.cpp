/*
 * Describes an audio clip to scripts through getters alone: name, frequency, channels and samples
 * can be read, and none of them can be set.
 */
#include "Framework/EngineLua/audio/AudioLua.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/lua/Class.h"

namespace engine {

void DescribeLuaType(lua::Class<AudioClip>& type) {
    type.Property("name", [](const AudioClip& c) { return c.name(); })
        .Property("frequency", [](const AudioClip& c) { return c.frequency(); })
        .Property("channels", [](const AudioClip& c) { return c.channels(); })
        .Property("samples", [](const AudioClip& c) { return c.samples(); });
}

}  // namespace engine
