// TasksManager: runs AsyncTasks over frames, at most five foreground and five background tasks at a time,
// the rest waiting in start order, and turns the foreground tasks of a loading phase into one progress value.
//
// A loading phase begins when a foreground task starts while no foreground task is active. Its progress is
//     (finished tasks + progress of the active ones) / (active + queued + incoming + finished + predicted),
// at most 0.99 while anything is pending; once nothing foreground is active, queued, incoming or predicted
// and at least one task has finished, it is 1 and onForegroundLoadingCompleted is raised on every update
// until the phase is closed (NotifyAsyncLoadingComplete, which disposes the finished tasks) or reset
// (ClearProgress). Predicted tasks are the ones a caller expects to start (each foreground start uses one
// up); incoming tasks are work announced by services that finish it outside the manager. Background tasks
// never count in the progress; they are disposed as soon as they finish. A task that raises an exception from
// Init or OnExecute is logged and ends with the status Error. Main thread only. The manager shares its tasks
// with whoever started them.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "AsyncTask.h"
#include "Event.h"

namespace CobbalEngine::Tasks {

class TasksManager {
public:
    static constexpr int MAX_CONCURRENT_TASKS = 5;

    explicit TasksManager(std::string name = {});

    // Starts the task now when its list has room, else queues it; returns it. A null task does nothing.
    std::shared_ptr<AsyncTask> StartTask(std::shared_ptr<AsyncTask> task, bool runInBackground);
    // The per-frame step; the times are not used.
    void OnUpdate(float deltaTime = 0, float unscaledDeltaTime = 0);

    void SetPredictedTasksCount(int predictedTasks) { _predictedTasks = predictedTasks; }
    void AddIncomingTask() { AddIncomingTasks(1); }
    void AddIncomingTasks(int count);
    // Does nothing at 0.
    void RemoveIncomingTask();
    // Progress 0 and the finished tasks forgotten (not disposed).
    void ClearProgress();
    // Closes the foreground loading phase: forgets the predictions and disposes the finished tasks.
    void NotifyAsyncLoadingComplete();

    float progress() const { return _progress; }
    bool isLoading() const { return _isLoading; }
    const std::string& name() const { return _name; }

    int ForegroundActiveCount() const { return static_cast<int>(_foregroundTasks.size()); }
    int ForegroundQueuedCount() const { return static_cast<int>(_foregroundTasksQueue.size()); }
    int BackgroundActiveCount() const { return static_cast<int>(_backgroundTasks.size()); }
    int BackgroundQueuedCount() const { return static_cast<int>(_backgroundTasksQueue.size()); }
    int CompletedCount() const { return static_cast<int>(_completedTasks.size()); }
    int PredictedTasksCount() const { return _predictedTasks; }
    int IncomingTasksCount() const { return _incomingTasks; }

    rt::Event<> onForegroundLoadingStarted;
    rt::Event<> onForegroundLoadingCompleted;

private:
    using TaskList = std::vector<std::shared_ptr<AsyncTask>>;
    using TaskQueue = std::deque<std::shared_ptr<AsyncTask>>;

    void HandleQueue(TaskList& list, TaskQueue& queue);
    static void Activate(AsyncTask& task);
    static void Execute(AsyncTask& task);

    std::string _name;
    TaskList _foregroundTasks;
    TaskQueue _foregroundTasksQueue;
    TaskList _backgroundTasks;
    TaskQueue _backgroundTasksQueue;
    TaskList _completedTasks;
    int _predictedTasks = 0;
    int _incomingTasks = 0;
    float _progress = 0;
    bool _isLoading = false;
};

}  // namespace CobbalEngine::Tasks
