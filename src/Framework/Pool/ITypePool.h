#pragma once

namespace OrvexGames {

// An object that TypePool can reuse: Reset puts it back to a new object's
// state just before it goes back to its pool.
class ITypePool {
public:
    virtual ~ITypePool() = default;
    virtual void Reset() = 0;

protected:
    ITypePool() = default;
    ITypePool(const ITypePool&) = default;
    ITypePool& operator=(const ITypePool&) = default;
};

}  // namespace OrvexGames
