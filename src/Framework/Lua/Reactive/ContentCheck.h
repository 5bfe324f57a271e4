#pragma once

#include <lua.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Reactive {

class ReactiveState;

// Walks a plain table the way a copy into a state will read it, before any of
// it is copied: nested tables must have string or number keys and must not
// contain themselves. Notes whether it holds a state whose subtree overlaps the
// destination's, which the copy would change while reading it.
class ContentCheck {
public:
    ContentCheck(lua_State* L, const ReactiveState& destination) : L_(L), destination_(destination) {}

    // Checks the table at `table`; whether it holds such a state.
    bool ReadsDestination(int table);

    // Whether writing into one changes what a copy reads from the other.
    static bool SubtreesOverlap(const ReactiveState* a, const ReactiveState* b);

private:
    struct Step {
        const void* table;
        std::string_view name;  // the key's text on the stack while the walk is below it
        lua_Integer position;
    };

    void Walk(int table, bool top);
    void Visit(int value, std::string_view name, lua_Integer position);
    static std::string StepText(const Step& step);
    // The path of the first `steps` steps, the top table's included.
    std::string PathText(std::size_t steps) const;

    lua_State* L_;
    const ReactiveState& destination_;
    std::vector<Step> path_;
    bool readsDestination_ = false;
};

}  // namespace Reactive
