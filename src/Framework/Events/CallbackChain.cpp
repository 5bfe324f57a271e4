#include "Framework/Events/CallbackChain.h"

#include <utility>

namespace OrvexGames {

CallbackChain::~CallbackChain() {
    // One link at a time: a long chain must not unwind as deep recursion.
    while (first_ != nullptr) first_ = std::move(first_->next_);
}

void CallbackChain::push_back(std::unique_ptr<SubscribedCallback> callback) {
    SubscribedCallback* added = callback.get();
    (last_ != nullptr ? last_->next_ : first_) = std::move(callback);
    last_ = added;
    ++size_;
}

}  // namespace OrvexGames
