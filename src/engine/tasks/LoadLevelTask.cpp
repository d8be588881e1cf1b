/*
 * Starts an engine scene load in Init, then polls the operation from OnExecute, where the status
 * changes and the callback runs.
 */
#include "LoadLevelTask.h"

#include <fmt/format.h>

#include "Log.h"
#include "SceneManager.h"

namespace CobbalEngine::Tasks {

LoadLevelTask::LoadLevelTask(std::string path, bool additive, Callback onComplete)
    : _path(std::move(path)), _additive(additive), _onComplete(std::move(onComplete)) {}

float LoadLevelTask::progress() const {
    return _loadingOperation ? _loadingOperation->GetProgress() : 0.0f;
}

void LoadLevelTask::Init() {
    StartTimer();
    SetStatus(Status::Initializing);
    rt::Log::Info(fmt::format(fmt::runtime(_additive ? DEBUG_ADDITIVE_STRING : DEBUG_STRING), _path));
    _loadingOperation = rt::SceneManager::LoadSceneAsync(
        _path, _additive ? rt::LoadSceneMode::Additive : rt::LoadSceneMode::Single);
}

void LoadLevelTask::OnExecute() {
    StopTimer();
    if (!_loadingOperation) return;
    // No return here: an operation that is already done passes through Running and finishes in the
    // same step.
    if (status() == Status::Initializing) SetStatus(Status::Running);
    if (!_loadingOperation->IsDone()) return;
    if (_loadingOperation->HasFailed()) {
        // Copied, because Dispose drops the operation while error() must still answer.
        _error = _loadingOperation->GetError();
        SetStatus(Status::Failure);
    } else {
        SetStatus(Status::Success);
    }
    // Reached only with a finished status, after which the manager stops stepping the task.
    if (_onComplete) _onComplete(*this);
}

}  // namespace CobbalEngine::Tasks
