/*
 * Shifts sorting orders, formats numbers for display, and shortens object lookups and click wiring
 * for views. KFormatShort cuts the text that KFormat makes, so a change to the grouping there also
 * changes the short form.
 */
#include "Framework/UI/OrvexExtensions.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/engine/scene/Renderer.h"

namespace OrvexGames {

namespace {
constexpr std::int64_t kOrdersPerLayer = 500;
}  // namespace

void OrvexExtensions::UpdateSpriteSortOrder(engine::GameObject* target, std::int32_t layerID) {
    if (target == nullptr) return;
    // Worked in 64 bits, since layerID × 500 leaves the 32-bit range at about 4.3 million. Layer 2
    // turns order 1010 into 10.
    const std::int64_t shift = static_cast<std::int64_t>(layerID) * kOrdersPerLayer;
    for (engine::Renderer* renderer : target->GetComponentsInChildren<engine::Renderer>(true)) {
        const std::int64_t order = static_cast<std::int64_t>(renderer->sortingOrder()) - shift;
        renderer->SetSortingOrder(static_cast<int>(std::clamp<std::int64_t>(
            order, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
    }
}

std::string OrvexExtensions::KFormat(std::int32_t input) {
    const std::int64_t value = input;
    // Negated in 64 bits, because the smallest 32-bit value has no positive counterpart in 32.
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string grouped;
    for (std::size_t index = 0; index < digits.size(); ++index) {
        // A comma goes in where the digits left are a multiple of three: 12345 has three left at
        // index 2, giving "12,345".
        if (index > 0 && (digits.size() - index) % 3 == 0) grouped += ',';
        grouped += digits[index];
    }
    return value < 0 ? "-" + grouped : grouped;
}

std::string OrvexExtensions::KFormatShort(std::int32_t input) {
    std::string text = KFormat(input);
    if (text.size() < 5) return text;
    // Digits are cut, not rounded: 1999 is "1,999", then "1,9", and ends as "1.9K".
    text.resize(text.size() - 2);
    text += 'K';
    std::replace(text.begin(), text.end(), ',', '.');
    std::string shortened;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // Skips both characters of the pair, so 1050 goes from "1.0K" to "1K".
        if (text.compare(index, 2, ".0") == 0) {
            ++index;
            continue;
        }
        shortened += text[index];
    }
    return shortened;
}

engine::GameObject* OrvexExtensions::F(const engine::Component* target, std::string_view path) {
    if (target == nullptr) return nullptr;
    engine::Transform* found = target->transform()->Find(path);
    return found != nullptr ? found->gameObject() : nullptr;
}

void OrvexExtensions::C(engine::Button& target, engine::UiAction action) {
    target.onClick().AddListener([action = std::move(action)] { action.Invoke(); });
}

}  // namespace OrvexGames
