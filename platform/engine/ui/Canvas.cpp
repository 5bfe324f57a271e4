#include "platform/engine/ui/Canvas.h"

#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/LayoutGroup.h"

namespace engine {

void Canvas::ForceUpdateCanvases() {
    Engine& engine = Engine::Instance();
    for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            // Depth first, so a group's rectangle is placed before it places its own children.
            for (LayoutGroup* group : root->GetComponentsInChildren<LayoutGroup>()) {
                if (group->isActiveAndEnabled()) group->ArrangeChildren();
            }
        }
    }
}

}  // namespace engine
