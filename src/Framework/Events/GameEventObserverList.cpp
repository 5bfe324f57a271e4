/*
 * Keeps the entries in order while emits walk them. Each Visit registers the address of its
 * position in `visits_`, and RemoveAll corrects those positions and parks removed entries in
 * `retired_` until the last visit ends.
 */
#include "Framework/Events/GameEventObserverList.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace OrvexGames {

GameEventObserver* GameEventObserverList::Find(const EventObject& observer) const {
    for (const Entry& entry : entries_) {
        if (entry->observer == observer) return entry.get();
    }
    return nullptr;
}

GameEventObserverList::~GameEventObserverList() {
    // Entries are shared and may outlive the list, so their marks must let go of its counter
    // first.
    for (const Entry& entry : entries_) entry->processed.Leave();
}

GameEventObserver& GameEventObserverList::Append(Entry entry) {
    entry->processed.Join(emits_);
    entries_.push_back(std::move(entry));
    return *entries_.back();
}

void GameEventObserverList::RemoveAll(const EventObject& observer) {
    // Going backwards, an erase shifts only entries already checked.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        if (!(entries_[i]->observer == observer)) continue;
        Entry removed = std::move(entries_[i]);
        removed->processed.Leave();
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        for (std::size_t* next : visits_) {
            // With `next` at 3, removing entry 1 makes it 2, which is still the same upcoming
            // entry. Removing entry 3 leaves it, as the following entry moves into that place.
            if (*next > i) --*next;
        }
        if (!visits_.empty()) retired_.push_back(std::move(removed));
    }
}

GameEventObserverList::Visit::Visit(GameEventObserverList& list, VisitedObserver& observer)
    : list_(list), observer_(observer) {
    list_.visits_.push_back(&next_);
}

GameEventObserverList::Visit::~Visit() {
    observer_.EndVisit();
    auto& visits = list_.visits_;
    visits.erase(std::find(visits.begin(), visits.end(), &next_));
    // An inner emit's end must not free entries whose callbacks an outer emit is still running.
    if (visits.empty()) list_.retired_.clear();
}

}  // namespace OrvexGames
