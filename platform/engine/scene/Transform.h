#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/values/Quaternion.h"
#include "platform/engine/values/Vector3.h"

namespace engine {

// Position, rotation and scale of a scene object, and its place in the
// hierarchy: a parent and ordered children. Every object has exactly one,
// made with it. World values compose local ones from the root down:
// world point = parent's world transform of (localPosition + localRotation * (localScale ⊙ p)).
class Transform : public Component {
public:
    std::string_view kindName() const noexcept override { return "Transform"; }
    Transform* parent() const noexcept { return parent_; }
    // Moves this object under `parent` (nullptr: to the root of its scene), as
    // its last child. With worldPositionStays the world position, rotation and
    // (as far as a per-axis scale allows) scale are kept; otherwise the local
    // values are. Refused, with an error logged, for a parent inside this
    // object's own subtree or for objects being destroyed.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // The topmost ancestor (itself for a root).
    Transform* root() const noexcept;
    // True for itself and for any descendant of `ancestor`.
    bool IsChildOf(const Transform* ancestor) const noexcept;

    int childCount() const noexcept { return static_cast<int>(children_.size()); }
    // nullptr when out of range.
    Transform* GetChild(int index) const noexcept;
    // Place among its siblings (for a root: among the roots of its scene).
    int GetSiblingIndex() const;
    // Clamped to the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by a path of names separated by "/", children matched in
    // sibling order, inactive ones included; the empty path is this transform.
    Transform* Find(std::string_view path) const;

    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    Quaternion localRotation() const noexcept { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) { localRotation_ = rotation.normalized(); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }
    Vector3 localScale() const noexcept { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The product of the local scales up to the root (exact without rotations
    // between non-uniform scales).
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    // Local point to world point, and back.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Directions: rotation only.
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const {
        return Quaternion::Inverse(rotation()) * direction;
    }

protected:
    Transform() = default;

private:
    friend class detail::World;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace engine
