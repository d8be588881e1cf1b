/*
 * Loads one bundle in a coroutine that Init starts, which polls the engine's request once per
 * frame. The status the coroutine sets decides what result() hands out.
 */
#include "AssetBundleLoadTask.h"

#include "Log.h"
#include "engine/core/CoroutineManager.h"

namespace CobbalEngine::Tasks {

AssetBundleLoadTask::AssetBundleLoadTask(std::string path, Callback onComplete, uint32_t crc)
    : _path(std::move(path)), _onComplete(std::move(onComplete)), _crc(crc) {}

AssetBundleLoadTask::~AssetBundleLoadTask() {
    // The coroutine uses this task's members, so it must not outlive them.
    _downloadCoroutine.StopCoroutine();
}

float AssetBundleLoadTask::progress() const {
    return _request ? _request->progress() : 0.0f;
}

std::any AssetBundleLoadTask::result() const {
    if (status() == Status::Success) return _bundle.Get();
    return {};
}

void AssetBundleLoadTask::Init() {
    StartTimer();
    SetStatus(Status::Initializing);
    _downloadCoroutine = Core::CoroutineManager::StartCoroutine(LoadCo());
}

void AssetBundleLoadTask::Dispose() {
    _downloadCoroutine.StopCoroutine();
}

rt::Routine AssetBundleLoadTask::LoadCo() {
    rt::Log::Info(_path);
    _request = std::make_unique<rt::AssetBundleCreateRequest>(rt::AssetBundle::LoadFromFileAsync(_path, _crc));
    SetStatus(Status::Running);
    while (!_request->isDone()) co_yield nullptr;
    _bundle = _request->assetBundle();
    if (_bundle) {
        SetStatus(Status::Success);
    } else {
        // A request may end with neither a bundle nor an error text; the fallback keeps error()
        // from being empty after a failure.
        _error = _request->error().empty() ? "no bundle in the file" : _request->error();
        rt::Log::Error("[AssetBundleLoadTask] Could not load the bundle " + _path + ": " + _error);
        SetStatus(Status::Failure);
    }
    StopTimer();
    // Called last, so the callback sees the final status, error and loading time.
    if (_onComplete) _onComplete(*this);
}

}  // namespace CobbalEngine::Tasks
