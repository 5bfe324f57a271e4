#pragma once

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/RectTransform.h"

namespace OrvexGames {

// Giving pooled objects back from the object's side.
class AssetPoolExtensionMethods {
public:
    static void Recycle(engine::GameObject* target);
    // Every child the object has when the call begins.
    static void RecycleChildren(engine::GameObject* item);
    static void RecycleChildren(engine::RectTransform* item);
};

}  // namespace OrvexGames
