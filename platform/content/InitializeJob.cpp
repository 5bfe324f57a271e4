/*
 * Makes the cache folder in a single Advance, passing on Prepare's error.
 */
#include "platform/content/InitializeJob.h"

namespace content {

void InitializeJob::Advance() {
    std::string error;
    if (cache_.Prepare(error)) {
        Succeed();
    } else {
        Fail(std::move(error));
    }
}

}  // namespace content
