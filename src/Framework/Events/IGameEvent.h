#pragma once

#include <memory>

namespace lua {
template <class T>
class Class;
}

namespace OrvexGames {

// The mark of a participant of the event bus (GameEventExtensionMethods holds
// its operations). A participant that is no engine object is known to the bus
// by its identity: one per object, never handed to a later object, even one
// made at the same address.
class IGameEvent {
public:
    static constexpr const char* kLuaName = "OrvexGames.IGameEvent";

    // The participant while it lives, null afterwards.
    using Identity = std::shared_ptr<IGameEvent*>;

    virtual ~IGameEvent() {
        if (identity_) *identity_ = nullptr;
    }

    const Identity& EventIdentity() const {
        if (!identity_) identity_ = std::make_shared<IGameEvent*>(const_cast<IGameEvent*>(this));
        return identity_;
    }

protected:
    IGameEvent() = default;
    // A copy is another participant.
    IGameEvent(const IGameEvent&) {}
    IGameEvent& operator=(const IGameEvent&) { return *this; }

private:
    mutable Identity identity_;
};

void DescribeLuaType(lua::Class<IGameEvent>& type);

}  // namespace OrvexGames
