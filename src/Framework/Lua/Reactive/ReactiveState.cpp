/*
 * Mirrors a Lua table, recording which handler reads each key and queueing those handlers when the
 * key is written. Positions live in the dense ArrayPart and names in TablePart; nested tables
 * become child states that point back through a raw parent_. Reads note the running handler on the
 * entry's list, while SetIndex goes through Write and ReplaceDiscardableValue and then queues that
 * list. Two further lists serve readers of the array length and of the set of names. Handlers are
 * only queued here and run later, in TrackingManager's validation pass.
 */
#include "Framework/Lua/Reactive/ReactiveState.h"

#include <algorithm>
#include <cmath>

#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/LuaReleaseList.h"
#include "Framework/Lua/Reactive/ReactiveStateWrapper.h"
#include "Framework/Lua/Reactive/TableWrapper.h"
#include "platform/lua/ScriptError.h"
#include "platform/lua/Stack.h"
#include "platform/lua/StackTop.h"
#include "platform/lua/ValueText.h"

namespace Reactive {

using OrvexGames::LuaMap;

DependenciesTrackingManager ReactiveState::TrackingManager;

namespace {

const OrvexGames::LuaReleaseList::Place releasePlace(OrvexGames::LuaReleaseList::Holder::ReactiveTracking,
                                                     [] { ReactiveState::TrackingManager.Release(); });

// A dense array part fills every position below one that is written or read
// with tracking; farther than this past its end is refused.
constexpr int kMaxPositionsPastEnd = 1 << 20;

lua::ScriptError KeyError(const std::string& key, const std::string& why) {
    return lua::ScriptError("Trying to index Reactive state with " + key + ", " + why);
}

bool IsNilValue(const std::optional<lua::Ref>& value) { return !value || value->IsNil(); }

}  // namespace

ReactiveState::ReactiveState(ReactiveState* parent)
    : arrayLenDependencies_(DataDependencyList::New()),
      newKeyDependencyList_(DataDependencyList::New()),
      parent_(parent) {}

// A child can outlive this state when something else holds it, so its raw parent_ is cleared;
// otherwise its next NotifyChanged would climb into a destroyed state. Slots made by a resize may
// have no reader list, hence the null test.
ReactiveState::~ReactiveState() {
    auto release = [](Entry& entry) {
        if (entry.Dependencies != nullptr) entry.Dependencies->Free();
        if (entry.Child) entry.Child->parent_ = nullptr;
    };
    for (Entry& slot : ArrayPart) release(slot);
    for (auto& [name, entry] : TablePart) release(entry);
    arrayLenDependencies_->Free();
    newKeyDependencyList_->Free();
}

std::shared_ptr<ReactiveState> ReactiveState::Create(ReactiveState* parent, const lua::Ref& content) {
    lua_State* L = LuaMap::Thread();
    lua::StackTop top(L);
    content.Push(L);
    return Create(parent, L, -1);
}

std::shared_ptr<ReactiveState> ReactiveState::Create(ReactiveState* parent, lua_State* L, int content) {
    auto state = std::make_shared<ReactiveState>(parent);
    if (!lua_isnoneornil(L, content)) state->ReplaceContent(L, content);
    return state;
}

// --- keys and reads ----------------------------------------------------------

ReactiveState::Key ReactiveState::KeyOf(lua_State* L, int index) const {
    switch (lua_type(L, index)) {
        case LUA_TSTRING: {
            size_t size = 0;
            // The view points into Lua's own string, so the Key is good only while that string
            // stays referenced, as by its stack slot.
            const char* name = lua_tolstring(L, index, &size);
            return Key{std::string_view(name, size)};
        }
        case LUA_TNUMBER: {
            const lua_Number number = lua_tonumber(L, index);
            if (!std::isfinite(number)) throw KeyError(lua::DebugText(L, index), "positions must be finite numbers");
            // Fractions are cut before the range test: 2.7 addresses position 2, while 0.9 becomes
            // 0 and is refused.
            const lua_Number position = std::trunc(number);
            if (position < 1) throw KeyError(lua::DebugText(L, index), "positions start at 1");
            // Compared as lua_Number ahead of the cast, since converting an out-of-range number to
            // int is undefined. With 3 slots the last position accepted is 1048579.
            if (position > static_cast<lua_Number>(ArrayPart.size()) + kMaxPositionsPastEnd) {
                throw KeyError(lua::DebugText(L, index), "positions more than 1048576 past the end of the array part (" +
                                                             std::to_string(ArrayPart.size()) + ") not allowed");
            }
            return Key{{}, static_cast<int>(position)};
        }
        default:
            throw KeyError(lua::DebugText(L, index), "string or number only allowed");
    }
}

ReactiveState::Key ReactiveState::PositionKey(int position) const {
    if (position < 1) throw KeyError(std::to_string(position), "positions start at 1");
    if (static_cast<std::size_t>(position) > ArrayPart.size() + kMaxPositionsPastEnd) {
        throw KeyError(std::to_string(position), "positions more than 1048576 past the end of the array part (" +
                                                     std::to_string(ArrayPart.size()) + ") not allowed");
    }
    return Key{{}, position};
}

ReactiveState::Entry* ReactiveState::Find(const Key& key) {
    // Position 0 marks a name key; position 3 is ArrayPart[2]. Nothing is created here, and a
    // pointer to a slot holds only until ArrayPart is resized, inserted into or erased from.
    if (key.Position > 0) {
        return static_cast<std::size_t>(key.Position) <= ArrayPart.size() ? &ArrayPart[key.Position - 1] : nullptr;
    }
    const auto found = TablePart.find(key.Name);
    return found != TablePart.end() ? &found->second : nullptr;
}

ReactiveState::Entry& ReactiveState::TrackNonExistent(const Key& key) {
    Entry* entry = nullptr;
    // Leaves an entry without a value, so that a later write finds the reader. Tracking position 5
    // of a 2-slot part adds empty slots 3 to 5; arrayLen_ stays as it was.
    if (key.Position > 0) {
        if (ArrayPart.size() < static_cast<std::size_t>(key.Position)) ArrayPart.resize(key.Position);
        entry = &ArrayPart[key.Position - 1];
    } else {
        entry = &TablePart.try_emplace(std::string(key.Name)).first->second;
    }
    if (entry->Dependencies == nullptr) entry->Dependencies = DataDependencyList::New();
    return *entry;
}

void ReactiveState::Record(DataDependencyList* list) {
    if (const auto& tracking = TrackingManager.CurrentlyTracking) list->Add(tracking);
}

void ReactiveState::PushItem(lua_State* L, int key) { Read(L, KeyOf(L, key)); }

void ReactiveState::Read(lua_State* L, const Key& item) {
    Entry* entry = Find(item);
    if (const auto& tracking = TrackingManager.CurrentlyTracking) {
        // The pointer is taken afresh, as growing ArrayPart can move its slots. Outside a handler
        // a missing key stays missing and reads as nil.
        if (entry == nullptr || entry->Dependencies == nullptr) entry = &TrackNonExistent(item);
        entry->Dependencies->Add(tracking);
    }
    if (entry != nullptr && entry->Value) {
        entry->Value->Push(L);
    } else {
        lua_pushnil(L);
    }
}

void ReactiveState::PushItem(lua_State* L, std::string_view key) { Read(L, Key{key}); }

lua::Ref ReactiveState::Item(std::string_view key) {
    lua_State* L = LuaMap::Thread();
    PushItem(L, key);
    return lua::Ref::Pop(L);
}

lua::Ref ReactiveState::Item(int position) {
    lua_State* L = LuaMap::Thread();
    Read(L, PositionKey(position));
    return lua::Ref::Pop(L);
}

const ReactiveState::Entry* ReactiveState::RereadSlot(int position, DataDependencyLink& read) {
    const Key key = PositionKey(position);
    Entry* entry = Find(key);
    if (const auto& tracking = TrackingManager.CurrentlyTracking) {
        if (entry == nullptr || entry->Dependencies == nullptr) entry = &TrackNonExistent(key);
        DataDependencyList& readers = *entry->Dependencies;
        // The link is tried first, since Add renews a record only when it is the list's last.
        // After an insert or removal this position may carry another entry's list; then a record
        // is added there and the link holds that list instead.
        if (!read.IsOn(readers) || !read.Reread(tracking)) {
            readers.Add(tracking);
            read.Hold(readers);
        }
    }
    return entry;
}

int ReactiveState::GetArrayLen(bool track) {
    if (track) Record(arrayLenDependencies_);
    return arrayLen_;
}

// --- writes -------------------------------------------------------------------

void ReactiveState::SetIndex(std::string_view key, const lua::Ref& value) {
    lua_State* L = LuaMap::Thread();
    lua::StackTop top(L);
    value.Push(L);
    Write(L, Key{key}, -1, 0);
}

void ReactiveState::SetIndex(int position, const lua::Ref& value) {
    lua_State* L = LuaMap::Thread();
    lua::StackTop top(L);
    value.Push(L);
    Write(L, PositionKey(position), -1, 0);
}

void ReactiveState::SetIndex(lua_State* L, int key, int value) { Write(L, KeyOf(L, key), value, 0); }

void ReactiveState::Write(lua_State* L, const Key& key, int value, int fillDepth) {
    value = lua_absindex(L, value);
    Entry* old = Find(key);
    const bool tableLike = IsTableLike(L, value);

    if (old != nullptr && old->Child) {
        if (tableLike) {
            // In place: Lua references to the child see the new content.
            if (fillDepth > 0) {
                old->Child->Fill(L, value, fillDepth + 1);
            } else {
                old->Child->ReplaceContent(L, value);
            }
            // The entry still holds the same child, so this method tells neither the key's readers
            // nor the observers; changes inside the child climb to this state through parent_.
            return;
        }
        // Clear comes first because Detach resets old->Child. After ReplaceDiscardableValue, old
        // must not be used: a nil written to a name without live readers erases its entry.
        old->Child->Clear();
        Detach(*old);
        Entry* entry = ReplaceDiscardableValue(L, key, value, nullptr);
        if (entry != nullptr) entry->Dependencies->InvalidateDependencies(TrackingManager);
        NotifyChanged();
        return;
    }

    // An absent old value equals nothing, nil included.
    bool wasAbsent = old == nullptr || !old->Value;
    bool changed = true;
    if (!wasAbsent) {
        old->Value->Push(L);
        wasAbsent = lua_isnil(L, -1);
        // Writing 5 over 5 is no change and tells nobody, while a table-like value counts as a
        // change without a comparison, since it gets a new child state.
        changed = tableLike || lua_rawequal(L, -1, value) == 0;
        lua_pop(L, 1);
    }
    if (changed) {
        lua::StackTop top(L);
        std::shared_ptr<ReactiveState> child;
        if (tableLike) {
            // The child is filled before it is stored, so an error while copying leaves the old
            // entry in place.
            child = std::make_shared<ReactiveState>(this);
            if (fillDepth > 0) {
                child->Fill(L, value, fillDepth + 1);
            } else {
                child->ReplaceContent(L, value);
            }
            lua::Push(L, child);
            value = lua_gettop(L);
        }
        Entry* entry = ReplaceDiscardableValue(L, key, value, std::move(child));
        if (entry != nullptr) entry->Dependencies->InvalidateDependencies(TrackingManager);
        NotifyChanged();
    }
    // Those who walked the names could not record one that did not exist, so they wait on this
    // list. A second NotifyChanged adds no second run: Invalidate skips a handler that is still
    // queued.
    if (wasAbsent) {
        newKeyDependencyList_->InvalidateDependencies(TrackingManager);
        NotifyChanged();
    }
}

// Returns the entry whose readers the caller must tell, always with a list, or null when there is
// none. A nil erases a name without live readers but only empties a slot, as erasing that would
// shift the positions behind it. Write detaches an old child beforehand.
ReactiveState::Entry* ReactiveState::ReplaceDiscardableValue(lua_State* L, const Key& key, int value,
                                                              std::shared_ptr<ReactiveState> child) {
    const bool isNil = lua_isnil(L, value);
    if (key.Position == 0) {
        auto found = TablePart.find(key.Name);
        if (isNil) {
            if (found == TablePart.end()) return nullptr;
            Entry& entry = found->second;
            // Swept before counting, as stale records would pass for readers: with 3 stale and no
            // live ones the count drops to 0, the list returns to the pool and the name goes.
            entry.Dependencies->GarbageCollect();
            if (entry.Dependencies->Count() == 0) {
                entry.Dependencies->Free();
                TablePart.erase(found);
                return nullptr;
            }
            entry.Value.reset();
            return &entry;
        }
        if (found == TablePart.end()) found = TablePart.emplace(std::string(key.Name), Entry{}).first;
        Entry& entry = found->second;
        entry.Value.emplace(L, value);
        entry.Child = std::move(child);
        if (entry.Dependencies == nullptr) entry.Dependencies = DataDependencyList::New();
        return &entry;
    }

    const int position = key.Position;
    if (ArrayPart.size() < static_cast<std::size_t>(position)) ArrayPart.resize(position);
    Entry& slot = ArrayPart[position - 1];
    if (isNil) {
        slot.Value.reset();
        ShrinkArrayLen(position);
        return slot.Dependencies != nullptr ? &slot : nullptr;
    }
    slot.Value.emplace(L, value);
    slot.Child = std::move(child);
    if (slot.Dependencies == nullptr) slot.Dependencies = DataDependencyList::New();
    // Only a write past the length can extend it. In {a, hole, c} the length is 1: filling
    // position 2 makes it 3, while writing position 4 leaves it at 1.
    if (position > arrayLen_) GrowArrayLen(arrayLen_);
    return &slot;
}

void ReactiveState::ShrinkArrayLen(int from) {
    // Walks down from the emptied slot to the nearest value: in {a, b, c} a nil at 2 gives length
    // 1, though c keeps its slot. From beyond the length the walk stops at arrayLen_ or above, and
    // nothing changes.
    int length = from;
    while (length >= 1 && !ArrayPart[length - 1].Value) --length;
    if (length < arrayLen_) ChangeArrayLen(length);
}

void ReactiveState::GrowArrayLen(int from) {
    int length = from;
    while (static_cast<std::size_t>(length) < ArrayPart.size() && !IsNilValue(ArrayPart[length].Value)) ++length;
    if (length > arrayLen_) ChangeArrayLen(length);
}

void ReactiveState::ChangeArrayLen(int length) {
    if (length == arrayLen_) return;
    arrayLenDependencies_->InvalidateDependencies(TrackingManager);
    arrayLen_ = length;
    NotifyChanged();
}

// --- array operations ----------------------------------------------------------------

void ReactiveState::Insert(lua_State* L, int position, int value) {
    const Key key = PositionKey(position);
    value = lua_absindex(L, value);
    Entry entry;
    if (IsTableLike(L, value)) {
        entry.Child = Create(this, L, value);
        lua::Push(L, entry.Child);
        entry.Value = lua::Ref::Pop(L);
    } else if (!lua_isnil(L, value)) {
        entry.Value.emplace(L, value);
    }
    // The entry is complete by now, so a failed copy leaves the array as it was. Readers from here
    // on are told because the values move up by one; their lists travel with the entries, but
    // emptied.
    InvalidateSlotsFrom(key.Position);
    if (ArrayPart.size() < static_cast<std::size_t>(key.Position - 1)) ArrayPart.resize(key.Position - 1);
    entry.Dependencies = DataDependencyList::New();
    ArrayPart.insert(ArrayPart.begin() + (key.Position - 1), std::move(entry));
    newKeyDependencyList_->InvalidateDependencies(TrackingManager);
    GrowArrayLen(arrayLen_);
}

lua::Ref ReactiveState::RemoveAt(int position) {
    const Key key = PositionKey(position);
    InvalidateSlotsFrom(key.Position);
    return TakeSlot(key.Position);
}

std::vector<lua::Ref> ReactiveState::RemoveAll(const std::function<bool(const lua::Ref&, int)>& test) {
    std::vector<lua::Ref> removed;
    const int length = arrayLen_;
    int lowest = length + 1;
    try {
        // Going down, a removal shifts only positions already tested. With length 4 and a test
        // true for 2 and 4, slot 4 is taken first, then 2; the result keeps that order, and the
        // slots from 2 on are told after the loop.
        for (int position = length; position >= 1; --position) {
            // A test that shrank the state leaves nothing to take there.
            if (static_cast<std::size_t>(position) > ArrayPart.size()) continue;
            const std::optional<lua::Ref>& value = ArrayPart[position - 1].Value;
            if (!test(value ? *value : lua::Ref(), position)) continue;
            removed.push_back(TakeSlot(position));
            lowest = position;
        }
    } catch (...) {
        // What was taken stays taken; the slots that moved down still tell their readers.
        InvalidateSlotsFrom(lowest);
        throw;
    }
    InvalidateSlotsFrom(lowest);
    return removed;
}

lua::Ref ReactiveState::TakeSlot(int position) {
    // Moved out before the erase, which shifts the later slots down. Only this slot's readers are
    // told here; the callers tell those of the shifted slots through InvalidateSlotsFrom.
    Entry slot = std::move(ArrayPart[position - 1]);
    ArrayPart.erase(ArrayPart.begin() + (position - 1));
    if (slot.Dependencies != nullptr) {
        slot.Dependencies->InvalidateDependencies(TrackingManager);
        slot.Dependencies->Free();
    }
    if (slot.Child) Detach(slot);
    // The values behind the slot moved down: the length ends at the first hole again.
    int length = position <= arrayLen_ ? arrayLen_ - 1 : arrayLen_;
    while (static_cast<std::size_t>(length) < ArrayPart.size() && !IsNilValue(ArrayPart[length].Value)) ++length;
    // In {a, b, hole, d} the length is 2: taking position 3 brings d next to b and makes it 3,
    // while taking position 1 leaves b before the hole and makes it 1.
    ChangeArrayLen(length);
    return slot.Value ? std::move(*slot.Value) : lua::Ref();
}

void ReactiveState::InvalidateSlotsFrom(int position) {
    for (std::size_t i = static_cast<std::size_t>(position - 1); i < ArrayPart.size(); ++i) {
        if (ArrayPart[i].Dependencies != nullptr) ArrayPart[i].Dependencies->InvalidateDependencies(TrackingManager);
    }
}

void ReactiveState::Detach(Entry& entry) {
    entry.Child->parent_ = nullptr;
    entry.Child.reset();
}

// --- observers ----------------------------------------------------------------------

std::shared_ptr<ReactiveLuaCallback> ReactiveState::AddReactiveObserver(const lua::Ref& callback) {
    lua_State* L = LuaMap::Thread();
    lua::Push(L, shared_from_this());
    auto observer = std::make_shared<ReactiveLuaCallback>(callback, lua::Ref::Pop(L));
    notifyChanged_.push_back(observer);
    return observer;
}

bool ReactiveState::RemoveReactiveObserver(const std::shared_ptr<ValidateHandler>& handler) {
    const auto found = std::find(notifyChanged_.begin(), notifyChanged_.end(), handler);
    if (found == notifyChanged_.end()) return false;
    notifyChanged_.erase(found);
    // The observer may be queued already; StopTracking also takes it out of the queue, so it does
    // not run after its removal.
    TrackingManager.StopTracking(handler);
    return true;
}

void ReactiveState::NotifyChanged() {
    // Ancestors go first, so with a first-in, first-out queue the root's observers run before
    // those of the state that changed. Several changes before a pass still give an observer one
    // run, as it is queued once.
    if (parent_ != nullptr) parent_->NotifyChanged();
    for (const auto& observer : notifyChanged_) TrackingManager.Invalidate(observer);
}

// --- table-like values -------------------------------------------------------------

ReactiveState* ReactiveState::AsReactiveState(lua_State* L, int index) {
    // No type derives from the state, so its own type is the one to match.
    const lua::Holder* holder = lua::host::ToHolder(L, index);
    if (holder == nullptr || holder->Type() != &lua::TypeOf<ReactiveState>()) return nullptr;
    return static_cast<ReactiveState*>(holder->Get());
}

std::shared_ptr<ReactiveState> ReactiveState::AsReactiveState(const lua::Ref& value) {
    lua_State* L = LuaMap::Thread();
    value.Push(L);
    ReactiveState* state = AsReactiveState(L, -1);
    lua_pop(L, 1);
    return state != nullptr ? state->shared_from_this() : nullptr;
}

bool ReactiveState::IsTableLike(lua_State* L, int index) {
    return lua_istable(L, index) || AsReactiveState(L, index) != nullptr;
}

bool ReactiveState::IsTableLike(const lua::Ref& value) {
    lua_State* L = LuaMap::Thread();
    value.Push(L);
    const bool tableLike = IsTableLike(L, -1);
    lua_pop(L, 1);
    return tableLike;
}

std::unique_ptr<ITableLikeWrapper> ReactiveState::WrapTableLike(lua_State* L, int index) {
    if (lua_istable(L, index)) return std::make_unique<TableWrapper>(lua::Ref(L, index));
    if (ReactiveState* state = AsReactiveState(L, index)) {
        return std::make_unique<ReactiveStateWrapper>(state->shared_from_this());
    }
    return nullptr;
}

std::unique_ptr<ITableLikeWrapper> ReactiveState::WrapTableLike(const lua::Ref& value) {
    lua_State* L = LuaMap::Thread();
    value.Push(L);
    auto wrapper = WrapTableLike(L, -1);
    lua_pop(L, 1);
    return wrapper;
}

void ReactiveState::StringValuePairs(const PairVisitor& visit) {
    // Recorded before the walk, so that even a walk that finds nothing, or stops early, hears of a
    // new name.
    Record(newKeyDependencyList_);
    for (const auto& [name, entry] : TablePart) {
        if (!entry.Value) continue;
        // Entries kept only for their readers were skipped above. Names after the one where the
        // visitor stops are not recorded, so changes to their values do not queue this reader.
        Record(entry.Dependencies);
        if (!visit(name, *entry.Value)) return;
    }
}

}  // namespace Reactive
