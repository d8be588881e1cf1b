/*
 * Moves tasks from a waiting queue to an active list to their end, separately for foreground and
 * background. StartTask fills free slots at once, and OnUpdate steps the active tasks, removes the
 * finished ones and refills the slots from the queues. Finished foreground tasks stay listed,
 * because progress counts them, until the phase is closed or reset; background tasks are disposed
 * on the spot. Progress and the loading flag are worked out last, from the updated lists.
 */
#include "TasksManager.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/debugging/Debug.h"

namespace CobbalEngine::Tasks {

TasksManager::TasksManager(std::string name) : _name(std::move(name)) {}

// A task that fails here still sits in its active list, so the next update calls its OnExecute
// once before removing it.
void TasksManager::Activate(AsyncTask& task) {
    try {
        task.Init();
    } catch (const std::exception& e) {
        Debug::LogException(e);
        task._status = AsyncTask::Status::Error;
    }
}

void TasksManager::Execute(AsyncTask& task) {
    try {
        task.OnExecute();
    } catch (const std::exception& e) {
        Debug::LogException(e);
        task._status = AsyncTask::Status::Error;
    }
}

std::shared_ptr<AsyncTask> TasksManager::StartTask(std::shared_ptr<AsyncTask> task, bool runInBackground) {
    if (!task) {
        Debug::LogError("[TasksManager] StartTask without a task.");
        return task;
    }
    // A finished task started again (a failed download retrying) is no longer finished: listed once, it is
    // counted once and disposed once.
    if (auto done = std::find(_completedTasks.begin(), _completedTasks.end(), task);
        done != _completedTasks.end())
        _completedTasks.erase(done);
    if (runInBackground) {
        if (static_cast<int>(_backgroundTasks.size()) < MAX_CONCURRENT_TASKS) {
            // Listed before Init runs, so a task started from inside Init already finds this slot
            // taken.
            _backgroundTasks.push_back(task);
            Activate(*task);
        } else {
            _backgroundTasksQueue.push_back(task);
        }
    } else {
        // Raised before the task is listed, so listeners see counts without it.
        if (_foregroundTasks.empty()) onForegroundLoadingStarted.Invoke();
        if (static_cast<int>(_foregroundTasks.size()) < MAX_CONCURRENT_TASKS) {
            _foregroundTasks.push_back(task);
            Activate(*task);
        } else {
            _foregroundTasksQueue.push_back(task);
        }
        // The task moves from predicted to active or queued, which leaves the total behind the
        // progress value unchanged.
        if (_predictedTasks > 0) --_predictedTasks;
    }
    _isLoading = true;
    return task;
}

void TasksManager::AddIncomingTasks(int count) {
    _incomingTasks += count;
    // Only OnUpdate clears this flag, once nothing is active, queued or incoming.
    _isLoading = true;
}

void TasksManager::RemoveIncomingTask() {
    // Stops at 0, since a negative count would cancel out active or queued tasks in the pending
    // sum.
    if (_incomingTasks > 0) --_incomingTasks;
}

void TasksManager::ClearProgress() {
    _progress = 0;
    _completedTasks.clear();
}

void TasksManager::NotifyAsyncLoadingComplete() {
    if (_predictedTasks > 0)
        Debug::LogWarning("Loading complete, but " + std::to_string(_predictedTasks) +
                          " predicted tasks were never started.");
    _predictedTasks = 0;
    // Taken out first: a task's Dispose may start new work on this manager.
    TaskList completed = std::move(_completedTasks);
    _completedTasks.clear();
    // The task that finished last is disposed first.
    for (auto it = completed.rbegin(); it != completed.rend(); ++it) (*it)->Dispose();
}

void TasksManager::HandleQueue(TaskList& list, TaskQueue& queue) {
    // Several tasks may start in one call if several slots are free. Each gets its first OnExecute
    // on the next update.
    while (static_cast<int>(list.size()) < MAX_CONCURRENT_TASKS && !queue.empty()) {
        std::shared_ptr<AsyncTask> task = std::move(queue.front());
        queue.pop_front();
        Activate(*task);
        list.push_back(std::move(task));
    }
}

void TasksManager::OnUpdate(float, float) {
    float numerator = static_cast<float>(_completedTasks.size());

    // Runs backwards so that erasing an entry shifts only those already visited. Tasks appended
    // during the loop wait for the next update.
    for (int i = static_cast<int>(_foregroundTasks.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(_foregroundTasks.size())) continue;
        // This copy keeps the task alive after it is erased, and stays valid if a callback starts
        // a task and the vector reallocates.
        std::shared_ptr<AsyncTask> task = _foregroundTasks[i];
        Execute(*task);
        if (!task->IsActive()) {
            _completedTasks.push_back(task);
            _foregroundTasks.erase(_foregroundTasks.begin() + i);
        } else {
            numerator += task->progress();
        }
    }
    HandleQueue(_foregroundTasks, _foregroundTasksQueue);

    for (int i = static_cast<int>(_backgroundTasks.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(_backgroundTasks.size())) continue;
        std::shared_ptr<AsyncTask> task = _backgroundTasks[i];
        Execute(*task);
        if (!task->IsActive()) {
            // Erased before Dispose, which may start new work on this same list.
            _backgroundTasks.erase(_backgroundTasks.begin() + i);
            task->Dispose();
        }
    }
    HandleQueue(_backgroundTasks, _backgroundTasksQueue);

    const int active = static_cast<int>(_foregroundTasks.size());
    const int queued = static_cast<int>(_foregroundTasksQueue.size());
    const int incoming = _incomingTasks;
    const int done = static_cast<int>(_completedTasks.size());
    const int predicted = _predictedTasks;
    const int pending = active + queued + incoming;
    if (pending <= 0 && done > 0 && predicted == 0) {
        _progress = 1;
        onForegroundLoadingCompleted.Invoke();
    } else {
        const int total = pending + done + predicted;
        // With two tasks finished before this update, one active at 0.5 and one queued, this gives
        // 2.5 / 4 = 0.625. The cap keeps 1 for the completed branch.
        _progress = total == 0 ? 0.0f : std::min(0.99f, numerator / static_cast<float>(total));
    }
    if (pending <= 0 && predicted > 0)
        Debug::Log("No foreground task running, but still " + std::to_string(predicted) +
                   " predicted tasks that haven't started yet.");

    // Counted afresh, because listeners of the completed event may have started tasks. Background
    // work is included, so the manager can still be loading when progress is 1.
    const int remaining = static_cast<int>(_foregroundTasks.size() + _foregroundTasksQueue.size() +
                                           _backgroundTasks.size() + _backgroundTasksQueue.size()) +
                          _incomingTasks;
    if (_isLoading && remaining == 0) {
        Debug::Log("Stopped Loading");
        _isLoading = false;
    }
}

}  // namespace CobbalEngine::Tasks
