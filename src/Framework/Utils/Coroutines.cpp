/*
 * Awaits the given parts in turn inside a new coroutine, which takes them by value and so holds
 * them until their turn.
 */
#include "Framework/Utils/Coroutines.h"

#include <utility>

namespace OrvexGames {

engine::Routine Coroutines::Chain(engine::Routine c1, engine::Routine c2) {
    co_await std::move(c1);
    co_await std::move(c2);
}

engine::Routine Coroutines::Chain(engine::Routine c1, std::function<void()> c2) {
    co_await std::move(c1);
    c2();
}

}  // namespace OrvexGames
