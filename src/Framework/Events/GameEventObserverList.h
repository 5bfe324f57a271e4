#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Framework/Events/EventObject.h"
#include "Framework/Events/GameEventObserver.h"

namespace OrvexGames {

// The observers of one event class and name, in the order they first
// subscribed, at most one entry per observer. Emits walk it with a Visit,
// which keeps its place while callbacks add and remove entries.
class GameEventObserverList {
public:
    using Entry = std::shared_ptr<GameEventObserver>;

    const std::vector<Entry>& Entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

    // The observer's entry, or null.
    GameEventObserver* Find(const EventObject& observer) const;
    GameEventObserver& Append(Entry entry);
    // Removes every entry of the observer, from the last to the first.
    void RemoveAll(const EventObject& observer);
    void ClearProcessed();

    // One emit's walk: every entry once, in list order, those appended
    // meanwhile included and those removed before they are reached left out.
    // Nested emits walk on their own.
    class Visit {
    public:
        explicit Visit(GameEventObserverList& list);
        ~Visit();
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;

        // The next entry, marked processed and kept alive while held; null at the end.
        Entry Next();

    private:
        GameEventObserverList& list_;
        std::size_t next_ = 0;
    };

private:
    std::vector<Entry> entries_;
    // Where each running emit goes on; a removal before it moves it back.
    std::vector<std::size_t*> visits_;
};

}  // namespace OrvexGames
