#pragma once

#include <functional>

namespace OrvexGames {

// What the event bus calls with an event of class T.
template <class T>
using Callback = std::function<void(const T&)>;

}  // namespace OrvexGames
