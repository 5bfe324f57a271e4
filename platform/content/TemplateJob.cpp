#include "platform/content/TemplateJob.h"

#include <utility>

#include "platform/content/Template.h"

namespace content {

TemplateJob::TemplateJob(std::shared_ptr<FetchJob> fetch, LoadSprite loadSprite)
    : fetch_(std::move(fetch)), loadSprite_(std::move(loadSprite)) {}

void TemplateJob::Advance() {
    if (!template_) {
        if (!fetch_->HasEnded()) fetch_->Advance();
        if (!fetch_->HasEnded()) return;
        if (fetch_->Status() == OperationStatus::Failed) return Fail(fetch_->Error());
        template_ = std::const_pointer_cast<Template>(std::static_pointer_cast<const Template>(fetch_->Result()));
        StartSprites();
    }
    for (const auto& [key, sprite] : sprites_) {
        if (!sprite->IsDone()) return;
        if (sprite->Status() == OperationStatus::Failed) {
            return Fail("Template sprite '" + key + "': " + sprite->Error());
        }
    }
    for (const auto& [key, sprite] : sprites_) template_->SetSprite(key, sprite->Result()->sprite);
    Succeed(template_);
}

void TemplateJob::StartSprites() {
    for (const std::string& key : template_->SpriteAddresses()) sprites_.emplace_back(key, loadSprite_(key));
}

}  // namespace content
