/*
 * Keeps one process-wide pointer to the seam without owning it, so the installed object must
 * outlive its use through Installed.
 */
#include "Framework/Lua/ContentSeam.h"

#include <stdexcept>

namespace OrvexGames {

namespace {
ContentSeam* installed = nullptr;
}  // namespace

void ContentSeam::Install(ContentSeam* seam) { installed = seam; }

ContentSeam& ContentSeam::Installed() {
    if (installed == nullptr) throw std::logic_error("the shell has no content");
    return *installed;
}

}  // namespace OrvexGames
