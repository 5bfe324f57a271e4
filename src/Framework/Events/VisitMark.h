#pragma once

#include <cstdint>

namespace OrvexGames {

// Whether the running emit of an entry's list has visited the entry. The list
// counts its emits, and a mark holds the count of the emit that visited it,
// so an emit clears every mark of its list at once, without a pass over them.
// A mark that leaves its list keeps what it says.
class VisitMark {
public:
    operator bool() const {  // NOLINT(google-explicit-constructor)
        return visitedIn_ != 0 && (emits_ == nullptr || visitedIn_ == *emits_);
    }

    void Join(const std::uint64_t& listEmits) { emits_ = &listEmits; }
    void Set() { visitedIn_ = *emits_; }
    void Leave() {
        if (!*this) visitedIn_ = 0;
        emits_ = nullptr;
    }

private:
    const std::uint64_t* emits_ = nullptr;  // the list's count, while the entry is in it
    std::uint64_t visitedIn_ = 0;           // none: emits are numbered from 1
};

}  // namespace OrvexGames
