/*
 * Drives GameEvent's static subscribe and emit calls with four participants and checks who is
 * called, in what order, and what an emit leaves behind in the event and the observer lists.
 * Callbacks made by Note append to the fixture's journal, which a test then compares with the
 * expected sequence. The lists are reached through the static GameEvent::Observers() and outlive a
 * fixture, so subscriptions have to be ended explicitly. StartOver does that for a to d, both at
 * the end of a test and between the cases of a looping one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Framework/Events/GameEvent.h"
#include "Framework/Events/GameEventExtensionMethods.h"
#include "Framework/Events/IGameEvent.h"
#include "support/LogCapture.h"

namespace OrvexGames {
namespace {

using ::testing::ElementsAre;

// The note tells apart several emits of one name in the journal. It plays no part in who receives
// the event.
struct Ping : GameEvent {
    std::string note;
};
// Derives from Ping without adding anything, so a test can tell the class named in the call from
// the class of the object.
struct LoudPing : Ping {};
struct Pong : GameEvent {};

class Participant : public IGameEvent {};

// Four participants and a journal of what reached their callbacks. Their
// subscriptions end with the test.
class GameEventBus : public ::testing::Test {
public:
    // The callbacks capture the fixture, so they must leave the static lists before the journal
    // dies. The participants are members and are still alive while this body runs.
    ~GameEventBus() override { StartOver(); }

    void StartOver() {
        // Ends the subscriptions under all event classes and names. Another participant, such as
        // one made inside a test, has to be unsubscribed by that test.
        for (Participant* p : {&a, &b, &c, &d}) GameEvent::UnsubscribeAll(p);
        journal.clear();
    }

    // A callback that writes the label, and the event's note when it has one.
    Callback<Ping> Note(std::string label) {
        // The callback owns its label, so it can be stored, copied and registered more than once.
        // Label "a" with note "outer" gives "a:outer", and without a note just "a".
        return [this, label = std::move(label)](const Ping& e) {
            journal.push_back(e.note.empty() ? label : label + ":" + e.note);
        };
    }
    // The event is a local, so the sender and observer written by the emit are lost. Tests that
    // look at those build their own Ping.
    void EmitPing(const std::string& name, std::string note = {}) {
        Ping e;
        e.type = name;
        e.note = std::move(note);
        GameEvent::Emit<Ping>(e);
    }

    Participant a, b, c, d;
    std::vector<std::string> journal;
};

TEST_F(GameEventBus, AnEmitCallsEachObserversCallbacksInOrderObserverAfterObserver) {
    GameEvent::On<Ping>(a, "tick", Note("a1"));
    GameEvent::On<Ping>(b, "tick", Note("b"));
    // Kept in a variable so that the same callback can be registered twice. It is not merged and
    // runs twice.
    const Callback<Ping> twice = Note("a2");
    GameEvent::On<Ping>(a, "tick", twice);
    GameEvent::On<Ping>(a, "tick", twice);
    GameEvent::On<Ping>(c, "tock", Note("c"));

    Ping e;
    e.type = "tick";
    GameEvent::Emit<Ping>(&d, e);

    // b subscribed before a2 did, yet runs last: a's later callbacks join the entry a already has,
    // and an entry is finished before the next one is visited.
    EXPECT_THAT(journal, ElementsAre("a1", "a2", "a2", "b"));
    EXPECT_EQ(e.sender, EventObject(d));
    // The emit writes the observer into the caller's event at each visit, so the last one visited
    // remains.
    EXPECT_EQ(e.observer, EventObject(b));
    // c listens to "tock", which has a list of its own, so this list holds two entries for four
    // registrations.
    const auto& entries = GameEvent::Observers().at(EventClass::Of<Ping>()).at("tick").Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->observer, EventObject(a));
    EXPECT_EQ(entries[0]->callbacks.size(), 3u);
    EXPECT_EQ(entries[0]->eventName, "tick");
    // The marks stay set after the emit has ended.
    EXPECT_TRUE(entries[0]->processed && entries[1]->processed);
}

TEST_F(GameEventBus, EventsReachOnlySubscribersOfTheClassTheEmitterNames) {
    GameEvent::On<Ping>(a, "hit", Note("a ping"));
    // Same observer and same name as the line above, but another event class, so the two
    // subscriptions do not mix.
    GameEvent::On<Pong>(a, "hit", [this](const Pong&) { journal.push_back("a pong"); });
    GameEvent::On<LoudPing>(b, "hit", [this](const LoudPing&) { journal.push_back("b loud"); });

    Pong pong;
    pong.type = "hit";
    GameEvent::Emit<Pong>(pong);
    LoudPing loud;
    loud.type = "hit";
    GameEvent::Emit<LoudPing>(loud);
    // The template argument picks the list, not the object's real class. The same LoudPing now
    // reaches a, while the emit before it reached b and not a.
    GameEvent::Emit<Ping>(loud);

    EXPECT_THAT(journal, ElementsAre("a pong", "b loud", "a ping"));
}

TEST_F(GameEventBus, AnEmitFollowsTheListAsCallbacksChangeIt) {
    struct Case {
        const char* what;
        std::function<void(GameEventBus&)> subscribe;
        std::vector<std::string> expected;
    };
    // Visiting order is subscription order at the start of the emit. Each case then changes the
    // list from inside a callback and names what the journal must hold afterwards.
    const Case cases[] = {
        {"a unsubscribes the next observer",
         [](GameEventBus& t) {
             GameEvent::On<Ping>(t.a, "x", [&t](const Ping&) { GameEvent::Unsubscribe<Ping>(t.b, "x"); });
             GameEvent::On<Ping>(t.b, "x", t.Note("b"));
             GameEvent::On<Ping>(t.c, "x", t.Note("c"));
         },
         {"c"}},
        {"b unsubscribes an observer visited before it",
         [](GameEventBus& t) {
             GameEvent::On<Ping>(t.a, "x", t.Note("a"));
             // Removing a moves b and c one place forward while b is being visited. An emit that
             // just counted positions would then skip c.
             GameEvent::On<Ping>(t.b, "x", [&t](const Ping&) { GameEvent::Unsubscribe<Ping>(t.a, "x"); });
             GameEvent::On<Ping>(t.c, "x", t.Note("c"));
         },
         {"a", "c"}},
        {"a subscribes a new observer, visited last",
         [](GameEventBus& t) {
             GameEvent::On<Ping>(t.a, "x", [&t](const Ping&) { GameEvent::On<Ping>(t.d, "x", t.Note("d")); });
             GameEvent::On<Ping>(t.b, "x", t.Note("b"));
         },
         {"b", "d"}},
        {"a leaves and subscribes again, so it is visited again",
         [](GameEventBus& t) {
             // The new entry goes to the end and has not been visited, so it runs after b. It
             // holds nothing but the note, so the round ends there.
             GameEvent::On<Ping>(t.a, "x", [&t](const Ping&) {
                 GameEvent::Unsubscribe<Ping>(t.a, "x");
                 GameEvent::On<Ping>(t.a, "x", t.Note("a again"));
             });
             GameEvent::On<Ping>(t.b, "x", t.Note("b"));
         },
         {"b", "a again"}},
        {"a adds a callback to its own entry, run in the same round",
         [](GameEventBus& t) {
             // The callback list grows while it is being run, and the added callback still comes
             // before b.
             GameEvent::On<Ping>(t.a, "x",
                                 [&t](const Ping&) { GameEvent::On<Ping>(t.a, "x", t.Note("a added")); });
             GameEvent::On<Ping>(t.b, "x", t.Note("b"));
         },
         {"a added", "b"}},
        {"a removes its own entry, whose later callbacks still run",
         [](GameEventBus& t) {
             // The event already names a as its observer when the callback runs, so the callback
             // can unsubscribe without capturing anything.
             GameEvent::On<Ping>(t.a, "x", [](const Ping& e) { GameEvent::UnsubscribeAll(e.observer); });
             GameEvent::On<Ping>(t.a, "x", t.Note("a after"));
             GameEvent::On<Ping>(t.b, "x", t.Note("b"));
         },
         {"a after", "b"}},
    };
    for (const Case& testCase : cases) {
        StartOver();
        testCase.subscribe(*this);
        EmitPing("x");
        EXPECT_EQ(journal, testCase.expected) << testCase.what;
    }
}

TEST_F(GameEventBus, OnceEndsTheObserversWholeEntryAfterItsLastRound) {
    GameEvent::On<Ping>(a, "x", Note("before"));
    // Once marks the whole entry for "x", so "before" and "after" go with it although they came
    // through On. The entry for "y" is separate and stays.
    GameEvent::Once<Ping>(a, "x", Note("once"));
    GameEvent::On<Ping>(a, "x", Note("after"));
    GameEvent::On<Ping>(a, "y", Note("other name"));
    GameEvent::On<Ping>(b, "x", Note("b"));

    EmitPing("x", "1");
    EmitPing("x", "2");
    EmitPing("y");

    EXPECT_THAT(journal, ElementsAre("before:1", "once:1", "after:1", "b:1", "b:2", "other name"));
}

TEST_F(GameEventBus, ASuspendedObserverIsVisitedButNotCalledUntilResumed) {
    GameEvent::On<Ping>(b, "x", Note("b"));
    GameEvent::On<Ping>(a, "x", Note("a"));
    // Suspends the entries a has at this moment. The one made for "y" on the next line is new and
    // is called normally.
    GameEvent::DisableEvents(a);
    GameEvent::On<Ping>(a, "y", Note("a on a new name"));

    Ping e;
    e.type = "x";
    GameEvent::Emit<Ping>(e);
    // a subscribed second, so it is visited last and named in the event even though its callback
    // did not run.
    EXPECT_EQ(e.observer, EventObject(a));
    EmitPing("y");
    GameEvent::EnableEvents(a);
    EmitPing("x");

    EXPECT_THAT(journal, ElementsAre("b", "a on a new name", "b", "a"));
}

TEST_F(GameEventBus, AnEventWithoutANameIsLoggedAndGoesNowhere) {
    testing_support::LogCapture log;
    GameEvent::On<Ping>(a, "", Note("empty name"));

    Ping unnamed;
    // A sender set beforehand shows whether the emit overwrote it. It stays b when the event has
    // no type and also when nobody listens to the name, although &a was passed.
    unnamed.sender = &b;
    GameEvent::Emit<Ping>(&a, unnamed);
    Ping nobodyListens;
    nobodyListens.type = "nobody";
    nobodyListens.sender = &b;
    GameEvent::Emit<Ping>(&a, nobodyListens);
    EmitPing("");

    // One log entry for three emits: a name without listeners is not an error.
    EXPECT_THAT(log.Entries(),
                ElementsAre(testing_support::LogEntry{engine::LogLevel::Error, "Missing event type.."}));
    EXPECT_EQ(unnamed.sender, EventObject(b));
    EXPECT_EQ(nobodyListens.sender, EventObject(b));
    EXPECT_THAT(journal, ElementsAre("empty name"));
}

// Visit marks live in the shared entries, so an inner emit over the same list could disturb the
// outer one. Here the inner emit runs to its end while the outer is still at a, and the outer then
// goes on with b and c.
TEST_F(GameEventBus, AnEmitInsideACallbackOfTheSameClassAndNameLeavesTheOuterEmitWhole) {
    struct Case {
        const char* what;
        bool innerRemovesA;
    };
    for (const Case& variant : {Case{"plain", false}, Case{"the inner emit removes a visited entry", true}}) {
        StartOver();
        GameEvent::On<Ping>(a, "x", Note("a"));
        GameEvent::On<Ping>(a, "x", [this](const Ping& e) {
            // Without the check on the note, the inner emit would call this again without end.
            if (e.note == "outer") EmitPing("x", "inner");
        });
        GameEvent::On<Ping>(b, "x", Note("b"));
        // In the second variant a's entry disappears during the inner emit, while the outer one is
        // still inside a's callback. The journal must be the same in both variants.
        GameEvent::On<Ping>(b, "x", [this, variant](const Ping& e) {
            if (variant.innerRemovesA && e.note == "inner") GameEvent::Unsubscribe<Ping>(a, "x");
        });
        GameEvent::On<Ping>(c, "x", Note("c"));

        EmitPing("x", "outer");

        EXPECT_THAT(journal, ElementsAre("a:outer", "a:inner", "b:inner", "c:inner", "b:outer", "c:outer"))
            << variant.what;
    }
}

TEST_F(GameEventBus, AnEventAndAnEntryKeepWhatTheySayOnceTheEntryIsGone) {
    // The event still names the observer whose entry went during the emit.
    GameEvent::On<Ping>(a, "x", Note("a"));
    GameEvent::Once<Ping>(b, "x", Note("b"));
    Ping e;
    e.type = "x";
    GameEvent::Emit<Ping>(e);
    EXPECT_EQ(e.observer, EventObject(b));

    // An entry held past its removal keeps its mark through later emits.
    GameEvent::On<Ping>(c, "y", Note("c"));
    GameEvent::On<Ping>(d, "y", Note("d"));
    // A copy of the entry handle, not a reference into the list, so it can still be read once d
    // has been unsubscribed.
    const GameEventObserverList::Entry held =
        GameEvent::Observers().at(EventClass::Of<Ping>()).at("y").Entries()[1];
    EXPECT_FALSE(held->processed);
    EmitPing("y");
    GameEvent::UnsubscribeAll(d);
    // d's entry is no longer in the list, so this emit neither calls it nor resets its mark.
    EmitPing("y");

    EXPECT_TRUE(held->processed);
    EXPECT_THAT(journal, ElementsAre("a", "b", "c", "d", "c"));
}

TEST_F(GameEventBus, AnObserverMadeWhereAGoneOneLivedIsSomeoneElse) {
    // Raw storage lets two participants live at the same address one after the other.
    alignas(Participant) std::byte storage[sizeof(Participant)];
    auto* gone = new (storage) Participant();
    GameEvent::On<Ping>(gone, "x", Note("gone"));
    // Taken while the object is alive. It is the handle by which the entry can still be removed
    // afterwards.
    const EventObject goneIdentity = gone;
    gone->~Participant();
    auto* later = new (storage) Participant();
    // With different addresses the test would prove nothing.
    ASSERT_EQ(static_cast<void*>(gone), static_cast<void*>(later));

    GameEvent::On<Ping>(later, "x", Note("later"));
    EmitPing("x", "1");
    // Removes the entry of the later object and leaves the older one, so "gone:2" is still
    // written. Destroying the participant did not unsubscribe it.
    GameEvent::UnsubscribeAll(later);
    EmitPing("x", "2");

    EXPECT_NE(EventObject(later), goneIdentity);
    EXPECT_THAT(journal, ElementsAre("gone:1", "later:1", "gone:2"));
    // StartOver does not know this observer, and its callback captures the fixture, so the entry
    // must be removed here.
    GameEvent::UnsubscribeAll(goneIdentity);
    later->~Participant();
}

TEST_F(GameEventBus, AnErrorOfACallbackEndsTheEmitAndTheNextEmitStartsAfresh) {
    bool fail = true;
    GameEvent::On<Ping>(a, "x", [&fail](const Ping&) {
        // Throws on the first call and turns itself off, so the second emit gets past a.
        if (std::exchange(fail, false)) throw std::runtime_error("broken");
    });
    GameEvent::On<Ping>(b, "x", Note("b"));

    EXPECT_THROW(EmitPing("x", "1"), std::runtime_error);
    const auto& entries = GameEvent::Observers().at(EventClass::Of<Ping>()).at("x").Entries();
    // a keeps its mark although its callback threw, and b was not reached. The next emit must not
    // be misled by such leftovers.
    EXPECT_TRUE(entries[0]->processed);
    EXPECT_FALSE(entries[1]->processed);
    EmitPing("x", "2");

    EXPECT_THAT(journal, ElementsAre("b:2"));
}

TEST_F(GameEventBus, AParticipantUsesTheBusAsItself) {
    using Ext = GameEventExtensionMethods;
    // The names follow the callback here, and the number 7 becomes the name "7".
    Ext::On<Ping>(a, Note("a"), "x", 7);
    Ext::On<Ping>(b, std::vector<std::string>{"x", "y"}, Note("b"));
    Ext::Once<Ping>(c, "x", Note("c"));
    Ext::Off<Ping>(b, "y");

    Ping e;
    e.type = "x";
    // Reaches a, b and c. c's entry ends with this round because it came through Once.
    Ext::Emit<Ping>(d, e);
    EmitPing("7");
    EmitPing("y");
    Ext::DisableEvents(a);
    EmitPing("x", "suspended");
    Ext::EnableEvents(a);
    Ext::Unsubscribe<Ping>(a, "7");
    EmitPing("7");
    Ext::UnsubscribeAll(b);
    EmitPing("x", "last");

    EXPECT_EQ(e.sender, EventObject(d));
    // After the first round "7" reaches a and "y" nobody. With a suspended, "x" reaches b alone.
    // Once a has left "7" and b has left altogether, the last "x" reaches a.
    EXPECT_THAT(journal, ElementsAre("a", "b", "c", "a", "b:suspended", "a:last"));
}

}  // namespace
}  // namespace OrvexGames
