#pragma once

#include <cstdint>

namespace OrvexGames {

// What the loading-progress tracker needs of an asynchronous asset operation.
class TrackedOperation {
public:
    virtual ~TrackedOperation() = default;

    // False once the operation has been released.
    virtual bool IsValid() const = 0;
    virtual bool IsFailed() const = 0;
    virtual bool IsDone() const = 0;
    // The download size, 0 when everything is cached already.
    virtual std::int64_t TotalBytes() const = 0;
    virtual std::int64_t DownloadedBytes() const = 0;
};

}  // namespace OrvexGames
