/*
 * Polls the tracked operations in Update and turns their byte counts into status reports and a
 * no-progress warning for the scripts. Operations enter through AddOperationProgress and leave in
 * Update, which schedules the idle change when a batch ends. The delayed changes share one timer
 * tag and check the state again when they fire. Open web requests hold back the end of a batch.
 */
#include "Framework/Utils/LoadingProgress.h"

#include <algorithm>
#include <utility>

#include "Framework/Lua/ContentContract.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Utils/Timer.h"
#include "platform/engine/frame/Time.h"

namespace OrvexGames {

LoadingProgress::LoadingProgress() : _lastProgressTime(Now()) {}

double LoadingProgress::Now() { return engine::Time::realtimeSinceStartup(); }

int LoadingProgress::AddPendingRequest() {
    _pendingRequests.push_back(++_requestHandle);
    return _requestHandle;
}

void LoadingProgress::RemovePendingRequest(int handle) {
    _lastProgressTime = Now();
    if (auto found = std::find(_pendingRequests.begin(), _pendingRequests.end(), handle);
        found != _pendingRequests.end()) {
        _pendingRequests.erase(found);
    }
}

void LoadingProgress::AddOperationProgress(std::shared_ptr<TrackedOperation> operation) {
    if (_handles.empty()) {
        Timer::Wait(TIME_TOLERANCE_START, Later(&LoadingProgress::SetStatusLoading))->Unique().Tag(TAG);
        // Restarts the clock, so that idle time before the batch does not count towards the
        // warning.
        _lastProgressTime = Now();
    }
    // The size is read before the pointer is moved away on the next line.
    _totalBytes += operation->TotalBytes();
    _handles.push_back(std::move(operation));
}

void LoadingProgress::Update() {
    // Web requests alone never change the status or the warning.
    if (_handles.empty()) return;

    _downloadedBytes = 0;
    bool allDone = true;
    // Runs from the back, so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = _handles.size(); i-- > 0;) {
        const TrackedOperation& operation = *_handles[i];
        if (!operation.IsValid() || operation.IsFailed()) {
            _handles.erase(_handles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        _downloadedBytes += operation.DownloadedBytes();
        if (!operation.IsDone()) allDone = false;
    }

    // Finished operations stay listed until the whole batch ends, so their bytes keep counting. If
    // the last ones were dropped as failed, allDone is still true and the batch ends too.
    if (_pendingRequests.empty() && allDone) {
        _handles.clear();
        _totalBytes = 0;
        _downloadedBytes = 0;
        Timer::Wait(TIME_TOLERANCE_END, Later(&LoadingProgress::SetStatusIdle))->Unique().Tag(TAG);
    }

    // When a batch ends the counters are already 0, so a load that last reported 500 bytes sends
    // one more report, at 100 percent.
    if (_state == ELoadingStatus::Loading && _downloadedBytes != LastDownloadedBytesReported) {
        LastDownloadedBytesReported = _downloadedBytes;
        _lastProgressTime = Now();
        ReportLoadingStatusChanged(LoadingStatus(true, Percentage()));
    }

    const bool outstanding =
        (_totalBytes > 0 && _totalBytes != _downloadedBytes) || !_pendingRequests.empty();
    const bool warning = outstanding && Now() - _lastProgressTime > NO_PROGRESS_TIMEOUT;
    // Scripts hear of the warning only when it changes, not on each update.
    if (warning != NoConnectionWarning) {
        NoConnectionWarning = warning;
        WarnNoConnection(warning);
    }
}

std::function<void()> LoadingProgress::Later(void (LoadingProgress::*change)()) const {
    // Only the tracker owns the token, so lock() fails once the tracker is destroyed.
    return [self = std::weak_ptr<LoadingProgress*>(_self), change] {
        if (const std::shared_ptr<LoadingProgress*> tracker = self.lock()) ((*tracker)->*change)();
    };
}

// Multiplies before dividing, as integer division would otherwise drop the fraction: 150 of 600
// bytes gives 25.
int LoadingProgress::Percentage() const {
    if (_totalBytes <= 0) return 100;
    // Sizes are taken when operations are added, so downloads can pass them.
    return static_cast<int>(std::clamp<std::int64_t>(_downloadedBytes * 100 / _totalBytes, 0, 100));
}

void LoadingProgress::SetStatusLoading() {
    // A batch that ended during the delay has left no operations, so it goes unreported.
    if (_handles.empty() || _state == ELoadingStatus::Loading) return;
    _state = ELoadingStatus::Loading;
    Timer::Stop(TAG);
    ReportLoadingStatusChanged(LoadingStatus(true, 0));
}

void LoadingProgress::SetStatusIdle() {
    if (!_handles.empty() || _state == ELoadingStatus::Idle) return;
    _state = ELoadingStatus::Idle;
    Timer::Stop(TAG);
    // Differs from any real count, so the next load reports even 0 bytes.
    LastDownloadedBytesReported = -1;
    ReportLoadingStatusChanged(LoadingStatus(false, 100));
}

void LoadingProgress::WarnNoConnection(bool flag) {
    LuaMap::RunLuaCallbackInWorker(LuaMap::Get(ContentContract::kSetNoConnectionWarning), flag);
}

void LoadingProgress::ReportLoadingStatusChanged(const LoadingStatus& status) {
    lua::Ref report = LuaMap::Get(ContentContract::kOnLoadingProgressChanged);
    if (report.IsNil()) return;
    LuaMap::RunLuaCallbackInWorker(report, status);
}

}  // namespace OrvexGames
