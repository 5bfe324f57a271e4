/*
 * Registers the UI helper components with the template reader, giving those with fields a function
 * that fills them from JSON, and makes the nested scroll view known to Lua. The nested view's
 * reader wraps the plain scroll view's, which ties Register to a moment after that kind exists.
 */
#include "Framework/UI/UiHelperTypes.h"

#include <nlohmann/json.hpp>

#include "Framework/Lua/LuaMap.h"
#include "Framework/UI/OrvexAdjustColliderSize.h"
#include "Framework/UI/OrvexNodeReference.h"
#include "Framework/UI/ScrollRectNested.h"
#include "platform/content/ComponentKinds.h"
#include "platform/content/TemplateReferences.h"

namespace orvex::Framework::UI {

void UiHelperTypes::Register() {
    using content::ComponentKinds;
    using content::TemplateReferences;
    // "ScrollRect" must be registered by now, as the result of Find is used directly. The lambda
    // below keeps its own copy of the reader.
    const ComponentKinds::Read readScrollRect = ComponentKinds::Find("ScrollRect")->read;
    ComponentKinds::Register<ScrollRectNested>(
        "ScrollRectNested",
        [readScrollRect](ScrollRectNested& scroll, const nlohmann::json& fields, const TemplateReferences& refs) {
            readScrollRect(scroll, fields, refs);
            // When the field is absent the parent stays unset, and the view keeps its drags to
            // itself.
            if (const auto found = fields.find("ParentScrollRect"); found != fields.end()) {
                scroll.ParentScrollRect = refs.Component<engine::ScrollRect>(*found);
            }
        });
    ComponentKinds::Register<OrvexGames::OrvexNodeReference>(
        "OrvexNodeReference",
        [](OrvexGames::OrvexNodeReference& node, const nlohmann::json& fields, const TemplateReferences& refs) {
            if (const auto found = fields.find("reference"); found != fields.end()) {
                engine::GameObject* object = refs.Object(*found);
                // The template refers to an object, while the component holds that object's
                // transform.
                node.reference = object != nullptr ? object->transform() : nullptr;
            }
        });
    ComponentKinds::Register<OrvexGames::OrvexAdjustColliderSize>("OrvexAdjustColliderSize");
    OrvexGames::LuaMap::RegisterType<ScrollRectNested>();
}

}  // namespace orvex::Framework::UI
