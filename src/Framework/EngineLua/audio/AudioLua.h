#pragma once

#include "Framework/EngineLua/EngineLua.h"

// The Lua faces of the engine's audio wing.

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

ENGINE_LUA_TYPE_NAME(AudioClip)
ENGINE_LUA_TYPE_NAME(AudioSource)

namespace engine {
void DescribeLuaType(lua::Class<AudioClip>& type);
void DescribeLuaType(lua::Class<AudioSource>& type);

// "AudioSetDSPBuffer"(size): restarts the audio output with this DSP buffer
// size and its other settings as they are; "SetAudioSessionAsAlwaysPlay"
// does nothing (AudioSettingsLua.cpp).
void AudioSetDSPBuffer(int size);
void SetAudioSessionAsAlwaysPlay();
}  // namespace engine
