#pragma once

#include <string>
#include <utility>

#include "platform/engine/ui/Graphic.h"

namespace engine {

// What the UI text and the world text share: the text shown and its tint.
class Text : public Graphic {
public:
    std::string_view kindName() const noexcept override { return "Text"; }
    const std::string& text() const noexcept { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

protected:
    Text() = default;

private:
    std::string text_;
};

}  // namespace engine
