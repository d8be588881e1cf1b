#include "AssetBundleDownloadTask.h"

#include <utility>

#include "Log.h"
#include "NetworkReachability.h"
#include "RetryDelay.h"
#include "TasksManager.h"
#include "engine/core/CoroutineManager.h"
#include "engine/core/WaitForRealSeconds.h"
#include "web/WebRequest.h"

namespace CobbalEngine::Tasks {

AssetBundleDownloadTask::AssetBundleDownloadTask(std::string url, uint32_t assetBundleVersion,
                                                 TasksManager* tasksManager, bool needsInternet,
                                                 Callback onComplete)
    : _url(std::move(url)),
      _assetBundleVersion(assetBundleVersion),
      _onComplete(std::move(onComplete)),
      _tasksManager(tasksManager),
      _needsInternet(needsInternet) {}

AssetBundleDownloadTask::~AssetBundleDownloadTask() {
    _downloadCoroutine.StopCoroutine();
}

float AssetBundleDownloadTask::progress() const {
    if (_result) return 1.0f;
    return _request ? _request->downloadProgress() : 0.0f;
}

std::any AssetBundleDownloadTask::result() const {
    if (status() == Status::Success) return _result.Get();
    if (status() == Status::Failure) return _error;
    return {};
}

void AssetBundleDownloadTask::Init() {
    StartTimer();
    SetStatus(Status::Initializing);
    _downloadCoroutine = Core::CoroutineManager::StartCoroutine(DownloadCo());
}

void AssetBundleDownloadTask::Dispose() {
    _downloadCoroutine.StopCoroutine();
    if (std::exchange(_waitingToRetry, false) && _tasksManager) _tasksManager->RemoveIncomingTask();
    _request.reset();
}

rt::Routine AssetBundleDownloadTask::DownloadCo() {
    if (_needsInternet) {
        while (!NetworkReachability::IsReachable()) co_yield nullptr;
    }
    _request =
        std::make_unique<rt::BundleWebRequest>(rt::BundleWebRequest::Get(_url, _assetBundleVersion, _crc));
    if (_maxBodyBytes > 0) _request->SetMaxBodyBytes(_maxBodyBytes);
    _request->Send();
    SetStatus(Status::Running);
    ++_attempts;
    while (!_request->isDone()) co_yield nullptr;

    const bool failed = _request->result() != rt::WebResult::Success || !_request->assetBundle();
    if (failed) {
        SetStatus(Status::Failure);
        _error = _request->error().empty() ? "no bundle in the response" : _request->error();
        rt::Log::Warning("[AssetBundleDownloadTask] Error downloading asset " +
                         rt::WebRequest::LoggableURL(_url) + " (" + _error + "). Reputting it in queue" +
                         RetryDelay::Describe(_failuresInARow + 1));
    } else {
        SetStatus(Status::Success);
        _result = _request->assetBundle();
    }
    _failuresInARow = failed ? _failuresInARow + 1 : 0;
    _failing.Set(failed);
    _request.reset();
    StopTimer();
    // The callback may dispose this task; keep it alive until the routine is done with it.
    std::shared_ptr<AssetBundleDownloadTask> self = weak_from_this().lock();
    if (_onComplete) _onComplete(*this);
    if (!failed || !_tasksManager || !self) co_return;
    // The manager counts the retry as incoming work meanwhile, so that it does not report the loading
    // finished while this bundle is still missing.
    _tasksManager->AddIncomingTask();
    _waitingToRetry = true;
    co_yield Core::WaitForRealSeconds(RetryDelay::SecondsAfter(_failuresInARow));
    _waitingToRetry = false;
    _tasksManager->StartTask(self, false);
    _tasksManager->RemoveIncomingTask();
}

}  // namespace CobbalEngine::Tasks
