#pragma once

#include <memory>
#include <utility>

#include "Framework/Events/Callback.h"

namespace OrvexGames {

class CallbackChain;

// A callback as an entry holds it: a Callback<T> of the entry's event class
// T, linked to the entry's next one. An emit knows its class, so it calls the
// callback as what it is, with no wrapper call in between.
class SubscribedCallback {
public:
    template <class T>
    static std::unique_ptr<SubscribedCallback> Of(Callback<T> callback) {
        return std::make_unique<Typed<T>>(std::move(callback));
    }

    virtual ~SubscribedCallback() = default;
    SubscribedCallback(const SubscribedCallback&) = delete;
    SubscribedCallback& operator=(const SubscribedCallback&) = delete;

    // T must be the class it was subscribed with.
    template <class T>
    void Call(const T& e) const {
        static_cast<const Typed<T>&>(*this).callback(e);
    }
    // The one subscribed after it, null for the last.
    const SubscribedCallback* Next() const { return next_.get(); }

protected:
    SubscribedCallback() = default;

private:
    friend class CallbackChain;
    template <class T>
    struct Typed;

    std::unique_ptr<SubscribedCallback> next_;
};

template <class T>
struct SubscribedCallback::Typed final : SubscribedCallback {
    explicit Typed(Callback<T> c) : callback(std::move(c)) {}
    Callback<T> callback;
};

}  // namespace OrvexGames
