/*
 * Binds the sound bank component to Lua, so that scripts can create, look up, play, place and fade
 * sounds. One description lists the statics, the per-bank methods and the fields on a single Lua
 * type. Where a C++ signature does not suit a script, a small lambda or helper adapts it: an
 * object pointer becomes a handle, a null source is filtered out, and the two overloads of
 * Positional are told apart by the kind of value the script passes.
 */
#include "Framework/Audio/ISoundBankLua.h"
#include "Framework/Audio/SoundBank.h"
#include "Framework/EngineLua/EngineLua.h"
#include "Framework/EngineLua/audio/AudioLua.h"
#include "Framework/EngineLua/scene/SceneLua.h"
#include "Framework/EngineLua/values/ValuesLua.h"
#include "platform/lua/Class.h"

namespace OrvexGames {

namespace {

// Positional(target) or Positional(position).
ISoundBank* PositionalFromLua(SoundBank& bank, const lua::Ref& where) {
    // The type tests work on stack slots, so the value is pushed once and read at index -1, the
    // top, by both tests and both conversions.
    lua_State* L = LuaMap::Lua();
    where.Push(L);
    ISoundBank* result = nullptr;
    // The test comes before the conversion, so a wrong kind falls through to the next test instead
    // of failing inside Check.
    if (lua::Stack<engine::Vector3>::Is(L, -1)) {
        result = bank.Positional(lua::Stack<engine::Vector3>::Check(L, -1));
    } else if (lua::Stack<engine::Transform*>::Is(L, -1)) {
        result = bank.Positional(lua::Stack<engine::Transform*>::Check(L, -1));
    }
    // Popped before the check below, so that the stack is balanced on the normal return and on the
    // throw of the ScriptError alike.
    lua_pop(L, 1);
    // A value that matches neither kind leaves result null; the script then gets an error that
    // shows the value it passed.
    if (result == nullptr) {
        throw lua::ScriptError("Positional needs a transform or a vector, got " + LuaMap::ToDebugString(where));
    }
    return result;
}

}  // namespace

// Scripts reach the banks' statics through "SoundBank", and a playing bank's
// members through the bank itself, a weak handle: a stopped bank is a destroyed object.
void DescribeLuaType(lua::Class<SoundBank>& type) {
    InheritLuaType<engine::Component>(type);
    // PlayingInstances is returned by value, so a script gets a snapshot and cannot change the
    // counts through it. EMPTY_SOUND_BANK is returned by address, so scripts get the one shared
    // instance. Lambdas without a setter, such as the one for audioSource, only read.
    type.Property("IsPlaying", [](const SoundBank& bank) { return bank.IsPlaying(); })
        .Property("IsPaused", [](const SoundBank& bank) { return bank.IsPaused(); })
        .Static("UnloadSoundModels", &SoundBank::UnloadSoundModels)
        .Static("GetBySoundID", &SoundBank::GetBySoundID)
        .Static("GetContainerByMixerGroup",
                [](const std::string& group) {
                    // Wrapped in a handle rather than passed as a raw pointer, since the object
                    // may be destroyed while a script still holds it.
                    return engine::Handle<engine::GameObject>(SoundBank::GetContainerByMixerGroup(group));
                })
        .Static("PlaceInMixerGroup", [](engine::AudioSource* source) {
            // PlaceInMixerGroup takes a reference, so a null source must be stopped here; the call
            // then does nothing.
            if (source != nullptr) SoundBank::PlaceInMixerGroup(*source);
        })
        .Static("Exists", &SoundBank::Exists)
        .Static("Create", &SoundBank::Create)
        .Method("Init", &SoundBank::Init)
        .Method("Play", [](SoundBank& bank) { return bank.Play(); })
        .Method("Pause", &SoundBank::Pause)
        .Method("Unpause", &SoundBank::Unpause)
        .Method("Tag", [](SoundBank& bank, const std::string& tag) { return bank.Tag(tag); })
        .Method("Positional", &PositionalFromLua)
        .Method("CullLoopSounds", &SoundBank::CullLoopSounds)
        .Method("Stop", &SoundBank::Stop)
        .Method("FadeOutAndStop", &SoundBank::FadeOutAndStop)
        .Method("FadeIn", &SoundBank::FadeIn)
        .Method("FadeTo", &SoundBank::FadeTo)
        .Property("clipName", [](const SoundBank& bank) { return bank.clipName(); })
        .Property("clipTime", [](const SoundBank& bank) { return bank.clipTime(); })
        .Property("clipDuration", [](const SoundBank& bank) { return bank.clipDuration(); })
        .StaticProperty("PlayingInstances", [] { return SoundBank::PlayingInstances; })
        .Property("id", &SoundBank::id)
        .Property("soundTag", &SoundBank::soundTag)
        .Property("IsCulled", &SoundBank::IsCulled)
        .Property("audioSource", [](const SoundBank& bank) { return bank.audioSource; })
        .Property("CullOutsideMaxDistance", &SoundBank::CullOutsideMaxDistance)
        .Property("MaxInstances", &SoundBank::MaxInstances)
        .Property("OnFinishedPlaying", &SoundBank::OnFinishedPlaying)
        .Property("OnLoopCycle", &SoundBank::OnLoopCycle)
        .StaticProperty("EMPTY_SOUND_BANK", [] { return &SoundBank::EMPTY_SOUND_BANK; });
    LuaMap::RegisterSimpleAction();
}

}  // namespace OrvexGames
