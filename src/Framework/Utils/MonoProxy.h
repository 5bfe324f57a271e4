#pragma once

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/HideFlags.h"
#include "platform/engine/scene/Object.h"

namespace OrvexGames {

// The hidden host object "MONO_PROXY", which carries the components of
// process-wide services: it is in no scene, is never saved and survives scene
// loads.
class MonoProxy {
public:
    static constexpr const char* MONO_PROXY_ID = "MONO_PROXY";

    // Puts a new component of kind T on the host object, made when missing,
    // into `proxy`; a component of that kind already there is destroyed.
    template <class T>
    static void Create(engine::Handle<T>& proxy) {
        engine::GameObject* host = engine::GameObject::Find(MONO_PROXY_ID);
        if (host != nullptr) {
            if (T* previous = host->GetComponent<T>()) engine::Object::Destroy(previous);
        } else {
            host = engine::GameObject::Create(MONO_PROXY_ID);
            host->SetHideFlags(engine::HideFlags::HideAndDontSave);
        }
        proxy = host->AddComponent<T>();
    }
};

}  // namespace OrvexGames
