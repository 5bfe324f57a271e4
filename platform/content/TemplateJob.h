#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/AudioClipAsset.h"
#include "platform/content/FetchJob.h"
#include "platform/content/Job.h"
#include "platform/content/LoadOperation.h"
#include "platform/content/SpriteAsset.h"

namespace content {

class Template;

// Loads a template, then the sprites and audio clips it names by address; it
// succeeds once all of them have loaded, and fails with the first that does not.
class TemplateJob : public Job {
public:
    using LoadSprite = std::function<std::shared_ptr<LoadOperation<SpriteAsset>>(const std::string& key)>;
    using LoadAudioClip = std::function<std::shared_ptr<LoadOperation<AudioClipAsset>>(const std::string& key)>;

    TemplateJob(std::shared_ptr<FetchJob> fetch, LoadSprite loadSprite, LoadAudioClip loadAudioClip);

    void Advance() override;
    std::uint64_t TotalBytes() const override { return fetch_->TotalBytes(); }
    std::uint64_t DownloadedBytes() const override { return fetch_->DownloadedBytes(); }

private:
    void StartLoads();

    std::shared_ptr<FetchJob> fetch_;
    LoadSprite loadSprite_;
    LoadAudioClip loadAudioClip_;
    std::shared_ptr<Template> template_;
    std::vector<std::pair<std::string, std::shared_ptr<LoadOperation<SpriteAsset>>>> sprites_;
    std::vector<std::pair<std::string, std::shared_ptr<LoadOperation<AudioClipAsset>>>> clips_;
};

}  // namespace content
