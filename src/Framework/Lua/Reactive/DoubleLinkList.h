#pragma once

#include <stdexcept>

#include "Framework/Lua/Reactive/DoubleLinkNode.h"

namespace Reactive {

// First in, first out, over nodes that carry their links; membership is the
// node's owner link, so testing it costs no search. The list never owns its nodes.
template <class T>
class DoubleLinkList {
public:
    DoubleLinkList() = default;
    DoubleLinkList(const DoubleLinkList&) = delete;
    DoubleLinkList& operator=(const DoubleLinkList&) = delete;

    void Push(T* node) {
        if (node->IsInList()) throw std::invalid_argument("The new element is already in  a list.");
        node->SetList(this);
        node->Next(nullptr);
        node->Prev(tail_);
        if (tail_ != nullptr) {
            tail_->Next(node);
        } else {
            head_ = node;
        }
        tail_ = node;
        ++count_;
    }

    // The head, or null when empty.
    T* Pop() {
        T* node = head_;
        if (node == nullptr) return nullptr;
        head_ = node->Next();
        if (head_ != nullptr) {
            head_->Prev(nullptr);
        } else {
            tail_ = nullptr;
        }
        Unlinked(node);
        return node;
    }

    void Remove(T* node) {
        if (!node->IsInList(this)) throw std::invalid_argument("The element is not in this list.");
        if (node->Prev() != nullptr) {
            node->Prev()->Next(node->Next());
        } else {
            head_ = node->Next();
        }
        if (node->Next() != nullptr) {
            node->Next()->Prev(node->Prev());
        } else {
            tail_ = node->Prev();
        }
        Unlinked(node);
    }

    int Count() const { return count_; }
    T* Head() const { return head_; }
    T* Tail() const { return tail_; }

private:
    void Unlinked(T* node) {
        node->SetList(nullptr);
        node->Next(nullptr);
        node->Prev(nullptr);
        --count_;
    }

    T* head_ = nullptr;
    T* tail_ = nullptr;
    int count_ = 0;
};

}  // namespace Reactive
