/*
 * Starts a scene unload and turns the engine operation's state into task status. Init stores the
 * operation that progress and OnExecute poll; before Init or after Dispose there is none, so
 * progress is 0 and OnExecute does nothing.
 */
#include "UnloadLevelTask.h"

#include <fmt/format.h>

#include "Log.h"
#include "SceneManager.h"

namespace CobbalEngine::Tasks {

UnloadLevelTask::UnloadLevelTask(std::string path) : _path(std::move(path)) {}

float UnloadLevelTask::progress() const {
    return _loadingOperation ? _loadingOperation->GetProgress() : 0.0f;
}

void UnloadLevelTask::Init() {
    SetStatus(Status::Initializing);
    rt::Log::Info(fmt::format(fmt::runtime(DEBUG_STRING), _path));
    _loadingOperation = rt::SceneManager::UnloadSceneAsync(_path);
}

void UnloadLevelTask::OnExecute() {
    if (!_loadingOperation) return;
    // No return here: an operation already done goes through Running to its final status in one
    // call.
    if (status() == Status::Initializing) SetStatus(Status::Running);
    if (!_loadingOperation->IsDone()) return;
    if (_loadingOperation->HasFailed()) {
        _error = _loadingOperation->GetError();
        SetStatus(Status::Failure);
    } else {
        SetStatus(Status::Success);
    }
}

}  // namespace CobbalEngine::Tasks
