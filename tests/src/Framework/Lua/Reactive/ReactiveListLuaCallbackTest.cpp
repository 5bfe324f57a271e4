/*
 * Tests reactive lists: a handler that matches the items of a source to entries by key and calls
 * script functions for what changed. The fixture's callbacks write a note for each call, and a
 * test edits the source, runs a pass and compares the notes, so both the set of calls and their
 * order are fixed. A list run calls source, then new, then remove; the item handlers follow with
 * reactive, and rearrange comes last. Other tests cover bad sources, nested runs, stopping, and
 * the release of everything a list made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Framework/Lua/Reactive/ReactiveListLuaCallback.h"
#include "ReactiveFixture.h"

namespace {

using OrvexGames::LuaMap;
using Reactive::ReactiveListLuaCallback;
using Reactive::ReactiveState;
using Reactive::ValidateHandler;
using testing_support::LogEntry;
using Level = engine::LogLevel;

// Lists as scripts make them: "reactiveList" with callbacks that note what they
// are called with; calls() returns the notes since the last call.
class ReactiveListTest : public reactive_test::ReactiveFixture {
protected:
    // The base type is registered before the list type, so scripts can pass a list where a
    // ValidateHandler is expected. Only reactiveList and reactiveState are published here; tests
    // that need reactive or killReactive register the full exports themselves.
    ReactiveListTest() {
        lua::Class<ValidateHandler>(LuaMap::Lua(), "Reactive.ValidateHandler");
        LuaMap::RegisterType<ReactiveListLuaCallback>();
        LuaMap::Register("reactiveList", &ReactiveListLuaCallback::LuaCreate);
        LuaMap::RegisterFunction("reactiveState",
                                 [](const lua::Ref& content) { return ReactiveState::Create(nullptr, content); });
        // Entries are separate tables with an id, so the notes show which entry a callback
        // received. The fields in extra replace the defaults, which lets a test override one
        // callback and keep the others.
        Run(R"(
            notes = {}
            function note(text) notes[#notes + 1] = text end
            function calls() local text = table.concat(notes, ", ") notes = {} return text end
            function listOptions(extra)
              local options = {
                key = "id",
                source = function() note("source") return src end,
                -- reads the name too, which must not make it an input of the list
                new = function(item)
                  note("new " .. tostring(item.id))
                  return { id = tostring(item.id), first = item.name }
                end,
                reactive = function(item, entry, index)
                  note("reactive " .. entry.id .. " " .. index .. " " .. tostring(item.name))
                end,
                remove = function(entry) note("remove " .. entry.id) end,
                rearrange = function(entries)
                  local ids = {}
                  for i, entry in ipairs(entries) do ids[i] = entry.id end
                  note("rearrange " .. table.concat(ids, " "))
                end,
              }
              for k, v in pairs(extra or {}) do options[k] = v end
              return options
            end
            src = reactiveState({ { id = "a", name = "A" }, { id = "b", name = "B" }, { id = "c", name = "C" } })
        )");
    }

    // A list over `src` after its first run.
    void MakeList(const std::string& extraOptions = "nil") {
        // With the default the call reads listOptions(nil), which adds no overrides. The closing
        // calls() throws away the notes of the first run, so a test sees only what its own edits
        // cause.
        Run("list = reactiveList(listOptions(" + extraOptions + "))");
        Pass();
        Run("calls()");
    }

    // Picks the warnings out of the log, so entries of other levels do not disturb the comparison.
    std::vector<LogEntry> Warnings() const {
        std::vector<LogEntry> warnings;
        for (const LogEntry& entry : log.Entries()) {
            if (entry.level == Level::Warning) warnings.push_back(entry);
        }
        return warnings;
    }
};

// Creating the list only queues it, hence no notes before the pass. All entries exist before the
// first reactive call, and the index passed to that callback starts at 0.
TEST_F(ReactiveListTest, TheFirstRunMakesEveryEntryThenUpdatesThemThenHandsOutTheOrder) {
    Run("list = reactiveList(listOptions())");
    EXPECT_EQ(Run("return calls()"), "");
    Pass();
    EXPECT_EQ(Run("return calls()"),
              "source, new a, new b, new c, reactive a 0 A, reactive b 1 B, reactive c 2 C, rearrange a b c");
}

// One edit of src and the notes a single pass must then produce.
struct Change {
    const char* name;
    const char* script;
    const char* calls;
};
// Makes failure output show the case by name instead of as raw bytes.
void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class ReactiveListChangeTest : public ReactiveListTest, public ::testing::WithParamInterface<Change> {};

TEST_P(ReactiveListChangeTest, CallsBackForWhatChangedOnly) {
    MakeList();
    Run(GetParam().script);
    Pass();
    EXPECT_EQ(Run("return calls()"), GetParam().calls);
}

// In KeyChange the entry for x is made before the one for b is removed. In DuplicateKey items 1
// and 3 both have key a: they share one entry, c goes, the later item updates the entry at index
// 2, and rearrange receives that entry twice. In MoveToFront no entry is made or removed, since
// the same three keys are still present.
INSTANTIATE_TEST_SUITE_P(
    ReactiveList, ReactiveListChangeTest,
    ::testing::Values(
        Change{"Append", "src[4] = { id = 'd', name = 'D' }", "source, new d, reactive d 3 D, rearrange a b c d"},
        // Each state takes the content of the next: the keys move, the entries follow them.
        Change{"RemoveFirst", "src[1] = src[2] src[2] = src[3] src[3] = nil",
               "source, remove a, reactive b 0 B, reactive c 1 C, rearrange b c"},
        Change{"MoveToFront",
               "local c = { id = src[3].id, name = src[3].name } src[3] = src[2] src[2] = src[1] src[1] = c",
               "source, reactive c 0 C, reactive b 2 B, reactive a 1 A, rearrange c a b"},
        // "new" read the name as well: the list does not run.
        Change{"FieldEdit", "src[2].name = 'B2'", "reactive b 1 B2"},
        Change{"KeyChange", "src[2].id = 'x'", "source, new x, remove b, reactive x 1 B, rearrange a x c"},
        // The item handler, queued first, waits for the list.
        Change{"FieldEditThenAppend", "src[2].name = 'B2' src[4] = { id = 'd', name = 'D' }",
               "source, new d, reactive b 1 B2, reactive d 3 D, rearrange a b c d"},
        Change{"DuplicateKey", "src[3].id = 'a'", "source, remove c, reactive a 2 C, rearrange a b a"}),
    [](const ::testing::TestParamInfo<Change>& change) { return std::string(change.param.name); });

// Runs after the first keep the list's records of the keys in the readers' order.
TEST_F(ReactiveListTest, AKeyReadByAnotherHandlerSinceTheListRanQueuesThatHandlerFirst) {
    // Brings in the script function reactive, used to make the competing handler x.
    ReactiveState::RegisterLuaExports();
    MakeList();
    Run("reactive(function() note('x ' .. src[2].id) end)");
    Pass();
    // The list reads every key again, the one x read as well.
    Run("src[4] = { id = 'd', name = 'D' }");
    Pass();
    Run("calls()");
    // After the append the list read this key later than x did, so x stands before it among the
    // readers and runs first. The list then replaces entry b with y.
    Run("src[2].id = 'y'");
    Pass();
    EXPECT_EQ(Run("return calls()"), "x y, source, new y, remove b, reactive y 1 B, rearrange a y c d");
}

// This filter reads the name, which makes the name an input of the list, unlike in the default
// options. Letting b in moves c from index 1 to 2, so c is updated too, while a is left alone.
// Filtering a out later moves both others down by one.
TEST_F(ReactiveListTest, AFilteredOutItemLosesItsEntryAndGetsANewOneWhenLetIn) {
    MakeList("{ filter = function(item) return item.name ~= 'B' end }");
    Run("src[2].name = 'B2'");
    Pass();
    EXPECT_EQ(Run("return calls()"), "source, new b, reactive b 1 B2, reactive c 2 C, rearrange a b c");
    Run("src[1].name = 'B'");
    Pass();
    EXPECT_EQ(Run("return calls()"), "source, remove a, reactive b 0 B2, reactive c 1 C, rearrange b c");
}

// The source function reads flags.on, so writing it queues the list. Nil counts as an empty list,
// and rearrange is still called, with no entries, which leaves the trailing space.
TEST_F(ReactiveListTest, ASourceFunctionReturningNilRemovesEveryEntry) {
    Run("flags = reactiveState({ on = true })");
    MakeList("{ source = function() note('source') if flags.on then return src end end }");
    Run("flags.on = false");
    Pass();
    EXPECT_EQ(Run("return calls()"), "source, remove a, remove b, remove c, rearrange ");
}

// The item without an id still gets an entry; tostring turns its id into the "nil" seen in the
// last note. The first pass warns twice, and the append makes the list extract the key once more
// while that item's own handler stays idle: 2 + 1 = 3.
TEST_F(ReactiveListTest, AnItemWithoutTheKeyFieldIsWarnedAboutAtEachExtractionAndKeepsItsEntry) {
    Run("src = reactiveState({ { name = 'A' }, { id = 'b', name = 'B' } })");
    MakeList();
    const LogEntry warning{Level::Warning, "Item in reactive list does not contain 'id' field:\nReactive.ReactiveState"};
    // The list run and the item run each extract its key.
    EXPECT_EQ(Warnings(), std::vector<LogEntry>(2, warning));
    Run("src[3] = { id = 'c', name = 'C' }");
    Pass();
    EXPECT_EQ(Run("return calls()"), "source, new c, reactive c 2 C, rearrange nil b c");
    EXPECT_EQ(Warnings().size(), 3u);
}

// A Lua expression that yields an unusable source, and the error it must cause.
struct BadSource {
    const char* name;
    const char* source;
    const char* message;
};
void PrintTo(const BadSource& source, std::ostream* out) { *out << source.name; }

class ReactiveListBadSourceTest : public ReactiveListTest, public ::testing::WithParamInterface<BadSource> {};

// The notes stop at "source", which proves that no entry was made from a source that is only
// partly valid.
TEST_P(ReactiveListBadSourceTest, FailsTheRunBeforeAnythingIsMatchedAndRecoversWithTheSource) {
    Run(std::string("bad = reactiveState({ on = true }) "
                    "list = reactiveList(listOptions({ source = function() note('source') if bad.on then return ") +
        GetParam().source + " end return src end }))");
    try {
        Pass();
        FAIL() << "no error";
    } catch (const lua::ScriptError& error) {
        EXPECT_EQ(error.Message(), GetParam().message);
    }
    EXPECT_EQ(Run("return calls()"), "source");
    // The failed run read bad.on before the error, so this write queues the list again without
    // help from the test.
    Run("bad.on = false");
    Pass();
    EXPECT_EQ(Run("return calls()"),
              "source, new a, new b, new c, reactive a 0 A, reactive b 1 B, reactive c 2 C, rearrange a b c");
}

// The position in the message counts from 1, as in Lua: the second element is source[2]. States
// and plain tables are both checked element by element.
INSTANTIATE_TEST_SUITE_P(
    ReactiveList, ReactiveListBadSourceTest,
    ::testing::Values(
        BadSource{"NumberInAState", "reactiveState({ src[1], 5 })",
                  "source[2] is 5, should be ReactiveState. ReactiveList doesn't support primitive types as input "
                  "yet!"},
        BadSource{"StringInATable", "{ src[1], 'b' }",
                  "source[2] is \"b\", should be ReactiveState. ReactiveList doesn't support primitive types as input "
                  "yet!"},
        BadSource{"NoTable", "5", "source field must resolve to table or ReactiveState"}),
    [](const ::testing::TestParamInfo<BadSource>& source) { return std::string(source.param.name); });

// A plain table cannot report writes, so a later addition to it neither queues the list nor
// reaches the copy.
TEST_F(ReactiveListTest, ASourceTableIsMirroredFromACopy) {
    Run("plain = { reactiveState({ id = 'a', name = 'A' }) }");
    MakeList("{ source = plain }");
    Run("plain[2] = reactiveState({ id = 'b', name = 'B' })");
    Pass();
    EXPECT_EQ(Run("return calls()"), "");
}

TEST_F(ReactiveListTest, AListRunFromACallbackOfAnotherLeavesThatRunIntact) {
    // Runs the given list at once, in the middle of the outer run, instead of queueing it.
    LuaMap::RegisterFunction("runList",
                             [](const std::shared_ptr<ValidateHandler>& list) { Manager().ValidateInternal(list); });
    // The inner list has five items against three in the outer one, so working storage shared
    // between the runs would disturb the outer notes. It gives no key option and returns plain
    // numbers as entries.
    Run("inner = reactiveList({ source = reactiveState({ {}, {}, {}, {}, {} }), new = function() return 0 end }) "
        "list = reactiveList(listOptions({ new = function(item) runList(inner) note('new ' .. item.id) "
        "                                                       return { id = item.id } end }))");
    Pass();
    EXPECT_EQ(Run("return calls()"),
              "source, new a, new b, new c, reactive a 0 A, reactive b 1 B, reactive c 2 C, rearrange a b c");
}

// The run holds the items it read though the source that held them is collected meanwhile.
TEST_F(ReactiveListTest, ASourceCollectedByACallbackLeavesTheRunItsItems) {
    // The first call of new clears the only global that refers to the source. Lua runs an object's
    // finalizer in one collection and frees the object in a later one, hence two of them.
    Run("list = reactiveList(listOptions({ new = function(item) "
        "  if src then src = nil collectgarbage() collectgarbage() end "
        "  note('new ' .. item.id) return { id = item.id } end }))");
    Pass();
    EXPECT_EQ(Run("return calls()"),
              "source, new a, new b, new c, reactive a 0 A, reactive b 1 B, reactive c 2 C, rearrange a b c");
}

// The edits touch both a field read by an item handler and the length read by the list, so neither
// may react. Stopping is not removal: the remove callback stays silent and the script keeps its
// entries.
TEST_F(ReactiveListTest, StoppedItCallsNothingMoreAndRemovesNoEntry) {
    MakeList();
    Manager().StopTracking(lua::Convert<std::shared_ptr<ValidateHandler>>(LuaMap::Lua(), LuaMap::Get("list")));
    Run("src[2].name = 'B2' src[4] = { id = 'd', name = 'D' }");
    Pass();
    EXPECT_EQ(Run("return calls()"), "");
}

TEST_F(ReactiveListTest, KilledFromOneOfItsOwnCallbacksItStopsThere) {
    ReactiveState::RegisterLuaExports();
    struct Kill {
        const char* option;
        const char* calls;
    };
    // Kills the list from each kind of callback in turn. After the kill in new, b and c get no
    // entries; after the one in reactive, the item handlers of b and c do not run and rearrange is
    // not called.
    for (const Kill& kill : {
             Kill{"new = function(item) note('new ' .. item.id) killReactive(list) return { id = item.id } end",
                  "source, new a"},
             Kill{"reactive = function(item, entry) note('reactive ' .. entry.id) killReactive(list) end",
                  "source, new a, new b, new c, reactive a"},
             Kill{"rearrange = function() note('rearrange') killReactive(list) end",
                  "source, new a, new b, new c, reactive a 0 A, reactive b 1 B, reactive c 2 C, rearrange"},
         }) {
        SCOPED_TRACE(kill.option);
        Run(std::string("list = reactiveList(listOptions({ ") + kill.option + " }))");
        Pass();
        EXPECT_EQ(Run("return calls()"), kill.calls);
        // Changes a field and the length, then undoes both, so a surviving handler would be queued
        // while src is left with its three original items for the next round.
        Run("src[1].name = 'A2' src[4] = { id = 'd', name = 'D' } src[4] = nil src[1].name = 'A'");
        Pass();
        EXPECT_EQ(Run("return calls()"), "");
    }
}

// The list, its item and rearrange handlers, the items and the copy of the
// source table they are in, noted by the callbacks.
TEST_F(ReactiveListTest, AStoppedOrDroppedListFreesEverythingItMade) {
    ReactiveState::RegisterLuaExports();
    // Held weakly and without a type, so noting an object never keeps it alive, and handlers and
    // states fit in one vector.
    std::vector<std::weak_ptr<void>> made;
    auto note = [&made](const std::shared_ptr<void>& object) {
        // The same handler or table is noted several times; comparing the pointers keeps it from
        // being counted twice.
        for (const auto& noted : made) {
            if (noted.lock() == object) return;
        }
        made.push_back(object);
    };
    LuaMap::RegisterFunction("noteTracking", [&] { note(Manager().CurrentlyTracking); });
    LuaMap::RegisterFunction("noteItem", [&](const std::shared_ptr<ReactiveState>& item) {
        note(item);
        // The parent of an item is the copied source table, which scripts do not get to see, so it
        // is reached through the item.
        note(item->Parent()->shared_from_this());
    });
    auto live = [&made] {
        // Collects several times, because freeing one finalized object can make others collectable
        // in turn.
        for (int i = 0; i < 3; ++i) lua_gc(LuaMap::Lua(), LUA_GCCOLLECT, 0);
        int count = 0;
        for (const auto& noted : made) count += !noted.expired();
        return count;
    };
    // The list must let go of everything both when it is stopped explicitly and when the script
    // merely drops its last reference.
    for (const char* letGo : {"killReactive(list) list = nil", "list = nil"}) {
        SCOPED_TRACE(letGo);
        made.clear();
        Run("list = reactiveList(listOptions({ source = { { id = 'a', name = 'A' }, { id = 'b', name = 'B' } },\n"
            "  filter = function() noteTracking() return true end,\n"
            "  new = function(item) noteItem(item) return { item = item } end,\n"
            "  reactive = function(item) noteTracking() local _ = item.name end,\n"
            "  rearrange = function(entries) noteTracking() end }))");
        Pass();
        // One list handler, two item handlers, one rearrange handler, two items and one copied
        // table make seven.
        EXPECT_EQ(live(), 7);
        Run(letGo);
        Pass();
        EXPECT_EQ(live(), 0);
    }
}

// The argument is checked when the list is created, so the error comes from Run and no pass is
// needed. The prefix "test:1:" is the chunk name and line of the script.
TEST_F(ReactiveListTest, ReactiveListTakesATableOnly) {
    try {
        Run("reactiveList(5)");
        FAIL() << "no error";
    } catch (const lua::ScriptError& error) {
        EXPECT_EQ(error.Message(), "test:1: bad argument #1 to 'reactiveList' (table expected, got number)");
    }
}

// The helper is a global Lua function that turns a view and a description into list options. The
// list is then built from C++ with its key passed separately, so the test has to queue it by hand.
TEST_F(ReactiveListTest, TheCallbacksHelperMakesAViewsOptions) {
    Run("function __reactiveListCallbacksHelper(view, description) "
        "  note('helper ' .. view .. ' ' .. description.key) return listOptions({ key = description.key }) end");
    const lua::Ref options =
        ReactiveListLuaCallback::CallCallbacksHelper(LuaMap::ToLua(std::string("view")), Eval("{ key = 'id' }"));
    Manager().Invalidate(std::make_shared<ReactiveListLuaCallback>("id", options));
    Pass();
    EXPECT_EQ(Run("return calls()"),
              "helper view id, source, new a, new b, new c, reactive a 0 A, reactive b 1 B, reactive c 2 C, "
              "rearrange a b c");
}

// An undefined helper and one that raises an error must both reach the caller as a ScriptError.
// The empty refs serve as arguments because neither helper gets as far as using them.
TEST_F(ReactiveListTest, TheCallbacksHelperFailsAsAScriptErrorWithoutALogLine) {
    for (const char* helper : {"nil", "function() error('no list', 0) end"}) {
        SCOPED_TRACE(helper);
        Run(std::string("__reactiveListCallbacksHelper = ") + helper);
        EXPECT_THROW(ReactiveListLuaCallback::CallCallbacksHelper(lua::Ref(), lua::Ref()), lua::ScriptError);
    }
    // The loop has already shown that an undefined helper throws; this checks the wording.
    try {
        Run("__reactiveListCallbacksHelper = nil");
        ReactiveListLuaCallback::CallCallbacksHelper(lua::Ref(), lua::Ref());
    } catch (const lua::ScriptError& error) {
        EXPECT_EQ(error.Message(), "attempt to call a nil value");
    }
    // The error goes to the caller alone, so reporting it is left to whoever catches it.
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
