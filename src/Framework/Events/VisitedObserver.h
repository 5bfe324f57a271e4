#pragma once

#include "Framework/Events/EventObject.h"

namespace OrvexGames {

// An event's observer. While an emit visits an entry it refers to that
// entry's own observer, so a visit copies nothing; when the emit ends it keeps
// a copy of the last one, as does any copy of the event.
class VisitedObserver {
public:
    VisitedObserver() = default;
    VisitedObserver(const VisitedObserver& other) : kept_(other.Get()) {}
    VisitedObserver& operator=(const VisitedObserver& other) { return *this = other.Get(); }
    VisitedObserver& operator=(const EventObject& observer) {
        kept_ = observer;
        visiting_ = nullptr;
        return *this;
    }

    const EventObject& Get() const { return visiting_ != nullptr ? *visiting_ : kept_; }
    operator const EventObject&() const { return Get(); }  // NOLINT(google-explicit-constructor)

    // The entry's observer, which outlives the visit.
    void Visit(const EventObject& entryObserver) { visiting_ = &entryObserver; }
    // Copies the visited observer before its entry may go.
    void EndVisit() {
        if (visiting_ != nullptr) *this = *visiting_;
    }

private:
    const EventObject* visiting_ = nullptr;
    EventObject kept_;
};

}  // namespace OrvexGames
