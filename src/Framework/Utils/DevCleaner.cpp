/*
 * Goes through the direct children when enabled and destroys those missing from the keep list.
 * Outside play mode it changes nothing.
 */
#include "Framework/Utils/DevCleaner.h"

#include <algorithm>

#include "platform/engine/device/Application.h"
#include "platform/engine/scene/Transform.h"

namespace OrvexGames {

void DevCleaner::OnEnable() {
    if (!engine::Application::isPlaying()) return;
    const engine::Transform& self = *transform();
    for (int index = 0; index < self.childCount(); ++index) {
        engine::GameObject* child = self.GetChild(index)->gameObject();
        const bool kept = std::any_of(ChildrenToKeep.begin(), ChildrenToKeep.end(),
                                      [child](const engine::Handle<engine::GameObject>& keep) { return keep.Get() == child; });
        // Removal waits for the end of the frame, so the indices stay valid during the loop. With
        // an empty keep list every child goes.
        if (!kept) engine::Object::Destroy(child);
    }
}

}  // namespace OrvexGames
