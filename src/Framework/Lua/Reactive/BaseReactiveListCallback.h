#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Framework/Lua/Reactive/DataDependencyLink.h"
#include "Framework/Lua/Reactive/IStopTrackingNotify.h"
#include "Framework/Lua/Reactive/ReactiveState.h"
#include "Framework/Lua/Reactive/UntrackedScope.h"
#include "Framework/Lua/Reactive/ValidateHandler.h"
#include "platform/engine/frame/Log.h"

namespace Reactive {

// Mirrors a list of reactive states (the items) into entries of type T that the
// subclass makes, updates and removes. Items are matched to entries by key: an
// item whose key is known keeps its entry wherever it moved, even as another
// state. Each item has an UpdateHandler of its own, so a change in one item's
// data re-runs that item's update alone; the RerrangeCallback hands out the
// order after the item handlers of a run.
//
// The records of what they read keep the handlers alive, and through their
// items the handlers keep those records: a stopped list lets go of its item
// handlers, their items and entries, and its callbacks, so all of it can go.
template <class T>
class BaseReactiveListCallback : public ValidateHandler,
                                 public IStopTrackingNotify,
                                 public std::enable_shared_from_this<BaseReactiveListCallback<T>> {
public:
    // The items of a run, in order. Held by pointer: the source keeps them
    // until a callback runs, so a run over unchanged items changes no
    // reference count. Before a callback, KeepFrom shares those still to be
    // matched, which the callback could let go of.
    struct Items {
        void KeepFrom(std::size_t first) {
            if (AllKept) return;
            for (std::size_t i = first; i < States.size(); ++i) Kept.push_back(States[i]->shared_from_this());
            AllKept = true;
        }

        std::vector<ReactiveState*> States;
        std::vector<std::shared_ptr<ReactiveState>> Kept;
        // Set once Kept holds every item from the first not yet matched on.
        bool AllKept = false;
    };

    class UpdateHandler : public ValidateHandler, public std::enable_shared_from_this<UpdateHandler> {
      public:
        // Makes the entry at once.
        UpdateHandler(BaseReactiveListCallback& owner, std::shared_ptr<ReactiveState> rs, std::string key,
                      int index)
            : owner_(&owner),
              Rs(std::move(rs)),
              Index(index),
              Key(std::move(key)),
              Entry(owner.NewItem(Rs)) {}

        // Updates the entry, after the list when the list is queued too; a key
        // that changed is left to the list, which has recorded the key field.
        // While the list's read of the key field holds, the key is the one
        // the list matched.
        void Validate() override {
            if (owner_ == nullptr) return;
            if (owner_->IsInList()) {
                ReactiveState::TrackingManager.Invalidate(this->shared_from_this());
                return;
            }
            const RunScope run(*owner_);
            if (keyRead_.Holds() || owner_->ExtractKey(*Rs, true) == std::string_view(Key)) {
                owner_->UpdateItem(Rs, Entry, Index);
            }
        }

      private:
        friend class BaseReactiveListCallback;
        void Detach() {
            owner_ = nullptr;
            Rs.reset();
            Entry = T();
        }

        // Null once the list is gone or has let go of it.
        BaseReactiveListCallback* owner_;

      public:
        // From here to keyRead_, what the list run reads of every handler: one
        // cache line, so matching an unchanged item costs one miss here.
        alignas(64) std::shared_ptr<ReactiveState> Rs;
        // The item's 0-based place in the filtered source.
        int Index;

      private:
        // The list run that last found the key.
        std::uint64_t seenInRun_ = 0;
        // The list's read of the key field of Rs.
        DataDependencyLink keyRead_;

      public:
        std::string Key;
        T Entry;
    };

    class RerrangeCallback : public ValidateHandler {
      public:
        explicit RerrangeCallback(BaseReactiveListCallback& owner) : owner_(&owner) {}
        void Validate() override {
            if (owner_ == nullptr) return;
            const RunScope run(*owner_);
            owner_->RearrangedItems(owner_->latestItems_);
        }

      private:
        friend class BaseReactiveListCallback;
        BaseReactiveListCallback* owner_;
    };

    ~BaseReactiveListCallback() override {
        // The queue or the items' records may keep the handlers beyond the list.
        for (auto& [key, handler] : existing_) handler->owner_ = nullptr;
        rearrangeValidationHandler_->owner_ = nullptr;
    }

    // The list run: reads the items, matches them to the entries by key, makes
    // entries for new keys, removes those of keys gone and queues the item
    // handlers whose place or state changed, then the rearrange handler.
    void Validate() override {
        if (stopped_) return;
        const RunScope scope(*this);
        // Local to the run: a callback that runs another list cannot disturb it.
        Items items;
        GetItems(items);
        if (stopped_) return;
        const int count = static_cast<int>(items.States.size());
        const std::uint64_t run = ++runs_;
        // Each item is first looked for at the place behind the one the item
        // before it had, so a list that kept its order, or moved a block of
        // it, matches its items without a key lookup.
        const std::vector<UpdateHandler*> previous = latestHandlers_;
        std::size_t guess = 0;
        latestItems_.resize(items.States.size());
        latestHandlers_.resize(items.States.size(), nullptr);
        std::size_t seen = 0;
        bool changed = false;
        const auto& tracking = ReactiveState::TrackingManager.CurrentlyTracking;
        for (int i = 0; i < count && !stopped_; ++i) {
            ReactiveState* item = items.States[i];
            UpdateHandler* handler = guess < previous.size() ? previous[guess] : nullptr;
            // The guess has this very item, whose key field is unchanged since
            // the guess was matched to it: the key is the guess's.
            if (handler == nullptr || handler->Rs.get() != item || !handler->keyRead_.Reread(tracking)) {
                const auto [key, keyField] = ReadKey(*item, false);
                // Taken before any callback, which may change the field.
                DataDependencyLink keyRead;
                if (keyField != nullptr && tracking) keyRead.Hold(*keyField);
                if (handler == nullptr || handler->Key != key) {
                    const auto found = existing_.find(key);
                    handler = found != existing_.end() ? found->second.get() : nullptr;
                }
                if (handler == nullptr) {
                    items.KeepFrom(i);
                    auto made = MakeUpdateHandler(item->shared_from_this(), std::string(key), i);
                    // A callback that ran this list again: that run matched the items afresh.
                    if (runs_ != run) return;
                    handler = made.get();
                    existing_.emplace(handler->Key, made);
                    ReactiveState::TrackingManager.Invalidate(std::move(made));
                    changed = true;
                } else {
                    guess = static_cast<std::size_t>(handler->Index) + 1;
                }
                handler->keyRead_ = keyRead;
            } else {
                guess = static_cast<std::size_t>(handler->Index) + 1;
            }
            if (handler->Index != i) {
                handler->Index = i;
                ReactiveState::TrackingManager.Invalidate(handler->shared_from_this());
                changed = true;
            }
            if (handler->Rs.get() != item) {
                handler->Rs = item->shared_from_this();
                ReactiveState::TrackingManager.Invalidate(handler->shared_from_this());
            }
            if (handler->seenInRun_ != run) {
                handler->seenInRun_ = run;
                ++seen;
            }
            if (latestHandlers_[i] != handler) {
                latestHandlers_[i] = handler;
                latestItems_[i] = handler->Entry;
            }
        }
        if (stopped_) return;
        if (seen != existing_.size() && RemoveStale(run)) changed = true;
        if (changed) ReactiveState::TrackingManager.Invalidate(rearrangeValidationHandler_);
    }

    // Stops the item handlers and the rearrange handler, and lets go of them,
    // of the entries (none is removed) and of the callbacks: once the runs in
    // progress end, when the stop comes from one of their callbacks. A stopped
    // list never runs again.
    void StopTracking() override {
        for (const auto& [key, handler] : existing_) ReactiveState::TrackingManager.StopTracking(handler);
        ReactiveState::TrackingManager.StopTracking(rearrangeValidationHandler_);
        stopped_ = true;
        if (running_ == 0) Release();
    }

    // The item's key: the key field's string, recorded for the tracking handler
    // unless `disableTracking`; without a key field, or when the item has no
    // string there, the state's identity. Valid until the key field is next
    // written or the item goes.
    std::string_view ExtractKey(ReactiveState& rs, bool disableTracking) {
        return ReadKey(rs, disableTracking).first;
    }

protected:
    explicit BaseReactiveListCallback(std::optional<std::string> keyField)
        : keyField_(std::move(keyField)),
          rearrangeValidationHandler_(std::make_shared<RerrangeCallback>(*this)) {}

    // Fills `toList` with the current items, in order; with every item kept
    // when what holds them could go by the end of the call, or a callback ran
    // after they were read.
    virtual void GetItems(Items& toList) = 0;
    virtual T NewItem(const std::shared_ptr<ReactiveState>& rs) = 0;
    virtual void UpdateItem(const std::shared_ptr<ReactiveState>& rs, const T& entry, int index) = 0;
    virtual void RemoveItem(const T& entry) = 0;
    virtual void RearrangedItems(const std::vector<T>& entries) = 0;
    // Lets go of what the callbacks need, once the list is stopped.
    virtual void ReleaseCallbacks() = 0;

private:
    // A run of the list or of one of its handlers, which keeps the list alive
    // and what the run uses in place until it ends.
    class RunScope {
    public:
        explicit RunScope(BaseReactiveListCallback& list) : list_(list.shared_from_this()) { ++list_->running_; }
        ~RunScope() {
            if (--list_->running_ == 0 && list_->stopped_) list_->Release();
        }
        RunScope(const RunScope&) = delete;
        RunScope& operator=(const RunScope&) = delete;

    private:
        std::shared_ptr<BaseReactiveListCallback> list_;
    };

    // ExtractKey, with the dependency list of the key field when the key is its string.
    std::pair<std::string_view, DataDependencyList*> ReadKey(ReactiveState& rs, bool disableTracking) {
        if (!keyField_) return {rs.Guid(), nullptr};
        const auto found = rs.TablePart.find(*keyField_);
        if (found != rs.TablePart.end() && found->second.Value) {
            ReactiveState::Entry& field = found->second;
            lua_State* L = field.Value->State();
            field.Value->Push(L);
            if (lua_type(L, -1) == LUA_TSTRING) {
                size_t length = 0;
                // The field's value keeps the string.
                const char* text = lua_tolstring(L, -1, &length);
                lua_pop(L, 1);
                const auto& tracking = ReactiveState::TrackingManager.CurrentlyTracking;
                if (!disableTracking && tracking) field.Dependencies->Add(tracking);
                return {std::string_view(text, length), field.Dependencies};
            }
            lua_pop(L, 1);
        }
        engine::Log::Warning("Item in reactive list does not contain '" + *keyField_ + "' field:\n" +
                             ReactiveState::kLuaName);
        return {rs.Guid(), nullptr};
    }

    void Release() {
        for (const auto& [key, handler] : existing_) handler->Detach();
        existing_.clear();
        latestItems_.clear();
        latestHandlers_.clear();
        rearrangeValidationHandler_->owner_ = nullptr;
        ReleaseCallbacks();
    }

    // The entry is made untracked: what it reads is no input of the list, and
    // recording it would re-run the whole list for a change of one item.
    std::shared_ptr<UpdateHandler> MakeUpdateHandler(std::shared_ptr<ReactiveState> item, std::string key,
                                                     int index) {
        const UntrackedScope untracked;
        return std::make_shared<UpdateHandler>(*this, std::move(item), std::move(key), index);
    }

    // Removes the entries of the keys the run did not find, in their former
    // order; whether any went.
    bool RemoveStale(std::uint64_t run) {
        std::vector<std::shared_ptr<UpdateHandler>> stale;
        for (const auto& [key, handler] : existing_) {
            if (handler->seenInRun_ != run) stale.push_back(handler);
        }
        std::sort(stale.begin(), stale.end(),
                  [](const auto& a, const auto& b) { return a->Index < b->Index; });
        for (const auto& handler : stale) {
            if (stopped_) break;
            RemoveItem(handler->Entry);
            ReactiveState::TrackingManager.StopTracking(handler);
            handler->Detach();
            existing_.erase(handler->Key);
        }
        return !stale.empty();
    }

    // Looks keys up by view, so matching copies none.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };

    std::optional<std::string> keyField_;
    std::unordered_map<std::string, std::shared_ptr<UpdateHandler>, KeyHash, std::equal_to<>> existing_;
    // The entries in source order, as of the last run, and their handlers,
    // each of them in `existing_`.
    std::vector<T> latestItems_;
    std::vector<UpdateHandler*> latestHandlers_;
    std::shared_ptr<RerrangeCallback> rearrangeValidationHandler_;
    std::uint64_t runs_ = 0;
    // Runs of the list and of its handlers in progress.
    int running_ = 0;
    bool stopped_ = false;
};

}  // namespace Reactive
