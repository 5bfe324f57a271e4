/*
 * Keeps the process-wide registry that subscriptions are written to and emits read from.
 * Subscribing makes the class and name levels as needed, while looking up, emitting and
 * unsubscribing go through Find, which adds nothing. The emit template in the header gets its list
 * from StartDelivery and then walks it itself. Removal empties lists but leaves them in the
 * registry, so an emit that is under way keeps a valid list.
 */
#include "Framework/Events/GameEvent.h"

#include <memory>

#include "Framework/Lua/LuaReleaseList.h"
#include "platform/engine/frame/Log.h"

namespace OrvexGames {

namespace {
const LuaReleaseList::Place releasePlace(LuaReleaseList::Holder::Events, &GameEvent::Clear);
}  // namespace

GameEvent::Registry& GameEvent::MutableObservers() {
    // Never destroyed: callbacks hold script functions and engine handles,
    // whose owners may be gone when the process ends.
    static Registry* registry = new Registry();
    return *registry;
}

void GameEvent::Clear() { MutableObservers().clear(); }

const GameEvent::Registry& GameEvent::Observers() { return MutableObservers(); }

// The pointer stays good while callbacks subscribe to new names, since unordered_map does not move
// its elements when it grows.
GameEventObserverList* GameEvent::Find(const EventClass& eventClass, const std::string& type) {
    Registry& registry = MutableObservers();
    const auto names = registry.find(eventClass);
    if (names == registry.end()) return nullptr;
    const auto list = names->second.find(type);
    return list == names->second.end() ? nullptr : &list->second;
}

void GameEvent::Subscribe(const EventClass& eventClass, const EventObject& observer, const std::string& type,
                          std::unique_ptr<SubscribedCallback> callback) {
    GameEventObserverList& list = MutableObservers()[eventClass][type];
    // A repeated observer keeps its first place: subscribing A, B, then A again gives A with two
    // callbacks, then B, so A's second callback runs before B's.
    GameEventObserver* entry = list.Find(observer);
    if (entry == nullptr) {
        entry = &list.Append(std::make_shared<GameEventObserver>(GameEventObserver{
            .callbacks = {}, .observer = observer, .eType = eventClass, .eventName = type}));
    }
    entry->callbacks.push_back(std::move(callback));
}

GameEventObserverList* GameEvent::StartDelivery(const EventClass& eventClass, const EventObject& sender,
                                                GameEvent& e) {
    if (!e.type) {
        engine::Log::Error("Missing event type..");
        return nullptr;
    }
    GameEventObserverList* list = Find(eventClass, *e.type);
    if (list == nullptr) return nullptr;
    // Reached only when a list exists; otherwise the event keeps the sender it came with. The
    // one-argument Emit passes `e.sender` itself, so this may assign it to itself.
    e.sender = sender;
    // A nested emit of the same class and name clears the outer one's marks too. The outer walk is
    // unharmed, as it goes by its own position and not by the marks.
    list->ClearProcessed();
    return list;
}

void GameEvent::UnsubscribeAll(const EventObject& observer) {
    for (auto& [eventClass, names] : MutableObservers()) {
        for (auto& [name, list] : names) list.RemoveAll(observer);
    }
}

void GameEvent::Unsubscribe(const EventClass& eventClass, const EventObject& observer,
                            const std::string& type) {
    if (GameEventObserverList* list = Find(eventClass, type)) list->RemoveAll(observer);
}

void GameEvent::EnableEvents(const EventObject& observer) { SetEventBypassState(observer, false); }

void GameEvent::DisableEvents(const EventObject& observer) { SetEventBypassState(observer, true); }

// An emit reads the flag once, on reaching the entry. Suspending an observer from its own callback
// therefore lets the entry's remaining callbacks finish, while entries not yet reached are
// skipped.
void GameEvent::SetEventBypassState(const EventObject& observer, bool state) {
    for (auto& [eventClass, names] : MutableObservers()) {
        for (auto& [name, list] : names) {
            for (const GameEventObserverList::Entry& entry : list.Entries()) {
                if (entry->observer == observer) entry->bypassEvents = state;
            }
        }
    }
}

}  // namespace OrvexGames
