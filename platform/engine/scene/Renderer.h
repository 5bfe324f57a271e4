#pragma once

#include "platform/engine/scene/Component.h"

namespace engine {

// Base of what draws an object in the world; higher sorting orders draw on top.
class Renderer : public Component {
public:
    std::string_view kindName() const noexcept override { return "Renderer"; }
    int sortingOrder() const noexcept { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

protected:
    Renderer() = default;

private:
    int sortingOrder_ = 0;
};

}  // namespace engine
