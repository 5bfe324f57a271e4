/*
 * Adds a back link to the single-link node, so a list can unlink a node without a walk.
 */
#pragma once

#include "Framework/Lua/Reactive/SingleLinkNode.h"

namespace Reactive {

template <class T>
class DoubleLinkNode : public SingleLinkNode<T> {
public:
    T* Prev() const { return prev_; }
    void Prev(T* prev) { prev_ = prev; }

protected:
    DoubleLinkNode() = default;
    ~DoubleLinkNode() = default;

private:
    T* prev_ = nullptr;
};

}  // namespace Reactive
