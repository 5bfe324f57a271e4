/*
 * Works in two phases over repeated Advance calls, with list_ null during the first: fetch the
 * list, then wait for the template loads started from it.
 */
#include "platform/content/SoundListJob.h"

#include <utility>

namespace content {

SoundListJob::SoundListJob(std::shared_ptr<FetchJob> fetch, LoadTemplate loadTemplate)
    : fetch_(std::move(fetch)), loadTemplate_(std::move(loadTemplate)) {}

void SoundListJob::Advance() {
    if (!list_) {
        if (!fetch_->HasEnded()) fetch_->Advance();
        if (!fetch_->HasEnded()) return;
        if (fetch_->Status() == OperationStatus::Failed) return Fail(fetch_->Error());
        // Copied because the fetched list is const and its items still have to receive their
        // loads.
        list_ = std::make_shared<SoundListModel>(*std::static_pointer_cast<const SoundListModel>(fetch_->Result()));
        for (std::size_t i = 0; i < list_->items.size(); ++i) {
            list_->items[i].prefabLoad = loadTemplate_(list_->prefabAddresses[i]);
        }
    }
    for (std::size_t i = 0; i < list_->items.size(); ++i) {
        const auto& load = list_->items[i].prefabLoad;
        // Entries are checked from the start on each call, so a failure further down shows once
        // those before it are done.
        if (!load->IsDone()) return;
        if (load->Status() == OperationStatus::Failed) {
            return Fail("Sound list template '" + list_->prefabAddresses[i] + "': " + load->Error());
        }
    }
    Succeed(list_);
}

}  // namespace content
