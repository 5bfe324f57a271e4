/*
 * Registers three component kinds with the template system, giving two of them a reader that fills
 * the new component from its JSON fields. References in those fields are resolved through the
 * TemplateReferences passed to the reader.
 */
#include "Framework/SceneHelperKinds.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Framework/InputRecorder.h"
#include "Framework/Utils/DevCleaner.h"
#include "Framework/VirtualInput.h"
#include "platform/content/ComponentKinds.h"
#include "platform/content/TemplateReferences.h"

void SceneHelperKinds::Register() {
    using content::ComponentKinds;
    using content::TemplateReferences;
    ComponentKinds::Register<VirtualInput>(
        "VirtualInput", [](VirtualInput& input, const nlohmann::json& fields, const TemplateReferences& refs) {
            // A missing field is passed to the resolver as JSON null.
            input.cursorUP = refs.Sprite(fields.value("cursorUP", nlohmann::json()));
            input.cursorDown = refs.Sprite(fields.value("cursorDown", nlohmann::json()));
            input.canvas = refs.Component<engine::Canvas>(fields.value("canvas", nlohmann::json()));
        });
    ComponentKinds::Register<InputRecorder>("InputRecorder");
    ComponentKinds::Register<OrvexGames::DevCleaner>(
        "DevCleaner", [](OrvexGames::DevCleaner& cleaner, const nlohmann::json& fields, const TemplateReferences& refs) {
            const auto found = fields.find("ChildrenToKeep");
            // Without the field the component keeps the list it has, while an empty array clears
            // it. The type check comes before the clearing, so a wrong type leaves the list
            // untouched.
            if (found == fields.end()) return;
            if (!found->is_array()) throw std::invalid_argument("\"ChildrenToKeep\" is not a list of references");
            cleaner.ChildrenToKeep.clear();
            for (const nlohmann::json& keep : *found) cleaner.ChildrenToKeep.emplace_back(refs.Object(keep));
        });
}
