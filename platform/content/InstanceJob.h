#pragma once

#include <functional>
#include <memory>

#include "platform/content/Instance.h"
#include "platform/content/Job.h"
#include "platform/content/LoadOperation.h"
#include "platform/content/Template.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/Transform.h"

namespace content {

// Instantiates a template under a parent once the template has loaded; at once when it
// has loaded already. The template's own operation moves the load on.
class InstanceJob : public Job {
public:
    using Made = std::function<void(engine::GameObject&)>;
    InstanceJob(std::shared_ptr<LoadOperation<Template>> loading, std::shared_ptr<Job> templateJob,
                engine::Transform* parent, Made made);

    void Advance() override;

private:
    void Finish();

    std::shared_ptr<LoadOperation<Template>> loading_;
    std::shared_ptr<Job> template_;
    engine::Handle<engine::Transform> parent_;
    bool hadParent_;
    Made made_;
};

}  // namespace content
