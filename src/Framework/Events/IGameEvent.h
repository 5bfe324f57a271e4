#pragma once

#include <cstdint>

namespace lua {
template <class T>
class Class;
}

namespace OrvexGames {

// The mark of a participant of the event bus (GameEventExtensionMethods holds
// its operations). A participant that is no engine object is known to the bus
// by its identity: one per object for the life of the process, never handed
// to a later object, even one made at the same address.
class IGameEvent {
public:
    static constexpr const char* kLuaName = "OrvexGames.IGameEvent";

    using Identity = std::uint64_t;

    virtual ~IGameEvent();

    Identity EventIdentity() const;
    // The participant of that identity while it lives, else null.
    static IGameEvent* Find(Identity identity);

protected:
    IGameEvent() = default;
    // A copy is another participant.
    IGameEvent(const IGameEvent&) {}
    IGameEvent& operator=(const IGameEvent&) { return *this; }

private:
    mutable Identity identity_ = 0;  // 0 until first asked for
};

void DescribeLuaType(lua::Class<IGameEvent>& type);

}  // namespace OrvexGames
