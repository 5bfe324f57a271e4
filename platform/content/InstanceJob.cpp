/*
 * Waits for a template's job to end, then builds the instance and reports it through made_ before
 * succeeding. Finish runs from the constructor when the template is ready, otherwise from Advance.
 */
#include "platform/content/InstanceJob.h"

#include <utility>

namespace content {

InstanceJob::InstanceJob(std::shared_ptr<LoadOperation<Template>> loading, std::shared_ptr<Job> templateJob,
                         engine::Transform* parent, Made made)
    : loading_(std::move(loading)),
      template_(std::move(templateJob)),
      parent_(parent),
      hadParent_(parent != nullptr),
      made_(std::move(made)) {
    if (template_->HasEnded()) Finish();
}

void InstanceJob::Advance() {
    if (template_->HasEnded()) Finish();
}

void InstanceJob::Finish() {
    if (template_->Status() == OperationStatus::Failed) return Fail(template_->Error());
    engine::Transform* parent = parent_.Get();
    // A null handle alone is ambiguous: hadParent_ tells a destroyed parent from a request for a
    // root object.
    if (hadParent_ && parent == nullptr) return Fail("The parent was destroyed before the instance was made");
    // The reference stays valid because template_ keeps the result alive.
    const auto& document = *std::static_pointer_cast<const Template>(template_->Result());
    engine::GameObject* object = document.Instantiate(parent);
    if (object == nullptr) return Fail("The template is empty");
    made_(*object);
    Succeed(std::make_shared<const Instance>(Instance{object}));
}

}  // namespace content
