// AssetBundleDownloadTask: downloads one asset bundle through the engine's version-keyed bundle cache (a
// cached bundle of the same address and version costs no transfer). After a failed attempt the task logs
// it, reports to its callback (status Failure), waits RetryDelay and submits itself again to its task
// manager as a foreground task, without limit, until a download succeeds or the task is disposed. The
// callback runs after every attempt; receivers act on Success only. With needsInternet the task waits for
// network reachability before each request. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "AsyncTask.h"
#include "Object.h"
#include "TransferRetries.h"
#include "bundles/AssetBundle.h"
#include "bundles/BundleWebRequest.h"
#include "engine/core/CoroutineHandle.h"

namespace CobbalEngine::Tasks {

class TasksManager;

class AssetBundleDownloadTask : public AsyncTask,
                                public std::enable_shared_from_this<AssetBundleDownloadTask> {
public:
    using Callback = std::function<void(AssetBundleDownloadTask&)>;

    AssetBundleDownloadTask(std::string url, uint32_t assetBundleVersion, TasksManager* tasksManager,
                            bool needsInternet, Callback onComplete = {});
    ~AssetBundleDownloadTask() override;

    float progress() const override;
    // The bundle (rt::AssetBundle*) on Success, the error text (std::string) on Failure, else empty.
    std::any result() const override;
    void Init() override;
    void OnExecute() override {}
    void Dispose() override;

    // Checks of each attempt, before Init: the body's CRC-32 must equal crc (0: not checked; a cached bundle is
    // checked the same way when opened), and a body past maxBodyBytes is aborted. A refused body is a failed
    // attempt, retried like any other, and never cached.
    void SetChecks(uint32_t crc, uint64_t maxBodyBytes) {
        _crc = crc;
        _maxBodyBytes = maxBodyBytes;
    }

    rt::AssetBundle* bundle() const { return _result.Get(); }
    const std::string& error() const { return _error; }
    const std::string& url() const { return _url; }
    int attempts() const { return _attempts; }

private:
    rt::Routine DownloadCo();

    std::string _url;
    uint32_t _assetBundleVersion;
    uint32_t _crc = 0;
    uint64_t _maxBodyBytes = 0;  // 0: the engine's default cap
    std::unique_ptr<rt::BundleWebRequest> _request;
    Core::CoroutineHandle _downloadCoroutine;
    rt::Ref<rt::AssetBundle> _result;
    std::string _error;
    Callback _onComplete;
    TasksManager* _tasksManager;
    bool _needsInternet;
    int _attempts = 0;
    int _failuresInARow = 0;  // the retry waits grow with it
    TransferRetries::Mark _failing;
    bool _waitingToRetry = false;
};

}  // namespace CobbalEngine::Tasks
