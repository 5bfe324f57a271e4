/*
 * Gives scripts the empty bank under the member names they use on a bank, so a chain of calls goes
 * on when no sound plays. The chaining members return the interface type, which the Stack
 * specialization for ISoundBank* pushes as the shared empty bank.
 */
#include "Framework/Audio/EmptySoundBank.h"
#include "Framework/Audio/ISoundBankLua.h"
#include "Framework/EngineLua/EngineLua.h"
#include "Framework/EngineLua/scene/SceneLua.h"
#include "platform/lua/Class.h"

namespace OrvexGames {

// The bank of a sound that does not play; its members do nothing and chain.
void DescribeLuaType(lua::Class<EmptySoundBank>& type) {
    // Positional has two C++ overloads, one for a transform and one for a position; this single
    // script member takes its argument as a Ref and ignores it.
    type.Method("Play", [](EmptySoundBank& bank) -> ISoundBank* { return bank.Play(); })
        .Method("Pause", &EmptySoundBank::Pause)
        .Method("Unpause", &EmptySoundBank::Unpause)
        .Method("Stop", &EmptySoundBank::Stop)
        .Method("Tag", [](EmptySoundBank& bank, const std::string&) -> ISoundBank* { return &bank; })
        .Method("Positional", [](EmptySoundBank& bank, const lua::Ref&) -> ISoundBank* { return &bank; })
        .Property("IsPlaying", [](const EmptySoundBank& bank) { return bank.IsPlaying(); })
        .Method("FadeOutAndStop", &EmptySoundBank::FadeOutAndStop)
        .Method("FadeIn", &EmptySoundBank::FadeIn)
        .Method("FadeTo", &EmptySoundBank::FadeTo)
        .Property("clipName", [](const EmptySoundBank& bank) { return bank.clipName(); })
        .Property("clipTime", [](const EmptySoundBank& bank) { return bank.clipTime(); })
        .Property("clipDuration", [](const EmptySoundBank& bank) { return bank.clipDuration(); });
}

}  // namespace OrvexGames
