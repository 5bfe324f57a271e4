// The whole content of a state at once: replacing it by a deep copy of a
// table or state, emptying it, and copying it out into plain tables.
#include <memory>
#include <string>
#include <vector>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/Reactive/ContentCheck.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "Framework/Lua/Reactive/WalkDepth.h"
#include "platform/lua/ScriptError.h"
#include "platform/lua/StackTop.h"
#include "platform/lua/ValueText.h"

namespace Reactive {

using OrvexGames::LuaMap;

namespace {

// Pushes a plain copy of the table-like value at `index`, `depth` levels down
// the content (the top is 1), read the way a copy into a state reads it:
// positions 1 to the length and the string pairs, with nested tables and
// states copied too.
void PushSnapshot(lua_State* L, int index, int depth) {
    WalkDepth::Enter(L, depth, "ReplaceContent");
    const std::unique_ptr<ITableLikeWrapper> content = ReactiveState::WrapTableLike(L, index);
    const int length = content->Length();
    lua_createtable(L, length, 0);
    const int copy = lua_gettop(L);
    auto pushCopyOf = [L, depth](const lua::Ref& value) {
        value.Push(L);
        if (ReactiveState::IsTableLike(L, -1)) {
            PushSnapshot(L, -1, depth + 1);
            // PushSnapshot leaves its copy above the value it read, so that value is taken out to
            // leave one result for the store that follows.
            lua_remove(L, -2);
        }
    };
    for (int i = 0; i < length; ++i) {
        pushCopyOf(content->Get(i));
        lua_rawseti(L, copy, i + 1);
    }
    content->StringValuePairs(true, "ReplaceContent", [&](std::string_view key, const lua::Ref& value) {
        lua_pushlstring(L, key.data(), key.size());
        pushCopyOf(value);
        lua_rawset(L, copy);
        return true;
    });
}

}  // namespace

void ReactiveState::ReplaceContent(const lua::Ref& value) {
    lua_State* L = LuaMap::Thread();
    lua::StackTop top(L);
    value.Push(L);
    ReplaceContent(L, -1);
}

void ReactiveState::ReplaceContent(lua_State* L, int value) {
    value = lua_absindex(L, value);
    // Fill changes this state while it reads the content, so content that overlaps it must be
    // copied first. With s = {a = {b = 1}} replaced by its own child a, Fill would find no key "a"
    // in the content and clear that child before reading b, leaving s empty. Filled from the
    // snapshot, s ends as {b = 1}.
    bool readsThisSubtree = false;
    if (const ReactiveState* source = AsReactiveState(L, value)) {
        readsThisSubtree = ContentCheck::SubtreesOverlap(source, this);
    } else if (lua_istable(L, value)) {
        readsThisSubtree = ContentCheck(L, *this).ReadsDestination(value);
    } else {
        throw lua::ScriptError("ReplaceContent: content should be table or ReactiveState, got " +
                               lua::DebugText(L, value));
    }
    if (!readsThisSubtree) {
        Fill(L, value, 1);
        return;
    }
    // The copy would change the content it reads: take that content first.
    lua::StackTop top(L);
    PushSnapshot(L, value, 1);
    Fill(L, -1, 1);
}

// Sets the array first, then drops the map keys the content lacks, then writes the content's
// string pairs. For {1, 2, 3, 4} filled from {1, 9}, the length becomes 2, slots 4 and 3 are
// disposed of, position 1 is written with an equal value and position 2 gets 9.
void ReactiveState::Fill(lua_State* L, int value, int depth) {
    WalkDepth::Enter(L, depth, "ReplaceContent");
    value = lua_absindex(L, value);
    const std::unique_ptr<ITableLikeWrapper> content = WrapTableLike(L, value);
    const int length = content->Length();
    ChangeArrayLen(length);
    while (ArrayPart.size() > static_cast<std::size_t>(length)) {
        Entry removed = std::move(ArrayPart.back());
        ArrayPart.pop_back();
        Dispose(removed);
    }
    for (int i = 0; i < length; ++i) {
        lua::StackTop top(L);
        content->Get(i).Push(L);
        // The depth is at least 1 here, which tells Write that this belongs to a fill and is not a
        // write of its own.
        Write(L, Key{{}, i + 1}, -1, depth);
    }

    // Names are collected first because erasing inside the loop would invalidate its iterator.
    // Placeholders are tested like present entries, so one whose key the content lacks goes too
    // and its readers are queued.
    std::vector<std::string> gone;
    for (const auto& [name, entry] : TablePart) {
        content->Push(L, name);
        if (lua_isnil(L, -1)) gone.push_back(name);
        lua_pop(L, 1);
    }
    for (const std::string& name : gone) {
        const auto found = TablePart.find(name);
        Entry removed = std::move(found->second);
        TablePart.erase(found);
        Dispose(removed);
    }

    content->StringValuePairs(true, "ReplaceContent", [&](std::string_view key, const lua::Ref& element) {
        lua::StackTop top(L);
        element.Push(L);
        Write(L, Key{key}, -1, depth);
        return true;
    });
}

// Callers move the entry out of its container first, so the state no longer holds it while its
// readers are queued. Queueing must come before Free, which gives the list up.
void ReactiveState::Dispose(Entry& entry) {
    if (entry.Dependencies != nullptr) {
        entry.Dependencies->InvalidateDependencies(TrackingManager);
        entry.Dependencies->Free();
        entry.Dependencies = nullptr;
    }
    if (entry.Child) {
        // Cleared while still attached, because the child's Clear also queues the observers of its
        // ancestors and Detach would cut it off from them.
        entry.Child->Clear();
        Detach(entry);
    }
}

void ReactiveState::Clear() {
    if (!ArrayPart.empty() || !TablePart.empty()) NotifyChanged();
    for (Entry& slot : ArrayPart) {
        if (slot.Child) {
            slot.Child->Clear();
            Detach(slot);
        }
        // An empty array slot has no list. The map loop below needs no such test, since a map
        // entry has one even as a placeholder.
        if (slot.Dependencies != nullptr) {
            slot.Dependencies->InvalidateDependencies(TrackingManager);
            slot.Dependencies->Free();
        }
    }
    ArrayPart.clear();
    ChangeArrayLen(0);
    for (auto& [name, entry] : TablePart) {
        if (entry.Child) {
            entry.Child->Clear();
            Detach(entry);
        }
        entry.Dependencies->InvalidateDependencies(TrackingManager);
        entry.Dependencies->Free();
    }
    TablePart.clear();
}

lua::Ref ReactiveState::ToTable() {
    lua_State* L = LuaMap::Thread();
    PushTable(L, 1);
    return lua::Ref::Pop(L);
}

void ReactiveState::PushTable(lua_State* L, int depth) {
    WalkDepth::Enter(L, depth, "ToTable");
    Record(newKeyDependencyList_);
    lua_createtable(L, static_cast<int>(ArrayPart.size()), static_cast<int>(TablePart.size()));
    const int table = lua_gettop(L);
    auto pushCopyOf = [L, depth](const Entry& entry) {
        Record(entry.Dependencies);
        // The Value of such an entry is the child's userdata; pushing it would put the live state
        // into the plain copy.
        if (entry.Child) {
            entry.Child->PushTable(L, depth + 1);
        } else {
            entry.Value->Push(L);
        }
    };
    for (std::size_t i = 0; i < ArrayPart.size(); ++i) {
        // Skipping keeps positions: values at 1 and 3 around an empty slot 2 become t[1] and t[3].
        // Slots behind the first hole are copied too, although the length leaves them out.
        if (!ArrayPart[i].Value) continue;
        pushCopyOf(ArrayPart[i]);
        lua_rawseti(L, table, static_cast<int>(i) + 1);
    }
    for (const auto& [name, entry] : TablePart) {
        if (!entry.Value) continue;
        lua_pushlstring(L, name.data(), name.size());
        pushCopyOf(entry);
        lua_rawset(L, table);
    }
}

}  // namespace Reactive
