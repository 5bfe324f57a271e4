#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Framework/Events/EventObject.h"
#include "Framework/Events/GameEventObserver.h"
#include "Framework/Events/VisitedObserver.h"

namespace OrvexGames {

// The observers of one event class and name, in the order they first
// subscribed, at most one entry per observer. Emits walk it with a Visit,
// which keeps its place while callbacks add and remove entries.
class GameEventObserverList {
public:
    using Entry = std::shared_ptr<GameEventObserver>;

    // Its entries' marks refer to it, so it stays where it was made.
    GameEventObserverList() = default;
    GameEventObserverList(const GameEventObserverList&) = delete;
    GameEventObserverList& operator=(const GameEventObserverList&) = delete;
    ~GameEventObserverList();

    const std::vector<Entry>& Entries() const { return entries_; }

    // The observer's entry, or null.
    GameEventObserver* Find(const EventObject& observer) const;
    GameEventObserver& Append(Entry entry);
    // Removes every entry of the observer, from the last to the first.
    void RemoveAll(const EventObject& observer);
    // Clears every entry's processed mark, all at once.
    void ClearProcessed() { ++emits_; }

    // One emit's walk: every entry once, in list order, those appended
    // meanwhile included and those removed before they are reached left out.
    // The event's observer follows the walk. Nested emits walk on their own.
    class Visit {
    public:
        Visit(GameEventObserverList& list, VisitedObserver& observer);
        ~Visit();
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;

        // The next entry, marked processed; null at the end. An entry removed
        // meanwhile lives on until the list's last visit ends.
        GameEventObserver* Next() {
            if (next_ >= list_.entries_.size()) return nullptr;
            GameEventObserver* entry = list_.entries_[next_++].get();
            entry->processed.Set();
            observer_.Visit(entry->observer);
            return entry;
        }

    private:
        GameEventObserverList& list_;
        VisitedObserver& observer_;
        std::size_t next_ = 0;
    };

private:
    std::vector<Entry> entries_;
    // Emits started, which number them; the marks hold these numbers.
    std::uint64_t emits_ = 0;
    // Where each running emit goes on; a removal before it moves it back.
    std::vector<std::size_t*> visits_;
    // Entries removed while emits walk the list, whose callbacks may be running.
    std::vector<Entry> retired_;
};

}  // namespace OrvexGames
