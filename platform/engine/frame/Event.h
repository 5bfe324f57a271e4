#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners without arguments (application events). Listeners
// added or removed while it is raised take effect the next time; an exception
// from a listener is logged and the others still run.
class Event {
public:
    using Listener = std::function<void()>;

    // Returns an id for Remove.
    int Add(Listener listener);
    void Remove(int id);
    void Invoke() const;
    bool empty() const noexcept { return listeners_.empty(); }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 0;
};

}  // namespace engine
