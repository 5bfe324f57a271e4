#pragma once

#include <string>

#include "Framework/Lua/LuaMap.h"
#include "Framework/LuaExports.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "support/ShellEngine.h"

namespace testing_support {

// The published API with the content's workers, a live engine ticked a
// quarter second a frame, an object "mover" published as `mover` (its
// transform) and `note`, which scripts call to record what happened.
class TweenScriptFixture : public ShellEngine {
protected:
    TweenScriptFixture() {
        LuaExports::Export();
        Publish("mover", transform);
        Run("notes = {} function note(text) notes[#notes + 1] = tostring(text) end");
    }
    std::string Notes() { return Run("return table.concat(notes, ',')"); }
    void Tick(int frames = 1) { Frames(frames, 0.25f); }
    template <class T>
    void Publish(const std::string& name, T* value) {
        OrvexGames::LuaMap::Register(name, value);
    }

    engine::GameObject* object = engine::GameObject::Create("mover");
    engine::Transform* transform = object->transform();
};

}  // namespace testing_support
