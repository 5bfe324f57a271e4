/*
 * Turns local values into world ones and back by walking the parent chain at each call; only local
 * values are stored. Points go up from this transform to the root, and inverse points come down
 * from the root. The world setters undo the parent's part and store what is left as the local
 * value. Parenting and sibling order are handed to the World, which changes the links.
 */
#include "platform/engine/scene/Transform.h"

#include <climits>

#include "platform/engine/frame/detail/EngineState.h"
#include "platform/engine/scene/GameObject.h"

namespace engine {

namespace {
// An axis scaled to zero has no inverse; 0 stands in for it and keeps infinities out of the
// results.
float SafeInverse(float value) { return value == 0 ? 0 : 1 / value; }

Vector3 InverseScale(Vector3 scale) {
    return {SafeInverse(scale.x), SafeInverse(scale.y), SafeInverse(scale.z)};
}

// Searches depth first and backtracks: if two children are named "a" and only the second holds
// "b", then "a/b" fails in the first and goes on to the second. Leading slashes are dropped at
// each level, so "a//b" and "a/" work as "a/b" and "a".
bool MatchesPath(const Transform& from, std::string_view path, const Transform*& found) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) {
        found = &from;
        return true;
    }
    std::size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (int i = 0; i < from.childCount(); ++i) {
        const Transform* child = from.GetChild(i);
        if (child->gameObject()->name() == name && MatchesPath(*child, rest, found)) return true;
    }
    return false;
}
}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    detail::Live().world.SetParent(*this, parent, worldPositionStays);
}

Transform* Transform::root() const noexcept {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const noexcept {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const noexcept {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const { return detail::Live().world.SiblingIndex(*this); }
void Transform::SetSiblingIndex(int index) { detail::Live().world.SetSiblingIndex(*this, index); }
void Transform::SetAsLastSibling() { SetSiblingIndex(INT_MAX); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* found = nullptr;
    return MatchesPath(*this, path, found) ? const_cast<Transform*>(found) : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    for (const Transform* t = this; t; t = t->parent_) {
        // localPosition() is virtual, so a RectTransform on the way contributes its layout
        // position rather than the stored field.
        point = t->localPosition() + t->localRotation_ * Vector3::Scale(t->localScale_, point);
    }
    return point;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    std::vector<const Transform*> chain;
    for (const Transform* t = this; t; t = t->parent_) chain.push_back(t);
    // The outermost transform was applied last, so it is undone first; within each level the order
    // is position, rotation, scale.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform* t = *it;
        point = Vector3::Scale(InverseScale(t->localScale_),
                               Quaternion::Inverse(t->localRotation_) * (point - t->localPosition()));
    }
    return point;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    Quaternion q = Quaternion::identity();
    // Each ancestor's rotation goes on the left, as it acts after those below it.
    for (const Transform* t = this; t; t = t->parent_) q = t->localRotation_ * q;
    return q;
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

Vector3 Transform::lossyScale() const {
    Vector3 scale = Vector3::one();
    for (const Transform* t = this; t; t = t->parent_) scale = Vector3::Scale(t->localScale_, scale);
    return scale;
}

}  // namespace engine
