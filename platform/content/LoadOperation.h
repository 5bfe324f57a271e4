#pragma once

#include <memory>

#include "platform/content/Operation.h"

namespace content {

// An operation that loads one thing, an asset or a catalog, of type T.
template <typename T>
class LoadOperation : public Operation {
public:
    // What was loaded; null unless the operation succeeded and is still held.
    const T* Result() const { return static_cast<const T*>(ResultData()); }

private:
    friend class ContentSystem;
    using Operation::Operation;
};

}  // namespace content
