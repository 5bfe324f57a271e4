#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/scene/GameObject.h"

namespace content {

class TemplateReferences;

// The component kinds that templates name, by their name in the template's
// "kind" field: how to add one to an object and how to read its fields. The
// engine's kinds are there from the start; other layers add their own.
class ComponentKinds {
public:
    using Add = std::function<engine::Component*(engine::GameObject&)>;
    // Reads the fields into the component; references resolve once the whole
    // instance exists. Throws for a field of the wrong type.
    using Read = std::function<void(engine::Component&, const nlohmann::json& fields, const TemplateReferences&)>;
    struct Kind {
        Add add;
        Read read;
        // Whether a component is of this kind; unset for kinds registered without their type.
        std::function<bool(const engine::Component&)> is = {};
        // One of the engine's own kinds, not replaced since.
        bool ofEngine = false;
    };

    // A later registration of a name replaces the earlier one.
    static void Register(std::string name, Kind kind);
    // nullptr for a name no kind has.
    static const Kind* Find(std::string_view name);
    // As Find, among the engine's own kinds only.
    static const Kind* FindEngineKind(std::string_view name);

    // A kind of component type T, with an optional reader of its fields.
    template <class T>
    static void Register(std::string name, std::function<void(T&, const nlohmann::json&, const TemplateReferences&)> read = {}) {
        Register(std::move(name),
                 Kind{[](engine::GameObject& object) -> engine::Component* { return object.AddComponent<T>(); },
                      [read = std::move(read)](engine::Component& component, const nlohmann::json& fields,
                                               const TemplateReferences& references) {
                          if (read) read(static_cast<T&>(component), fields, references);
                      },
                      [](const engine::Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }});
    }
};

}  // namespace content
