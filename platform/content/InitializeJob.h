#pragma once

#include "platform/content/DownloadCache.h"
#include "platform/content/Job.h"

namespace content {

// Readies the content system's storage: the download cache's folder.
class InitializeJob : public Job {
public:
    explicit InitializeJob(const DownloadCache& cache) : cache_(cache) {}

    void Advance() override;

private:
    const DownloadCache& cache_;
};

}  // namespace content
