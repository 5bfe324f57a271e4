/*
 * Waits for the template's job, builds its objects in a fresh scene and lifts them out of their
 * holder. The scene is replaced after the template has loaded, so a failed load leaves the current
 * one in place.
 */
#include "platform/content/SceneJob.h"

#include <utility>
#include <vector>

#include "platform/content/Template.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transform.h"

namespace content {

SceneJob::SceneJob(std::shared_ptr<Job> templateJob) : template_(std::move(templateJob)) {}

void SceneJob::Advance() {
    if (!template_->HasEnded()) template_->Advance();
    if (!template_->HasEnded()) return;
    if (template_->Status() == OperationStatus::Failed) return Fail(template_->Error());
    const auto& document = *std::static_pointer_cast<const Template>(template_->Result());
    engine::Scene& scene = engine::Engine::Instance().LoadEmptyScene(document.RootName());
    if (engine::GameObject* holder = document.Instantiate(nullptr)) {
        std::vector<engine::Transform*> roots;
        // Collected first, because moving a child out changes the holder's child list and the
        // indexes with it.
        for (int i = 0; i < holder->transform()->childCount(); ++i) roots.push_back(holder->transform()->GetChild(i));
        for (engine::Transform* root : roots) root->SetParent(nullptr, false);
        // By now the children have moved out, so they do not go with the holder.
        engine::Object::DestroyImmediate(holder);
    }
    // The scene belongs to the engine; the result only names it.
    Succeed(std::shared_ptr<const void>(std::shared_ptr<const void>(), &scene));
}

}  // namespace content
