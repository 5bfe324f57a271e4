/*
 * Exposes the URL audio component in two ways: as a Lua type for scripts and as a component kind
 * that templates can create. Publish sets up both; the type description supplies the Lua members,
 * while templates fill in a single field from JSON.
 */
#include <utility>

#include "Framework/EngineLua/audio/AudioLua.h"
#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/Audio/UrlAudio.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/content/ComponentKinds.h"
#include "platform/lua/Class.h"

#include <nlohmann/json.hpp>

namespace orvex::Framework::Audio {

void DescribeLuaType(lua::Class<UrlAudio>& type) {
    OrvexGames::InheritLuaType<engine::Component>(type);
    // url and Length have getters only: the address changes through SetAudioUrl, which also
    // handles the old clip and request. Length is read as a property, whereas IsPlaying has to be
    // called.
    type.Property(
            "AudioClip", [](const UrlAudio& audio) { return audio.AudioClip; },
            [](UrlAudio& audio, std::shared_ptr<engine::AudioClip> clip) { audio.AudioClip = std::move(clip); })
        .Property(
            "Ready", [](const UrlAudio& audio) { return audio.Ready; },
            [](UrlAudio& audio, lua::Ref ready) { audio.Ready = std::move(ready); })
        .Property(
            "AutoPlay", [](const UrlAudio& audio) { return audio.AutoPlay; },
            [](UrlAudio& audio, bool autoPlay) { audio.AutoPlay = autoPlay; })
        .Property("url", [](const UrlAudio& audio) { return audio.url(); })
        .Property("Length", [](const UrlAudio& audio) { return audio.Length(); })
        .Method("SetAudioUrl", &UrlAudio::SetAudioUrl)
        .Method("Play", &UrlAudio::Play)
        .Method("Pause", &UrlAudio::Pause)
        .Method("UnPause", &UrlAudio::UnPause)
        .Method("Stop", &UrlAudio::Stop)
        .Method("IsPlaying", &UrlAudio::IsPlaying);
}

// The key names only the Lua global; the template kind is fixed and equals what kindName returns.
void UrlAudio::Publish(const char* key) {
    OrvexGames::LuaMap::RegisterType<UrlAudio>(key);
    content::ComponentKinds::Register<UrlAudio>(
        "UrlAudio", [](UrlAudio& audio, const nlohmann::json& fields, const content::TemplateReferences&) {
            // A template without the field keeps the default, true; a value that is not a boolean
            // makes get throw.
            if (const auto autoPlay = fields.find("AutoPlay"); autoPlay != fields.end()) audio.AutoPlay = autoPlay->get<bool>();
        });
}

}  // namespace orvex::Framework::Audio
