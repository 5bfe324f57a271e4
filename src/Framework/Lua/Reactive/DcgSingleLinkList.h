#pragma once

#include "Framework/Lua/Reactive/SingleLinkNode.h"

namespace Reactive {

// Last in, first out, without checks: the free pool of dependency records.
template <class T>
class DcgSingleLinkList {
public:
    DcgSingleLinkList() = default;
    DcgSingleLinkList(const DcgSingleLinkList&) = delete;
    DcgSingleLinkList& operator=(const DcgSingleLinkList&) = delete;

    void Push(T* node) {
        node->SetList(this);
        node->Next(head_);
        head_ = node;
        ++count_;
    }

    // The head, or null when empty.
    T* Pop() {
        T* node = head_;
        if (node == nullptr) return nullptr;
        head_ = node->Next();
        node->SetList(nullptr);
        node->Next(nullptr);
        --count_;
        return node;
    }

    int Count() const { return count_; }
    T* Head() const { return head_; }

private:
    T* head_ = nullptr;
    int count_ = 0;
};

}  // namespace Reactive
