// AssetBundleLoadTask: loads one asset bundle from a file inside the application's storage. A file that is
// missing or refused ends the task in Failure with the reason logged and in error(): a failed load is never
// reported as a success without a bundle. The callback runs once, when the load has ended either way.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "AsyncTask.h"
#include "Object.h"
#include "bundles/AssetBundle.h"
#include "engine/core/CoroutineHandle.h"

namespace CobbalEngine::Tasks {

class AssetBundleLoadTask : public AsyncTask {
public:
    using Callback = std::function<void(AssetBundleLoadTask&)>;

    // crc: the file's CRC-32 must equal it (0: not checked).
    explicit AssetBundleLoadTask(std::string path, Callback onComplete = {}, uint32_t crc = 0);
    ~AssetBundleLoadTask() override;

    float progress() const override;
    // The bundle (rt::AssetBundle*) on Success, else empty.
    std::any result() const override;
    void Init() override;
    void OnExecute() override {}
    void Dispose() override;

    rt::AssetBundle* bundle() const { return status() == Status::Success ? _bundle.Get() : nullptr; }
    const std::string& error() const { return _error; }
    const std::string& path() const { return _path; }

private:
    rt::Routine LoadCo();

    std::string _path;
    std::unique_ptr<rt::AssetBundleCreateRequest> _request;
    Core::CoroutineHandle _downloadCoroutine;
    rt::Ref<rt::AssetBundle> _bundle;
    std::string _error;
    Callback _onComplete;
    uint32_t _crc = 0;
};

}  // namespace CobbalEngine::Tasks
