#pragma once

#include <lua.hpp>

#include <exception>
#include <functional>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/lua/Errors.h"
#include "platform/lua/Stack.h"

namespace lua {

// Every host function enters through here: a C++ exception becomes a Lua error
// (ScriptError keeps its message, stack and inner error; any other host error
// travels boxed). Lua's own errors and yields pass through untouched.
// The thread (main state or coroutine) whose host function is running now;
// null outside any. Host code that calls back into Lua calls on it, so the
// scripts see the coroutine they are in.
namespace detail {
inline lua_State* runningThread = nullptr;
}  // namespace detail

inline lua_State* RunningThread() { return detail::runningThread; }

// A host function's frame: its thread runs, and a message handler kept by an
// outer frame is out of its reach.
class RunningThreadScope {
public:
    explicit RunningThreadScope(lua_State* L)
        : previous_(detail::runningThread), outerHandler_(detail::keptHandler) {
        detail::runningThread = L;
        detail::keptHandler = {};
    }
    ~RunningThreadScope() {
        detail::runningThread = previous_;
        detail::keptHandler = outerHandler_;
    }
    RunningThreadScope(const RunningThreadScope&) = delete;
    RunningThreadScope& operator=(const RunningThreadScope&) = delete;

private:
    lua_State* previous_;
    detail::KeptHandlerSlot outerHandler_;
};

template <class Body>
int Guard(lua_State* L, Body&& body) {
    try {
        RunningThreadScope scope(L);
        return body();
    } catch (const std::exception&) {
        PushError(L, std::current_exception());
    }
    return lua_error(L);
}

// Values for trailing arguments a script leaves out (absent or nil).
template <class... T>
struct Defaults {
    Defaults(T... given) : values(std::move(given)...) {}
    std::tuple<T...> values;
    static constexpr std::size_t kCount = sizeof...(T);
};
using NoDefaults = Defaults<>;

// The call signature of any callable; member functions take the object first.
template <class M>
struct CallOperator;
template <class F>
struct Signature : CallOperator<decltype(&F::operator())> {};
template <class R, class... A>
struct Signature<R (*)(A...)> {
    using Result = R;
    using Args = std::tuple<A...>;
};
template <class R, class... A>
struct Signature<R (*)(A...) noexcept> : Signature<R (*)(A...)> {};
template <class R, class... A>
struct Signature<R(A...)> : Signature<R (*)(A...)> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...)> : Signature<R (*)(C&, A...)> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const> : Signature<R (*)(const C&, A...)> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) noexcept> : Signature<R (*)(C&, A...)> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const noexcept> : Signature<R (*)(const C&, A...)> {};
template <class L, class R, class... A>
struct CallOperator<R (L::*)(A...) const> : Signature<R (*)(A...)> {};
template <class L, class R, class... A>
struct CallOperator<R (L::*)(A...)> : Signature<R (*)(A...)> {};
template <class L, class R, class... A>
struct CallOperator<R (L::*)(A...) const noexcept> : Signature<R (*)(A...)> {};
template <class L, class R, class... A>
struct CallOperator<R (L::*)(A...) noexcept> : Signature<R (*)(A...)> {};

namespace detail {

template <class A>
using Decayed = std::remove_cvref_t<A>;

// An argument as read from the stack: host objects by reference into their
// userdata, everything else by value.
template <class A>
decltype(auto) ReadArgument(lua_State* L, int index) {
    if constexpr (std::is_same_v<A, lua_State*>) {
        return L;
    } else {
        return Stack<Decayed<A>>::Check(L, index);
    }
}

template <class A>
using Stored = std::conditional_t<std::is_lvalue_reference_v<decltype(ReadArgument<A>(nullptr, 0))>,
                                  decltype(ReadArgument<A>(nullptr, 0)), Decayed<A>>;

template <class A, std::size_t I, std::size_t N, class D>
Stored<A> Argument(lua_State* L, int index, const D& defaults) {
    constexpr std::size_t firstDefault = N - D::kCount;
    if constexpr (I >= firstDefault) {
        if (lua_isnoneornil(L, index)) return std::get<I - firstDefault>(defaults.values);
    }
    return ReadArgument<A>(L, index);
}

template <class R>
int PushResult(lua_State* L, R&& result) {
    using T = Decayed<R>;
    if constexpr (requires { Stack<T>::kCount; }) {
        Stack<T>::Push(L, result);
        return Stack<T>::kCount;
    } else {
        Stack<T>::Push(L, std::forward<R>(result));
        return 1;
    }
}

// Converts the arguments from `first` on, in order, calls `f` and pushes its result.
template <class F, class D, class R, class... A, std::size_t... I>
int Invoke(lua_State* L, F& f, const D& defaults, int first, std::tuple<A...>*, std::index_sequence<I...>) {
    std::tuple<Stored<A>...> args{Argument<A, I, sizeof...(A)>(L, first + static_cast<int>(I), defaults)...};
    if constexpr (std::is_void_v<R>) {
        std::apply(f, std::move(args));
        return 0;
    } else {
        return PushResult(L, std::apply(f, std::move(args)));
    }
}

template <class F>
auto Callable(F f) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        return std::mem_fn(f);
    } else {
        return f;
    }
}

// The registry key of the metatable of the userdata that keeps a T for a closure.
template <class T>
inline const char upvalueKey = 0;

// The userdata at `index` when its metatable is the one registered under
// `key`; raises the standard bad-argument error otherwise.
void* CheckUpvalue(lua_State* L, int index, const void* key);

template <class T>
int DestroyUpvalue(lua_State* L) {
    static_cast<T*>(CheckUpvalue(L, 1, &upvalueKey<T>))->~T();
    lua_pushnil(L);  // a second call finds nothing to destroy
    lua_setmetatable(L, 1);
    return 0;
}

// A callable kept in a userdata: the upvalue of the closure that calls it.
template <class F, class D>
struct Closure {
    using Fn = decltype(Callable(std::declval<F>()));
    Fn fn;
    D defaults;
    using Sig = Signature<F>;

    static int Entry(lua_State* L) {
        auto* self = static_cast<Closure*>(lua_touserdata(L, lua_upvalueindex(1)));
        return Guard(L, [&] {
            return Invoke<Fn, D, typename Sig::Result>(
                L, self->fn, self->defaults, 1, static_cast<typename Sig::Args*>(nullptr),
                std::make_index_sequence<std::tuple_size_v<typename Sig::Args>>());
        });
    }
};

void PushGcMetatable(lua_State* L, const void* key, lua_CFunction gc);

// Pushes the metatable of the userdata that keeps a T for a closure.
template <class T>
void PushUpvalueMetatable(lua_State* L) {
    PushGcMetatable(L, &upvalueKey<T>, &DestroyUpvalue<T>);
}

}  // namespace detail

// A typed host function known at compile time, as a plain lua_CFunction: the
// cheapest form, with no upvalue.
template <auto F>
int Wrap(lua_State* L) {
    return Guard(L, [L] {
        auto fn = detail::Callable(F);
        using Sig = Signature<decltype(F)>;
        return detail::Invoke<decltype(fn), NoDefaults, typename Sig::Result>(
            L, fn, NoDefaults{}, 1, static_cast<typename Sig::Args*>(nullptr),
            std::make_index_sequence<std::tuple_size_v<typename Sig::Args>>());
    });
}

// Pushes any callable (function, member function, lambda with state) as a Lua
// function whose arguments and result are converted by their C++ types.
template <class F, class D = NoDefaults>
void PushFunction(lua_State* L, F f, D defaults = {}) {
    using C = detail::Closure<F, D>;
    new (lua_newuserdata(L, sizeof(C))) C{detail::Callable(std::move(f)), std::move(defaults)};
    if constexpr (!std::is_trivially_destructible_v<C>) {
        detail::PushUpvalueMetatable<C>(L);
        lua_setmetatable(L, -2);
    }
    lua_pushcclosure(L, &C::Entry, 1);
}

// What a raw callback hands back: nothing, values, or a request to suspend
// the calling coroutine.
class RawResult {
public:
    static RawResult None() { return RawResult(false, {}); }
    static RawResult Value(Ref value) { return RawResult(false, {std::move(value)}); }
    static RawResult Values(std::vector<Ref> values) { return RawResult(false, std::move(values)); }
    static RawResult Yield() { return RawResult(true, {}); }

    bool IsYield() const { return yield_; }
    // Pushes the values and returns how many there are.
    int Push(lua_State* L) const;

private:
    RawResult(bool yield, std::vector<Ref> values) : yield_(yield), values_(std::move(values)) {}
    bool yield_;
    std::vector<Ref> values_;
};

// What a raw callback receives: the calling coroutine and the raw arguments.
class CallContext {
public:
    explicit CallContext(lua_State* L) : L_(L) {}
    lua_State* Thread() const { return L_; }
    int Count() const { return lua_gettop(L_); }
    Ref Arg(int index) const { return Ref(L_, index); }
    template <class T>
    decltype(auto) Get(int index) const {
        return Stack<T>::Check(L_, index);
    }

private:
    lua_State* L_;
};

using RawCallback = std::function<RawResult(CallContext&)>;

// Pushes a raw callback as a Lua function.
void PushRawCallback(lua_State* L, RawCallback callback);

// Converters from Lua functions to host callback types. A converter for a
// signature is installed once per process; until then a Lua function cannot
// stand for that callback type.
template <class Sig>
struct CallbackConverter {
    using Callback = std::function<Sig>;
    static inline std::function<Callback(Ref)> convert;
};

template <class Sig>
struct Stack<std::function<Sig>> {
    using Callback = std::function<Sig>;
    static void Push(lua_State* L, const Callback& callback) {
        if (!callback) {
            lua_pushnil(L);
        } else {
            PushFunction(L, callback);
        }
    }
    static Callback Check(lua_State* L, int index) {
        if (lua_isnoneornil(L, index)) return nullptr;
        if (lua_type(L, index) != LUA_TFUNCTION) luaL_checktype(L, index, LUA_TFUNCTION);
        if (!CallbackConverter<Sig>::convert) luaL_argerror(L, index, "no converter for this callback type");
        return CallbackConverter<Sig>::convert(Ref(L, index));
    }
    static bool Is(lua_State* L, int index) { return lua_isnoneornil(L, index) || lua_isfunction(L, index); }
};

}  // namespace lua

namespace lua {

// Converts a held value to T by the standard conversion, in protected mode, so
// a value that does not fit throws the interpreter's conversion error as a
// ScriptError instead of escaping an unprotected call.
template <class T>
T Convert(lua_State* L, const Ref& value) {
    std::optional<std::decay_t<decltype(Stack<T>::Check(L, 1))>> result;
    auto convert = [](lua_State* S) {
        return Guard(S, [S] {
            auto* out = static_cast<decltype(result)*>(lua_touserdata(S, 1));
            out->emplace(Stack<T>::Check(S, 2));
            return 0;
        });
    };
    lua_pushcfunction(L, convert);
    lua_pushlightuserdata(L, &result);
    value.Push(L);
    ProtectedCall(L, 2, 0);
    return std::move(*result);
}

}  // namespace lua
