#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/content/FetchJob.h"
#include "platform/content/Job.h"
#include "platform/content/LoadOperation.h"
#include "platform/content/SoundListModel.h"
#include "platform/content/Template.h"

namespace content {

// Loads a sound list, then the templates of its entries; it succeeds once all
// of them have loaded, and fails with the first that does not.
class SoundListJob : public Job {
public:
    using LoadTemplate = std::function<std::shared_ptr<LoadOperation<Template>>(const std::string& key)>;

    SoundListJob(std::shared_ptr<FetchJob> fetch, LoadTemplate loadTemplate);

    void Advance() override;
    std::uint64_t TotalBytes() const override { return fetch_->TotalBytes(); }
    std::uint64_t DownloadedBytes() const override { return fetch_->DownloadedBytes(); }

private:
    std::shared_ptr<FetchJob> fetch_;
    LoadTemplate loadTemplate_;
    std::shared_ptr<SoundListModel> list_;
};

}  // namespace content
