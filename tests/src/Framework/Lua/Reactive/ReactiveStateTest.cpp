/*
 * Drives reactive states through host calls and Lua scripts, and checks which readers and
 * observers each change queues. A test builds a state as a Lua global, adds readers, and calls
 * Pass so that they run and record what they read. It then writes and looks at IsInList, at the
 * text from Notified or at the stored data. Pass also empties the queue, so IsInList has to be
 * checked between a write and the next Pass. Later tests cover bulk replacement, refused content,
 * parent links and lifetime.
 */
#include <gtest/gtest.h>

#include <regex>

#include "ReactiveFixture.h"

namespace {

using OrvexGames::LuaMap;
using Reactive::ReactiveState;

class ReactiveStateTest : public reactive_test::ReactiveFixture {
protected:
    // Observers that append their name to the Lua table `notified` when they run.
    std::shared_ptr<Reactive::ReactiveLuaCallback> Observe(ReactiveState& state, const std::string& name) {
        // The name is pasted into Lua source between single quotes, so it must not contain one.
        // The state passed to the observer is kept in `observed` for identity checks.
        return state.AddReactiveObserver(
            Eval("function(rs) notified[#notified + 1] = '" + name + "' observed['" + name + "'] = rs end"));
    }
    // Reading also empties the list, so a call reports just the runs since the previous call. Some
    // tests call it merely to discard earlier runs.
    std::string Notified() { return Run("local text = table.concat(notified, ' ') notified = {} return text"); }

    // The observers append to these globals, and without the tables their first run would fail on
    // indexing nil.
    void SetUp() override { Run("notified, observed = {}, {}"); }
};

TEST_F(ReactiveStateTest, HostReadsAndWritesTrackAsScriptsDo) {
    auto rs = State("rs", "{ 10, 20, x = 'a' }");
    std::string seen;
    // The reader touches x, position 2 and the length, but neither position 1 nor y. That choice
    // decides which of the writes below may queue it.
    auto reader = Handler([&] {
        seen = LuaMap::ToDebugString(rs->Item("x")) + " " + LuaMap::ToDebugString(rs->Item(2)) + " " +
               std::to_string(rs->GetArrayLen(true));
    });
    Pass();
    EXPECT_EQ(seen, "\"a\" 20 2");

    // Each write hits one recorded read: key x, then position 2, then the length, which grows from
    // 2 to 3 when position 3 is filled. The Pass in the loop takes the reader off the list again,
    // so every write is judged alone.
    for (auto write : std::vector<std::function<void()>>{
             [&] { rs->SetIndex("x", Eval("'b'")); },
             [&] { rs->SetIndex(2, Eval("21")); },
             [&] { rs->SetIndex(3, Eval("30")); },
         }) {
        write();
        EXPECT_TRUE(reader->IsInList());
        Pass();
    }
    EXPECT_EQ(seen, "\"b\" 21 3");
    // Position 1 and y were not read, and neither write changes the length, so the reader stays
    // off the list.
    rs->SetIndex(1, Eval("10"));
    rs->SetIndex("y", Eval("1"));
    EXPECT_FALSE(reader->IsInList());
    // Untracked, GetArrayLen(true) records nothing either.
    EXPECT_EQ(rs->GetArrayLen(true), 3);
    EXPECT_EQ(ErrorOf([&] { rs->Item(0); }), "Trying to index Reactive state with 0, positions start at 1");
}

TEST_F(ReactiveStateTest, ObserversOfTheAncestorsAreQueuedFirstAndGetTheirOwnState) {
    auto root = State("rs", "{ child = { grandchild = { x = 1 } } }");
    Run("child, grandchild = rs.child, rs.child.grandchild");
    // Raw pointers are enough here, because the entries that own these two states stay in place
    // for the whole test.
    auto* child = root->TablePart.at("child").Child.get();
    auto* grandchild = child->TablePart.at("grandchild").Child.get();
    // The observers are added in the order grandchild, root, child, so the expected "root child
    // grandchild" cannot come from the order of registration.
    Observe(*grandchild, "grandchild");
    Observe(*root, "root");
    Observe(*child, "child");
    Pass();
    EXPECT_EQ(Notified(), "");  // not run when added

    Run("grandchild.x = 2");
    Pass();
    EXPECT_EQ(Notified(), "root child grandchild");
    EXPECT_EQ(Run("return rawequal(observed.grandchild, grandchild) and rawequal(observed.root, rs)"), "true");

    // The write lands in child, so child and its ancestor root are told, while grandchild below it
    // is not.
    Run("rs.child.sibling = 1");
    Pass();
    EXPECT_EQ(Notified(), "root child");

    // Nothing is stored, yet the set of keys was written.
    Run("rs.none = nil");
    Pass();
    EXPECT_EQ(Notified(), "root");
}

TEST_F(ReactiveStateTest, ARemovedObserverNeverRunsAgain) {
    auto rs = State("rs", "{ x = 1 }");
    auto observer = rs->AddReactiveObserver(Eval("function(state) seen = state.x end"));
    Run("rs.x = 2");
    Pass();
    EXPECT_EQ(Run("return seen"), "2");

    // Removal through another state, or of a handler that is not an observer here, returns false
    // and leaves the real observer registered.
    EXPECT_FALSE(State("other")->RemoveReactiveObserver(observer));
    EXPECT_FALSE(rs->RemoveReactiveObserver(std::make_shared<reactive_test::TestHandler>()));
    // This write leaves a run pending, so the removal must also take the observer off the list.
    // Otherwise the next Pass would set `seen` to 3.
    Run("rs.x = 3");
    EXPECT_TRUE(rs->RemoveReactiveObserver(observer));
    EXPECT_FALSE(observer->IsInList());
    // It had read x while it ran: that read must not bring it back.
    Run("rs.x = 4");
    Pass();
    EXPECT_EQ(Run("return seen"), "2");
    EXPECT_FALSE(rs->RemoveReactiveObserver(observer));
}

TEST_F(ReactiveStateTest, ClearEmptiesEverythingAndQueuesEveryReader) {
    auto rs = State("rs", "{ 1, 2, t = { x = 1 }, k = 'v' }");
    Run("c = rs.t");
    // The shared pointer keeps the child alive after Clear, so its parent link can still be
    // inspected.
    auto child = rs->TablePart.at("t").Child;
    Observe(*rs, "rs");
    // The reads cover a position, the length, a key, a key of the nested state, a position past
    // the end and a missing key. Clear must reach the readers of each.
    const std::vector<std::string> reads{"rs[1]", "#rs", "rs.k", "c.x", "rs[9]", "rs.absent"};
    std::vector<std::shared_ptr<Reactive::ReactiveLuaCallback>> readers;
    for (const std::string& read : reads) readers.push_back(Reactive("function() local _ = " + read + " end"));
    Pass();
    // Positions 1 and 2 hold values, 3 to 8 are empty, and 9 was made by the read of rs[9], which
    // gives nine slots although the length is 2.
    EXPECT_EQ(rs->ArrayPart.size(), 9u);  // empty slots and a placeholder

    rs->Clear();
    for (std::size_t i = 0; i < reads.size(); ++i) {
        EXPECT_TRUE(readers[i]->IsInList()) << reads[i];
        Manager().StopTracking(readers[i]);  // their next runs would leave placeholders again
    }
    EXPECT_EQ(rs->ArrayPart.size(), 0u);
    EXPECT_TRUE(rs->TablePart.empty());
    EXPECT_EQ(rs->GetArrayLen(false), 0);
    EXPECT_EQ(Run("return tostring(c.x)"), "nil");
    EXPECT_EQ(child->Parent(), nullptr);
    Pass();
    // Clearing several entries at once still runs the observer a single time.
    EXPECT_EQ(Notified(), "rs");

    // Nothing left to clear: no one is told.
    rs->Clear();
    Pass();
    EXPECT_EQ(Notified(), "");
}

TEST_F(ReactiveStateTest, ReplaceContentChangesOnlyWhatDiffers) {
    auto rs = State("rs", "{ 1, 2, 3, keep = 'k', gone = 'g', t = { x = 1, y = 2 } }");
    Run("c = rs.t");
    Observe(*rs, "rs");
    // What this handler reads has equal values in the new content, including c.x inside the nested
    // state, so it must not be queued.
    auto keepReader = Reactive("function() local _ = rs.keep, rs[1], c.x end");
    auto goneReader = Reactive("function() local _ = rs.gone end");
    auto lengthReader = Reactive("function() local _ = #rs end");
    auto yReader = Reactive("function() local _ = c.y end");
    Pass();

    // The length drops from 3 to 2, `gone` disappears and t.y goes from 2 to 3. The nested state
    // is updated in place rather than replaced, which is why c is still rs.t afterwards.
    rs->ReplaceContent(Eval("{ 1, 2, keep = 'k', t = { x = 1, y = 3 } }"));
    EXPECT_FALSE(keepReader->IsInList());
    EXPECT_TRUE(goneReader->IsInList());
    EXPECT_TRUE(lengthReader->IsInList());
    EXPECT_TRUE(yReader->IsInList());
    EXPECT_EQ(Run("return rawequal(c, rs.t) and c.y .. ' ' .. #rs .. ' ' .. tostring(rs.gone)"), "3 2 nil");
    Pass();

    // Only plain map keys missing: their readers are queued, no observer is.
    Notified();
    rs->ReplaceContent(Eval("{ 1, 2, t = { x = 1, y = 3 } }"));
    Pass();
    EXPECT_EQ(Notified(), "");
}

TEST_F(ReactiveStateTest, ReplaceContentRefusesBadContent) {
    auto rs = State("rs", "{ 'old', 'older' }");
    EXPECT_EQ(ErrorOf([&] { rs->ReplaceContent(Eval("5")); }),
              "ReplaceContent: content should be table or ReactiveState, got 5");
    EXPECT_EQ(ErrorOf([&] { rs->ReplaceContent(Eval("nil")); }),
              "ReplaceContent: content should be table or ReactiveState, got nil");
    // Create accepts nil as empty content, whereas ReplaceContent refuses it.
    EXPECT_EQ(ReactiveState::Create(nullptr, Eval("nil"))->GetContentAsString(), "{\n}");
    // A bad key of the table itself is met while its pairs are copied, after the positions.
    EXPECT_EQ(ErrorOf([&] { rs->ReplaceContent(Eval("{ 'new', [true] = 1 }")); }),
              "ReplaceContent: a non string key found in table");
    // The refused call had already copied its one position, so the length went from 2 to 1 and
    // 'new' took the place of 'old'.
    EXPECT_EQ(Run("return #rs .. rs[1]"), "1new");
    // A bad nested element is found before anything changes, so the length never
    // runs ahead of the stored elements.
    EXPECT_EQ(ErrorOf([&] { rs->ReplaceContent(Eval("{ 1, 2, { { [false] = 1 } }, 4 }")); }),
              "ReplaceContent: a non string key found in table");
    // The result matches the state before the call: length 1, 'new' at position 1, nothing at
    // position 2.
    EXPECT_EQ(Run("return #rs .. rs[1] .. tostring(rs[2])"), "1newnil");
    EXPECT_EQ(ErrorOf("rs.t = { { [rs] = 1 } }"), "ReplaceContent: a non string key found in table");
    EXPECT_EQ(Run("return tostring(rs.t)"), "nil");
}

TEST_F(ReactiveStateTest, ATableThatContainsItselfIsRefusedByItsPath) {
    State("rs", "{}");
    struct Case {
        const char* make;
        const char* message;
    };
    // The message gives the path where the walk meets a table again, then the path where that
    // table was first entered. In the second case t.a is { 1, { t.a } }, so content.a[2][1] leads
    // back to content.a.
    for (const Case& c : {
             Case{"t = {} t.self = t", "ReplaceContent: a table that contains itself found in table (content.self is content)"},
             Case{"t = { a = { 1 } } t.a[2] = { t.a }",
                  "ReplaceContent: a table that contains itself found in table (content.a[2][1] is content.a)"},
             Case{"t = { {} } t[1][1] = t", "ReplaceContent: a table that contains itself found in table (content[1][1] is content)"},
         }) {
        Run(c.make);
        EXPECT_EQ(ErrorOf("rs.x = t"), c.message);
        // Creating a state from the table must fail with the same text as writing it into one.
        EXPECT_EQ(ErrorOf([&] { ReactiveState::Create(nullptr, Eval("t")); }), c.message);
    }
    EXPECT_EQ(Run("return tostring(rs.x)"), "nil");
    // Shared, not cyclic: copied twice.
    Run("local s = { 1 } rs.x = { a = s, b = s }");
    EXPECT_EQ(Run("return rs.x.a[1] + rs.x.b[1]"), "2");
}

TEST_F(ReactiveStateTest, CopyingADescendantIntoItsAncestorKeepsTheData) {
    struct Case {
        const char* write;
        const char* check;
        const char* expected;
    };
    // In these cases the source lies inside the value being overwritten, or around it, so the data
    // must survive the write that displaces it. In the last one the old t, with x = 1 and sub.y =
    // 2, ends up under t.sub, which puts y at t.sub.sub.y.
    for (const Case& c : {
             Case{"rs.t = rs.t.sub", "return rs.t.y .. ' ' .. #rs.t .. ' ' .. tostring(rs.t.sub)", "2 1 nil"},
             Case{"rs.t = rs.t", "return rs.t.sub.y .. ' ' .. rs.t.x", "2 1"},
             Case{"rs.t = { copy = rs.t.sub }", "return rs.t.copy.y .. ' ' .. tostring(rs.t.x)", "2 nil"},
             Case{"rs.t.sub = rs.t", "return rs.t.sub.x .. ' ' .. rs.t.sub.sub.y", "1 2"},
         }) {
        // The writes reshape the state, so each case starts from a new one.
        auto rs = State("rs", "{ t = { x = 1, sub = { 'deep', y = 2 } } }");
        Run(c.write);
        EXPECT_EQ(Run(c.check), c.expected) << c.write;
    }
    auto rs = State("rs", "{ t = { x = 1, sub = { y = 2 } } }");
    // The root takes over the content of its own child, which the same call removes.
    rs->ReplaceContent(Eval("rs.t"));
    EXPECT_EQ(Run("return rs.x .. ' ' .. rs.sub.y"), "1 2");
}

TEST_F(ReactiveStateTest, AChildThatLeftForgetsItsParent) {
    auto rs = State("rs", "{ a = {}, b = {}, c = {}, 'x' }");
    Observe(*rs, "rs");
    Run("a, b, c = rs.a, rs.b, rs.c");
    auto a = rs->TablePart.at("a").Child;
    auto b = rs->TablePart.at("b").Child;
    auto c = rs->TablePart.at("c").Child;
    EXPECT_EQ(a->Parent(), rs.get());
    // The children leave in two ways: a is overwritten by a plain value, and b is missing from the
    // new content. The key c holds a table before and after, so its state stays attached.
    Run("rs.a = 5");
    rs->ReplaceContent(Eval("{ c = {} }"));
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), nullptr);
    EXPECT_EQ(c->Parent(), rs.get());
    Pass();
    // Drops the runs caused by the replacement itself, so the last check sees just the writes to
    // the detached states.
    Notified();
    Run("a.x = 1 b.x = 1");
    Pass();
    EXPECT_EQ(Notified(), "");
}

TEST_F(ReactiveStateTest, ToTableCopiesDeepIntoPlainTablesAndRecordsWhatItRead) {
    auto rs = State("rs", "{ 1, 2, t = { x = { 'deep' } } }");
    // Position 3 stays empty, and the copy must keep that gap and still hold 4 at position 4.
    Run("rs[4] = 4");
    lua::Ref copy;
    auto reader = Handler([&] { copy = rs->ToTable(); });
    Reactive("function() local _ = rs.absent, rs[6] end");
    Pass();
    LuaMap::Register("copy", copy);
    EXPECT_EQ(Run("return type(copy.t) .. type(copy.t.x) .. copy.t.x[1] .. copy[4] .. tostring(copy[3]) .. "
                  "tostring(copy[6]) .. tostring(copy.absent)"),
              "tabletabledeep4nilnilnil");
    // The change is two states below the root, so ToTable must have recorded its reads in the
    // nested states as well.
    Run("rs.t.x[1] = 'changed'");
    EXPECT_TRUE(reader->IsInList());
}

TEST_F(ReactiveStateTest, AGuidIsARandomUuidKeptForTheStatesLife) {
    auto rs = State("rs");
    const std::string guid = rs->Guid();
    // The fixed 4 is the version digit of a random UUID, and the digit from 8, 9, a or b carries
    // its variant bits.
    EXPECT_TRUE(std::regex_match(guid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << guid;
    EXPECT_EQ(rs->Guid(), guid);
    EXPECT_NE(State("other")->Guid(), guid);
}

TEST_F(ReactiveStateTest, StoppingAHandlerAndDroppingStatesFreesThemAll) {
    auto root = State("rs", "{ t = { x = 1, inner = { 2 } } }");
    // Weak pointers let the test count survivors without keeping them alive itself.
    std::weak_ptr<ReactiveState> states[] = {root, root->TablePart.at("t").Child,
                                             root->TablePart.at("t").Child->TablePart.at("inner").Child};
    // The handler's function closes over the state, whose records hold the handler.
    std::weak_ptr<Reactive::ReactiveLuaCallback> handler = Reactive("(function(s) return function() local _ = s.t.inner[1] end end)(rs)");
    auto observer = root->AddReactiveObserver(Eval("function() end"));
    std::weak_ptr<Reactive::ReactiveLuaCallback> observerHandle = observer;
    Pass();
    root.reset();
    Run("rs = nil");
    // Counts two handlers and three states, so 5 means nothing was freed. Lua finalizes an object
    // in one collection and frees its memory in a later one, hence two full collections.
    auto live = [&] {
        lua_gc(LuaMap::Lua(), LUA_GCCOLLECT, 0);
        lua_gc(LuaMap::Lua(), LUA_GCCOLLECT, 0);
        int count = !handler.expired() + !observerHandle.expired();
        for (const auto& state : states) count += !state.expired();
        return count;
    };
    EXPECT_EQ(live(), 5);

    Manager().StopTracking(handler.lock());
    EXPECT_EQ(live(), 5);  // the observer still holds its state
    // The state is locked just long enough to remove the observer. This pointer and `observer`
    // must be reset before counting, or they would keep their objects alive.
    auto state = states[0].lock();
    state->RemoveReactiveObserver(observer);
    observer.reset();
    state.reset();
    // Objects freed in one round can release Lua references that held others, so several rounds
    // may be needed to reach zero.
    for (int i = 0; i < 3; ++i) live();
    EXPECT_EQ(live(), 0);
}

}  // namespace
