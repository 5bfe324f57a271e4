#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Framework/Utils/LoadingStatus.h"
#include "Framework/Utils/TrackedOperation.h"

namespace OrvexGames {

// Tells the scripts when the shell is loading, how far it has got, and when
// nothing seems to arrive any more. It tracks asset operations and web
// requests in flight and reports through the scripts' globals
// "onLoadingProgressChanged" and "setNoConnectionWarning", each call in a new
// worker. Status changes are delayed so that short loads reach the scripts
// not at all: the loading state begins 0.5 s after the first operation, the
// idle state 0.2 s after all work has ended.
class LoadingProgress {
public:
    enum class ELoadingStatus { Loading = 0, Idle = 1 };

    static constexpr float TIME_TOLERANCE_START = 0.5f;
    static constexpr float TIME_TOLERANCE_END = 0.2f;
    // Tag of the timer tasks of the delayed status changes.
    static constexpr const char* TAG = "LoadingProgress";
    // Seconds without progress, while work is outstanding, before the warning.
    static constexpr double NO_PROGRESS_TIMEOUT = 10;

    // Needs a live engine: time is measured on its real-time clock, which is
    // monotonic.
    LoadingProgress();
    // The scheduled status changes refer to the tracker.
    LoadingProgress(const LoadingProgress&) = delete;
    LoadingProgress& operator=(const LoadingProgress&) = delete;

    // A handle for the web request now starting: 1, 2, 3, ..., never reused.
    int AddPendingRequest();
    // Ending a request counts as progress, even for an unknown handle.
    void RemovePendingRequest(int handle);
    void AddOperationProgress(std::shared_ptr<TrackedOperation> operation);

    // Web requests that have not ended.
    std::size_t PendingRequests() const { return _pendingRequests.size(); }
    // Some operation is tracked.
    bool Loading() const { return !_handles.empty(); }
    // Of the tracked operations: total sizes as they were when added, and the
    // bytes downloaded at the last update.
    std::int64_t TotalBytes() const { return _totalBytes; }
    std::int64_t DownloadedBytes() const { return _downloadedBytes; }

    // The per-frame step, from the shell's main loop.
    void Update();

    std::int64_t LastDownloadedBytesReported = -1;
    bool NoConnectionWarning = false;

private:
    // A scheduled status change. It holds a weak token, not the tracker:
    // scripts reach the timer's tasks and can keep them past the tracker.
    std::function<void()> Later(void (LoadingProgress::*change)()) const;
    void SetStatusLoading();
    void SetStatusIdle();
    void WarnNoConnection(bool flag);
    void ReportLoadingStatusChanged(const LoadingStatus& status);
    int Percentage() const;
    static double Now();

    ELoadingStatus _state = ELoadingStatus::Idle;
    std::vector<std::shared_ptr<TrackedOperation>> _handles;
    std::vector<int> _pendingRequests;
    int _requestHandle = 0;
    std::int64_t _totalBytes = 0;
    std::int64_t _downloadedBytes = 0;
    double _lastProgressTime;  // when progress was last seen
    std::shared_ptr<LoadingProgress*> _self = std::make_shared<LoadingProgress*>(this);
};

}  // namespace OrvexGames
