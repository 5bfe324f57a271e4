/*
 * Loads a template and then the sprites and audio clips it names, over repeated Advance calls.
 * While template_ is null the job is still fetching; setting it starts the other loads, once. The
 * template is handed out after each of them has been stored in it.
 */
#include "platform/content/TemplateJob.h"

#include <utility>

#include "platform/content/Template.h"

namespace content {

TemplateJob::TemplateJob(std::shared_ptr<FetchJob> fetch, LoadSprite loadSprite, LoadAudioClip loadAudioClip)
    : fetch_(std::move(fetch)), loadSprite_(std::move(loadSprite)), loadAudioClip_(std::move(loadAudioClip)) {}

void TemplateJob::Advance() {
    if (!template_) {
        if (!fetch_->HasEnded()) fetch_->Advance();
        if (!fetch_->HasEnded()) return;
        if (fetch_->Status() == OperationStatus::Failed) return Fail(fetch_->Error());
        // The fetched result is const, but the sprites and clips still have to be set;
        // Template::Decode creates the object non-const, which makes the cast valid.
        template_ = std::const_pointer_cast<Template>(std::static_pointer_cast<const Template>(fetch_->Result()));
        StartLoads();
    }
    // Sprites are waited for before clips, so a failed clip is reported once the sprites are done.
    for (const auto& [key, sprite] : sprites_) {
        if (!sprite->IsDone()) return;
        if (sprite->Status() == OperationStatus::Failed) {
            return Fail("Template sprite '" + key + "': " + sprite->Error());
        }
    }
    for (const auto& [key, clip] : clips_) {
        if (!clip->IsDone()) return;
        if (clip->Status() == OperationStatus::Failed) {
            return Fail("Template audio clip '" + key + "': " + clip->Error());
        }
    }
    for (const auto& [key, sprite] : sprites_) template_->SetSprite(key, sprite->Result()->sprite);
    for (const auto& [key, clip] : clips_) template_->SetAudioClip(key, clip->Result()->clip);
    Succeed(template_);
}

// Keeps each load beside its address, which Advance needs for error texts and for storing the
// result.
void TemplateJob::StartLoads() {
    for (const std::string& key : template_->SpriteAddresses()) sprites_.emplace_back(key, loadSprite_(key));
    for (const std::string& key : template_->AudioClipAddresses()) clips_.emplace_back(key, loadAudioClip_(key));
}

}  // namespace content
