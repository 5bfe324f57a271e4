#pragma once

namespace engine {

// Anything a routine can wait for: an asynchronous operation of another layer
// (a content load, a web request) reports here when it has ended.
class Awaitable {
public:
    virtual ~Awaitable() = default;
    virtual bool IsDone() const = 0;
};

}  // namespace engine
