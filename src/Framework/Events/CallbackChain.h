#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "Framework/Events/SubscribedCallback.h"

namespace OrvexGames {

// An entry's callbacks in subscription order. It only grows at its end and
// never moves a callback, so one that a running callback adds is reached from
// the running one, which stays where it is.
class CallbackChain {
public:
    CallbackChain() = default;
    CallbackChain(CallbackChain&& other) noexcept
        : first_(std::move(other.first_)),
          last_(std::exchange(other.last_, nullptr)),
          size_(std::exchange(other.size_, 0)) {}
    CallbackChain& operator=(CallbackChain&&) = delete;
    ~CallbackChain();

    std::size_t size() const { return size_; }
    const SubscribedCallback* First() const { return first_.get(); }
    void push_back(std::unique_ptr<SubscribedCallback> callback);

private:
    std::unique_ptr<SubscribedCallback> first_;
    SubscribedCallback* last_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace OrvexGames
