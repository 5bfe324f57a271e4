#pragma once

#include "Framework/Audio/EmptySoundBank.h"
#include "Framework/Audio/ISoundBank.h"
#include "Framework/Audio/SoundBank.h"
#include "Framework/Lua/EngineObjects.h"
#include "platform/lua/Stack.h"

// A bank reaches scripts as what it is: a live bank by weak handle, so that a
// stopped one is a destroyed object and never freed memory, and the empty bank
// as itself.
template <>
struct lua::Stack<OrvexGames::ISoundBank*> {
    static void Push(lua_State* L, OrvexGames::ISoundBank* bank) {
        if (auto* live = dynamic_cast<OrvexGames::SoundBank*>(bank)) {
            Stack<engine::Handle<OrvexGames::SoundBank>>::Push(L, engine::Handle<OrvexGames::SoundBank>(live));
        } else {
            Stack<OrvexGames::EmptySoundBank*>::Push(L, &OrvexGames::SoundBank::EMPTY_SOUND_BANK);
        }
    }
};
