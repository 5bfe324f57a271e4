#pragma once

#include <lua.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Lua/Reactive/DataDependencyLink.h"
#include "Framework/Lua/Reactive/DataDependencyList.h"
#include "Framework/Lua/Reactive/DependenciesTrackingManager.h"
#include "Framework/Lua/Reactive/ITableLikeWrapper.h"
#include "Framework/Lua/Reactive/ReactiveLuaCallback.h"
#include "platform/lua/Class.h"
#include "platform/lua/Ref.h"

namespace Reactive {

// The observable table that scripts keep their reactive data in. Every read
// made while a handler is tracking records that handler on the value read;
// every write that changes a value queues its readers and the observers of the
// state and of its ancestors. A table or state written into a state becomes a
// child state holding a deep copy, so a whole tree is observable.
//
// Scripts reach a state as a userdata that owns it; a parent's slot owns its
// child too. The Lua values a state holds live until they are overwritten, the
// state is cleared or it is destroyed.
class ReactiveState : public std::enable_shared_from_this<ReactiveState> {
public:
    static constexpr const char* kLuaName = "Reactive.ReactiveState";

    // A present entry has a value; a placeholder has none but holds the readers
    // of an absent key; an empty slot (array part only) has neither.
    struct Entry {
        std::optional<lua::Ref> Value;
        DataDependencyList* Dependencies = nullptr;
        // Set when Value holds a child state's userdata.
        std::shared_ptr<ReactiveState> Child;
    };

    // The one tracking manager of the process.
    static DependenciesTrackingManager TrackingManager;

    // Registers the state and its iterator with the Lua state of LuaMap, and
    // lets the log text render states by their content.
    static void RegisterLuaType();
    // Publishes the reactive types and globals to scripts and puts the reactive
    // table functions in place; once, before any script runs.
    static void RegisterLuaExports();
    // Replaces "insert", "remove", "concat" and "unpack" of the global "table"
    // with forms that also take a state, and adds "find", "match" and "map".
    static void PatchTable();

    // Whether every string key of the pattern holds, in `obj`, an equal value
    // or, for a nested table or state, one that matches it in turn.
    static bool Match(ITableLikeWrapper& obj, const lua::Ref& pattern);
    // The same for a table-like value; false for any other.
    static bool Match(const lua::Ref& value, const lua::Ref& pattern);

    explicit ReactiveState(ReactiveState* parent = nullptr);
    ~ReactiveState();
    ReactiveState(const ReactiveState&) = delete;
    ReactiveState& operator=(const ReactiveState&) = delete;

    // A state filled from a table-like value by ReplaceContent; empty for nil.
    static std::shared_ptr<ReactiveState> Create(ReactiveState* parent, const lua::Ref& content);
    static std::shared_ptr<ReactiveState> Create(ReactiveState* parent, lua_State* L, int content);

    // Reads: a tracking handler is recorded on the value, also on an absent one.
    lua::Ref Item(std::string_view key);
    lua::Ref Item(int position);
    // Writes. Keys are strings (the map part) or numbers (array positions from 1,
    // truncated toward zero); anything else is a script error.
    void SetIndex(std::string_view key, const lua::Ref& value);
    void SetIndex(int position, const lua::Ref& value);
    // The forms for Lua values on the stack of `L` (the running thread).
    void PushItem(lua_State* L, int key);
    void PushItem(lua_State* L, std::string_view key);
    void SetIndex(lua_State* L, int key, int value);

    // The array length; recorded when `track` is set and a handler is tracking.
    int GetArrayLen(bool track);
    // The slot at `position`, read as a keyed list reads its items on every
    // run: recorded like Item, with the reader's record of its last run
    // renewed in place when no other read came between. `read` is the
    // reader's hold on that record, kept by the reader for the position, so
    // renewing it skips the slot's list. Null when there is none and nothing
    // is tracking; valid until the state next changes.
    const Entry* RereadSlot(int position, DataDependencyLink& read);

    // The array operations of the reactive table functions; each queues the
    // readers of the slots whose values move.
    // Puts the value at `position`, moving the slots from there on up by one; a
    // table-like value becomes a child state.
    void Insert(lua_State* L, int position, int value);
    // Takes out the slot at `position`, moving the slots behind it down by one;
    // its value, nil for an empty slot.
    lua::Ref RemoveAt(int position);
    // Takes out every element up to the length that passes `test` (value,
    // position), the last first; the values taken, in that order.
    std::vector<lua::Ref> RemoveAll(const std::function<bool(const lua::Ref&, int)>& test);

    // Makes the content a deep copy of a table or a state, changing in place
    // only what differs, so unchanged values queue nothing.
    void ReplaceContent(const lua::Ref& value);
    void ReplaceContent(lua_State* L, int value);
    // Empties the state, clearing its child states, and queues every reader of its entries.
    void Clear();

    // Observers run in the validation pass, with this state, after changes of it
    // or of its descendants; an observer is not run when added.
    std::shared_ptr<ReactiveLuaCallback> AddReactiveObserver(const lua::Ref& callback);
    // Stops the observer, so it never runs again; false when it is none of this state's.
    bool RemoveReactiveObserver(const std::shared_ptr<ValidateHandler>& handler);
    // Queues the observers of the ancestors, the root's first, then this state's own.
    void NotifyChanged();

    // A deep copy into plain tables, recording what it reads.
    lua::Ref ToTable();
    // The content as indented text, recording what it reads.
    std::string GetContentAsString();
    // The pairs of the map part that hold a value, recording what it reads.
    void StringValuePairs(const PairVisitor& visit);

    // A random UUID, made on first request and kept for the state's life.
    const std::string& Guid();
    // The state that holds this one as a child; none for a root or a child that left it.
    ReactiveState* Parent() const { return parent_; }

    // The state a userdata value holds; null for anything else. The pointer is
    // valid while the value is.
    static ReactiveState* AsReactiveState(lua_State* L, int index);
    static std::shared_ptr<ReactiveState> AsReactiveState(const lua::Ref& value);
    // A Lua table or a state.
    static bool IsTableLike(lua_State* L, int index);
    static bool IsTableLike(const lua::Ref& value);
    // A reader of a table-like value; null for anything else.
    static std::unique_ptr<ITableLikeWrapper> WrapTableLike(lua_State* L, int index);
    static std::unique_ptr<ITableLikeWrapper> WrapTableLike(const lua::Ref& value);

    // Position n is element n - 1; the length covers the present values up to
    // the first hole, and slots may follow it.
    std::vector<Entry> ArrayPart;
    std::map<std::string, Entry, std::less<>> TablePart;

private:
    friend class ReactiveStateIterator;

    // The pattern test `depth` levels down the pattern (the top is 1).
    static bool Match(ITableLikeWrapper& obj, const lua::Ref& pattern, int depth);

    // A map key, or an array position (from 1) when Position is set.
    struct Key {
        std::string_view Name;
        int Position = 0;
    };
    Key KeyOf(lua_State* L, int index) const;
    Key PositionKey(int position) const;

    // Pushes the value, recording the tracking handler.
    void Read(lua_State* L, const Key& key);
    Entry* Find(const Key& key);
    Entry& TrackNonExistent(const Key& key);
    // Records the tracking handler, if any, on `list`.
    static void Record(DataDependencyList* list);

    // `fillDepth` is 0 for a write of its own; a write of Fill passes the depth
    // of the content it fills from, whose checks are done.
    void Write(lua_State* L, const Key& key, int value, int fillDepth);
    // Stores the value (none for nil) and keeps the length; the entry, or null
    // when a nil removed it.
    Entry* ReplaceDiscardableValue(lua_State* L, const Key& key, int value, std::shared_ptr<ReactiveState> child);
    void ShrinkArrayLen(int from);
    // Takes out one array slot: its readers are queued, its list goes back to the
    // pool and a child leaves this state.
    lua::Ref TakeSlot(int position);
    void InvalidateSlotsFrom(int position);
    void GrowArrayLen(int from);
    void ChangeArrayLen(int length);

    // ReplaceContent from a value that needs no more checks, `depth` levels
    // down the content being copied (the top is 1).
    void Fill(lua_State* L, int value, int depth);
    void Dispose(Entry& entry);
    static void Detach(Entry& entry);

    // `depth` levels down the state (the top is 1).
    void PushTable(lua_State* L, int depth);
    // `depth` counts from 0, the top state.
    void AppendContent(lua_State* L, std::string& out, int depth, bool firstIndent);

    DataDependencyList* arrayLenDependencies_;
    DataDependencyList* newKeyDependencyList_;
    std::vector<std::shared_ptr<ReactiveLuaCallback>> notifyChanged_;
    std::string guid_;
    int arrayLen_ = 0;
    ReactiveState* parent_;
};

void DescribeLuaType(lua::Class<ReactiveState>& type);

}  // namespace Reactive
