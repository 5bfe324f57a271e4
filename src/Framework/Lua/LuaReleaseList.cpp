#include "Framework/Lua/LuaReleaseList.h"

#include <cstddef>

namespace OrvexGames {

namespace {
// Zero before any place is taken: statics like this one are set before code runs.
LuaReleaseList::Release places[static_cast<std::size_t>(LuaReleaseList::Holder::Count)] = {};
}  // namespace

LuaReleaseList::Place::Place(Holder holder, Release release) {
    places[static_cast<std::size_t>(holder)] = release;
}

void LuaReleaseList::Run() {
    for (Release release : places) {
        if (release != nullptr) release();
    }
}

}  // namespace OrvexGames
