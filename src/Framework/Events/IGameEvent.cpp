#include "Framework/Events/IGameEvent.h"

#include <unordered_map>

namespace OrvexGames {

namespace {

// The participants that have been given an identity and still live. Never
// destroyed, as static participants may end after it.
std::unordered_map<IGameEvent::Identity, IGameEvent*>& Living() {
    static auto* living = new std::unordered_map<IGameEvent::Identity, IGameEvent*>();
    return *living;
}

}  // namespace

IGameEvent::~IGameEvent() {
    if (identity_ != 0) Living().erase(identity_);
}

IGameEvent::Identity IGameEvent::EventIdentity() const {
    if (identity_ == 0) {
        static Identity last = 0;
        identity_ = ++last;
        Living().emplace(identity_, const_cast<IGameEvent*>(this));
    }
    return identity_;
}

IGameEvent* IGameEvent::Find(Identity identity) {
    const auto found = Living().find(identity);
    return found == Living().end() ? nullptr : found->second;
}

}  // namespace OrvexGames
