#pragma once

#include <memory>
#include <utility>

#include "platform/engine/resources/Mesh.h"
#include "platform/engine/scene/Component.h"

namespace engine {

// Holds the mesh that the object's MeshRenderer draws. Meshes are shared: two
// filters may show one mesh.
class MeshFilter final : public Component {
public:
    std::string_view kindName() const noexcept override { return "MeshFilter"; }
    const std::shared_ptr<Mesh>& sharedMesh() const noexcept { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
