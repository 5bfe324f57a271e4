#pragma once

#include "platform/engine/scene/Component.h"

// A placeholder that scenes carry; it records nothing.
class InputRecorder final : public engine::Component {
public:
    std::string_view kindName() const noexcept override { return "InputRecorder"; }
};
