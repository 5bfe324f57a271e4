#pragma once

namespace Reactive {

// A node that carries its own link, so putting it into a list allocates
// nothing. T is the node type itself.
template <class T>
class SingleLinkNode {
public:
    T* Next() const { return next_; }
    void Next(T* next) { next_ = next; }

    void SetList(const void* list) { ownerList_ = list; }
    // Held by any list.
    bool IsInList() const { return ownerList_ != nullptr; }
    // Held by that very list.
    bool IsInList(const void* list) const { return ownerList_ == list; }

protected:
    SingleLinkNode() = default;
    ~SingleLinkNode() = default;

private:
    const void* ownerList_ = nullptr;
    T* next_ = nullptr;
};

}  // namespace Reactive
