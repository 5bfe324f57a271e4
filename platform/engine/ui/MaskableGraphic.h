#pragma once

#include <memory>

#include "platform/engine/resources/Material.h"
#include "platform/engine/resources/Texture.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/VertexHelper.h"
#include "platform/engine/values/Rect.h"

namespace engine {

// A UI graphic that fills its own mesh. Changes only mark the mesh or the
// material for rebuilding; Rebuild, which the canvas calls before it draws,
// fills the mesh again when its vertices were marked or its tint or rectangle
// changed since the last fill.
class MaskableGraphic : public Graphic {
public:
    std::string_view kindName() const noexcept override { return "MaskableGraphic"; }

    const std::shared_ptr<Material>& material() const noexcept { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);
    // The texture drawn; the engine's plain white texture unless a kind says otherwise.
    virtual std::shared_ptr<Texture> mainTexture() const;

    void SetVerticesDirty() noexcept { verticesDirty_ = true; }
    void SetMaterialDirty() noexcept { materialDirty_ = true; }
    bool isVerticesDirty() const noexcept { return verticesDirty_; }
    bool isMaterialDirty() const noexcept { return materialDirty_; }

    void Rebuild();
    const VertexHelper& mesh() const noexcept { return mesh_; }

    // The rectangle of the object's UI rectangle in its own space; empty without one.
    Rect GetPixelAdjustedRect() const;

    void OnEnable() override { SetAllDirty(); }
    void OnDisable() override { SetAllDirty(); }

protected:
    void SetAllDirty() noexcept {
        SetVerticesDirty();
        SetMaterialDirty();
    }
    virtual void OnPopulateMesh(VertexHelper& mesh) { mesh.Clear(); }

private:
    std::shared_ptr<Material> material_;
    VertexHelper mesh_;
    Color builtColor_;
    Rect builtRect_;
    bool verticesDirty_ = true;
    bool materialDirty_ = true;
};

}  // namespace engine
