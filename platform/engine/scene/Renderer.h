#pragma once

#include <memory>
#include <vector>

#include "platform/engine/resources/Material.h"
#include "platform/engine/scene/Component.h"

namespace engine {

// Base of what draws an object in the world; higher sorting orders draw on top.
// Its materials apply to the parts of what it draws in order (submesh i uses
// material i).
class Renderer : public Component {
public:
    std::string_view kindName() const noexcept override { return "Renderer"; }
    int sortingOrder() const noexcept { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const noexcept { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) { materials_ = std::move(materials); }
    // The first material, or nullptr.
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    // Makes `material` the only one.
    void SetSharedMaterial(std::shared_ptr<Material> material) { materials_ = {std::move(material)}; }

    // The enabled renderers on active objects, in the order they were enabled.
    static const std::vector<Renderer*>& enabledRenderers();

protected:
    Renderer() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    std::vector<std::shared_ptr<Material>> materials_;
};

}  // namespace engine
