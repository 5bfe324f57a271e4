#pragma once

#include <string>

#include "platform/engine/scene/Component.h"

namespace engine {
class Text;
}  // namespace engine

namespace OrvexGames {

// Marks a text of a view template for translation by the scripts'
// "__translate": the first wording is kept, and a text that something else has
// rewritten since the last translation stays as it is.
class LocalizeIt final : public engine::Component {
public:
    std::string_view kindName() const noexcept override { return "LocalizeIt"; }

    // Set in templates; nothing reads it.
    std::string OverrideContext;

    // Translates the control's first wording for the application `appId`.
    void Localize(const std::string& appId, engine::Text& control);

private:
    static constexpr const char* NOT_SET = "@#$%---Not---Set---@#$%";

    std::string englishText_ = NOT_SET;
    std::string lastTextSet_ = NOT_SET;
};

}  // namespace OrvexGames
