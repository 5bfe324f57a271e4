/*
 * Forwards each bus operation to GameEvent, with the participant turned into an EventObject on the
 * way by implicit conversion. It holds no state, so subscriptions made here and directly on
 * GameEvent share the same entries. Event names that are not strings are first turned into text by
 * TextOf.
 */
#pragma once

#include <concepts>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Framework/Events/Callback.h"
#include "Framework/Events/GameEvent.h"
#include "Framework/Events/IGameEvent.h"

namespace OrvexGames {

// The bus operations of a participant, with the participant as observer or sender.
class GameEventExtensionMethods {
public:
    template <class T>
    static void On(const IGameEvent& observer, const std::string& type, Callback<T> callback) {
        GameEvent::On<T>(observer, type, std::move(callback));
    }
    // One subscription per name, in order; a name may be any value with a
    // text form, such as an enumeration that prints its names.
    template <class T, class... Names>
        requires(sizeof...(Names) > 0)
    static void On(const IGameEvent& observer, const Callback<T>& callback, const Names&... eventTypes) {
        (GameEvent::On<T>(observer, TextOf(eventTypes), callback), ...);
    }
    template <class T>
    static void On(const IGameEvent& observer, const std::vector<std::string>& typesList,
                   Callback<T> callback) {
        // The callback is moved only this far; GameEvent then copies it for each name. An empty
        // list subscribes nothing.
        GameEvent::On<T>(observer, typesList, std::move(callback));
    }
    // With callbacks A, this one and C subscribed in that order, the first event calls all three
    // and later events call none of them, because the whole entry is removed.
    template <class T>
    static void Once(const IGameEvent& observer, const std::string& type, Callback<T> callback) {
        GameEvent::Once<T>(observer, type, std::move(callback));
    }
    // T is deduced from the declared type of `e`, so an event passed as a GameEvent& reaches only
    // the observers of GameEvent itself. `e` is not const because the emit writes its sender and
    // observer.
    template <class T>
    static void Emit(const IGameEvent& sender, T& e) {
        GameEvent::Emit<T>(sender, e);
    }
    static void UnsubscribeAll(const IGameEvent& observer) { GameEvent::UnsubscribeAll(observer); }
    template <class T>
    static void Unsubscribe(const IGameEvent& observer, const std::string& type) {
        GameEvent::Unsubscribe<T>(observer, type);
    }
    // Same effect as Unsubscribe.
    template <class T>
    static void Off(const IGameEvent& observer, const std::string& type) {
        GameEvent::Unsubscribe<T>(observer, type);
    }
    static void EnableEvents(const IGameEvent& observer) { GameEvent::EnableEvents(observer); }
    static void DisableEvents(const IGameEvent& observer) { GameEvent::DisableEvents(observer); }

private:
    template <class V>
    static std::string TextOf(const V& value) {
        if constexpr (std::convertible_to<const V&, std::string>) {
            return value;
        } else {
            std::ostringstream text;
            // An unscoped enumeration without its own output operator prints its number, so a
            // value of 2 would subscribe to the name "2".
            text << value;
            return text.str();
        }
    }
};

}  // namespace OrvexGames
