#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Framework/Graphics/MediaCacheStatus.h"
#include "Framework/Graphics/MediaLoadHandler.h"
#include "Framework/Utils/Timer.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/frame/Log.h"
#include "platform/http/MediaDownloader.h"
#include "platform/lua/ScriptError.h"

namespace orvex::Framework::Graphics {

// The one design of the URL media caches, for the medium that Traits describes:
//   Media                       the medium's type, with Destroy()
//   Face                        the class the cache serves, with MAX_PARALLEL_LOADING
//   kName, kReleaseName         names for log lines: the cache and its release function
//   kDownload                   the MediaDownloader function that downloads the medium
//   SizeOf(media)               estimated bytes in memory
//   Prepare(media), optional    what a newly downloaded medium needs before it is shared
//
// The cache owns what it downloaded; requesters hold counted references. At most
// MAX_PARALLEL_LOADING downloads run at a time and further requests wait in a queue. A
// failed download is retried without limit while a request for it is live, after a delay
// that doubles from half a second up to 30 s per URL, within the same limit. Unreferenced
// media are destroyed only when the engine signals low memory. Main thread only.
template <class Traits>
class UrlMediaCache {
public:
    using Media = typename Traits::Media;
    using Handler = MediaLoadHandler<Media>;
    static constexpr int MAX_PARALLEL_LOADING = Traits::Face::MAX_PARALLEL_LOADING;
    static constexpr double kFirstRetryDelay = 0.5;
    static constexpr double kLongestRetryDelay = 30;
    // Low memory frees at least this much when there is that much to free.
    static constexpr std::int64_t kMinimumEviction = 16 * 1024 * 1024;

    // Once; later calls change nothing.
    static void Init() {
        if (state_) return;
        state_ = std::make_unique<State>();
        engine::Application::lowMemory().Add([] { GarbageCollect(); });
    }

    // A request for the URL. A cached medium is handed to the callback before this returns;
    // otherwise the callback runs when a download of the URL succeeds, unless the request
    // was cancelled by then.
    static std::shared_ptr<Handler> Get(std::string url, typename Handler::Callback callback) {
        State& state = Required();
        auto handler = std::make_shared<Handler>(std::move(url), std::move(callback));
        state.loadHandlers[handler->Url()].push_back(handler);
        Serve(handler);
        return handler;
    }

    static bool IsCached(const std::string& url) { return Required().media.contains(url); }

    // Gives back one reference. Unknown media are ignored; a medium without references
    // keeps its count at 0, with a warning.
    static void Release(const std::shared_ptr<Media>& medium) {
        State& state = Required();
        if (!medium) return;
        const auto status = state.statuses.find(medium.get());
        if (status == state.statuses.end()) return;
        if (status->second.RefCount <= 0) {
            engine::Log::Warning(std::string(Traits::kName) + "." + Traits::kReleaseName + ": " + status->second.Url +
                                 " is not referenced");
            return;
        }
        --status->second.RefCount;
    }

    // Destroys unreferenced media, the least recently asked for first, until more than the
    // larger of half their bytes and kMinimumEviction are freed, or all of them.
    static void GarbageCollect() {
        State& state = Required();
        struct Candidate {
            std::string url;
            engine::DateTime touched;
            std::int64_t size;
        };
        std::vector<Candidate> candidates;
        std::int64_t unreferenced = 0;
        for (const auto& [medium, status] : state.statuses) {
            if (status.RefCount != 0) continue;
            candidates.push_back({status.Url, status.Touched, status.DownloadSize});
            unreferenced += status.DownloadSize;
        }
        std::int64_t target = std::max(unreferenced / 2, kMinimumEviction);
        std::sort(candidates.begin(), candidates.end(),
                  [](const Candidate& a, const Candidate& b) { return a.touched < b.touched; });
        for (const Candidate& candidate : candidates) {
            const auto cached = state.media.find(candidate.url);
            const std::shared_ptr<Media> medium = cached->second;
            state.media.erase(cached);
            state.statuses.erase(medium.get());
            medium->Destroy();
            target -= candidate.size;
            if (target < 0) break;
        }
    }

private:
    struct State {
        std::unordered_map<std::string, std::shared_ptr<Media>> media;
        std::unordered_map<const Media*, MediaCacheStatus> statuses;
        // Requests waiting for a download of their URL, by URL, each list oldest first.
        std::unordered_map<std::string, std::vector<std::shared_ptr<Handler>>> loadHandlers;
        // Requests whose download waits for a free slot.
        std::deque<std::shared_ptr<Handler>> waitingBeingProcessed;
        int loading = 0;
        // Failed attempts in a row per URL, for the retry delay.
        std::map<std::string, int> failures;
    };

    static State& Required() {
        if (!state_) throw std::logic_error(std::string(Traits::kName) + ".Init has not run");
        return *state_;
    }

    // Serves a listed request from the cache, or lets it join or start its URL's download.
    static void Serve(const std::shared_ptr<Handler>& handler) {
        State& state = *state_;
        const auto cached = state.media.find(handler->Url());
        if (cached != state.media.end()) {
            const std::shared_ptr<Media> medium = cached->second;
            MediaCacheStatus& status = state.statuses.at(medium.get());
            ++status.RefCount;
            status.Touch();
            Unlist(handler);
            // Bookkeeping done: an error of the callback passes on to the requester.
            if (handler->OnCompleted()) handler->OnCompleted()(medium);
            return;
        }
        // Another request of the URL carries its download.
        if (state.loadHandlers.at(handler->Url()).size() > 1) return;
        if (state.loading < MAX_PARALLEL_LOADING) {
            DownloadProcess(handler);
        } else {
            state.waitingBeingProcessed.push_back(handler);
        }
    }

    static void DownloadProcess(const std::shared_ptr<Handler>& handler) {
        http::MediaDownloader* downloader = http::MediaDownloader::Installed();
        if (downloader == nullptr) throw std::logic_error(std::string(Traits::kName) + ": no media downloader");
        State& state = *state_;
        ++state.loading;
        (downloader->*Traits::kDownload)(handler->Url(), [handler](http::MediaResponse<Media> response) {
            if (response.result == http::HttpResult::Success && response.media) {
                Succeeded(handler->Url(), std::move(response.media));
            } else {
                Failed(handler);
            }
        });
    }

    static void Succeeded(const std::string& url, std::shared_ptr<Media> medium) {
        State& state = *state_;
        if constexpr (requires { Traits::Prepare(*medium); }) Traits::Prepare(*medium);
        state.media[url] = medium;
        state.statuses.insert_or_assign(medium.get(), MediaCacheStatus(url, Traits::SizeOf(*medium)));
        state.failures.erase(url);
        // The URL's requests leave the list before any callback runs, so that callbacks that
        // request or cancel cannot disturb the walk; they are served latest first.
        std::vector<std::shared_ptr<Handler>> served;
        if (const auto listed = state.loadHandlers.find(url); listed != state.loadHandlers.end()) {
            served = std::move(listed->second);
            state.loadHandlers.erase(listed);
        }
        for (auto it = served.rbegin(); it != served.rend(); ++it) {
            const auto& handler = *it;
            if (handler->IsCanceled()) continue;
            const auto status = state.statuses.find(medium.get());
            if (status == state.statuses.end()) break;  // evicted by a callback before
            ++status->second.RefCount;  // before the callback, which may fail
            RunContained(*handler, medium);
        }
        --state.loading;
        StartNextWaiting();
    }

    static void Failed(const std::shared_ptr<Handler>& handler) {
        State& state = *state_;
        --state.loading;
        StartNextWaiting();
        if (!HasLiveRequest(handler->Url())) {
            GiveUp(handler->Url());
            return;
        }
        const int failures = ++state.failures[handler->Url()];
        double delay = kFirstRetryDelay;
        for (int i = 1; i < failures && delay < kLongestRetryDelay; ++i) delay *= 2;
        OrvexGames::Timer::Wait(static_cast<float>(std::min(delay, kLongestRetryDelay)), [handler] { Retry(handler); });
    }

    static void Retry(const std::shared_ptr<Handler>& handler) {
        State& state = *state_;
        if (!HasLiveRequest(handler->Url())) {
            GiveUp(handler->Url());
        } else if (state.loading < MAX_PARALLEL_LOADING) {
            DownloadProcess(handler);
        } else {
            state.waitingBeingProcessed.push_back(handler);
        }
    }

    static void StartNextWaiting() {
        State& state = *state_;
        if (state.waitingBeingProcessed.empty()) return;
        auto next = std::move(state.waitingBeingProcessed.front());
        state.waitingBeingProcessed.pop_front();
        DownloadProcess(next);
    }

    static bool HasLiveRequest(const std::string& url) {
        const auto listed = state_->loadHandlers.find(url);
        return listed != state_->loadHandlers.end() &&
               std::any_of(listed->second.begin(), listed->second.end(),
                           [](const auto& handler) { return !handler->IsCanceled(); });
    }

    static void Unlist(const std::shared_ptr<Handler>& handler) {
        const auto listed = state_->loadHandlers.find(handler->Url());
        std::erase(listed->second, handler);
        if (listed->second.empty()) state_->loadHandlers.erase(listed);
    }

    static void GiveUp(const std::string& url) {
        state_->loadHandlers.erase(url);
        state_->failures.erase(url);
    }

    // A failing callback costs only its own call: a script error has been logged by the
    // call into Lua, anything else is logged here.
    static void RunContained(const Handler& handler, const std::shared_ptr<Media>& medium) {
        if (!handler.OnCompleted()) return;
        try {
            handler.OnCompleted()(medium);
        } catch (const lua::ScriptError&) {
        } catch (const std::exception& error) {
            engine::Log::Error(std::string(Traits::kName) + ": the callback for " + handler.Url() +
                               " failed: " + error.what());
        }
    }

    static inline std::unique_ptr<State> state_;
};

}  // namespace orvex::Framework::Graphics
