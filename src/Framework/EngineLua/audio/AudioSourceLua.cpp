/*
 * Lets scripts control playback of an audio source and tune its loop, volume and distance, on top
 * of what every component offers.
 */
#include "Framework/EngineLua/audio/AudioLua.h"
#include "Framework/EngineLua/scene/SceneLua.h"
#include "platform/engine/audio/AudioSource.h"

namespace engine {

void DescribeLuaType(lua::Class<AudioSource>& type) {
    // This needs Component's Lua name and DescribeLuaType, which AudioLua.h does not declare;
    // hence the include of SceneLua.h.
    OrvexGames::InheritLuaType<Component>(type);
    // time and isPlaying have getters only. A script moves the playing position by setting
    // timeSamples, and changes the playing state through the four methods.
    type.Property(
            "loop", [](const AudioSource& s) { return s.loop(); }, [](AudioSource& s, bool loop) { s.SetLoop(loop); })
        .Property(
            "volume", [](const AudioSource& s) { return s.volume(); },
            [](AudioSource& s, float volume) { s.SetVolume(volume); })
        .Property(
            "maxDistance", [](const AudioSource& s) { return s.maxDistance(); },
            [](AudioSource& s, float distance) { s.SetMaxDistance(distance); })
        .Property(
            "timeSamples", [](const AudioSource& s) { return s.timeSamples(); },
            [](AudioSource& s, int samples) { s.SetTimeSamples(samples); })
        .Property("time", [](const AudioSource& s) { return s.time(); })
        .Property("isPlaying", [](const AudioSource& s) { return s.isPlaying(); })
        .Method("Play", &AudioSource::Play)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("Stop", &AudioSource::Stop);
}

}  // namespace engine
