#pragma once

#include <memory>

#include "platform/content/Job.h"

namespace engine {
class Scene;
}  // namespace engine

namespace content {

// Loads a scene's document through a template's job, then replaces the active scene with
// it: the document's root names the scene, and its children become the scene's roots.
class SceneJob : public Job {
public:
    explicit SceneJob(std::shared_ptr<Job> templateJob);

    void Advance() override;
    std::uint64_t TotalBytes() const override { return template_->TotalBytes(); }
    std::uint64_t DownloadedBytes() const override { return template_->DownloadedBytes(); }

private:
    std::shared_ptr<Job> template_;
};

}  // namespace content
