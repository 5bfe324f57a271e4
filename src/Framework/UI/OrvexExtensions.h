#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UiAction.h"

namespace OrvexGames {

// Small helpers around texts, numbers and the objects of views.
class OrvexExtensions {
public:
    // True for a missing or empty text.
    static bool IsEmpty(std::optional<std::string_view> input) { return !input || input->empty(); }
    static bool NotEmpty(std::optional<std::string_view> input) { return !IsEmpty(input); }

    // Lowers the sorting order of every renderer on `target` and under it,
    // inactive ones included, by layerID × 500, kept within the 32-bit range.
    static void UpdateSpriteSortOrder(engine::GameObject* target, std::int32_t layerID);

    // The number with its thousands grouped by "," and a leading "-" when negative.
    static std::string KFormat(std::int32_t input);
    // KFormat's text when shorter than 5 characters; otherwise without its last
    // two characters, followed by "K", every "," made ".", and every ".0"
    // removed (1000 gives "1K", 1234 "1.2K", 1000000 "100K").
    static std::string KFormatShort(std::int32_t input);

    // The object at `path` (names separated by "/") under the component's object; nullptr when none.
    static engine::GameObject* F(const engine::Component* target, std::string_view path);

    // The target's component of kind T; nullptr when it has none or the target is missing.
    template <class T>
    static T* G(const engine::GameObject* target) {
        return target != nullptr ? target->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* G(const engine::Component* target) {
        return target != nullptr ? target->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* G(const engine::Transform* target) {
        return target != nullptr ? target->GetComponent<T>() : nullptr;
    }

    // Adds `action` as a click listener of the button.
    static void C(engine::Button& target, engine::UiAction action);
};

}  // namespace OrvexGames
