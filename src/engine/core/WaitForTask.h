// WaitForTask: a wait value that holds a routine back while a task is not finished (its status is Invalid,
// Initializing or Running). The wait shares the task, so the task outlives it; no task ends the wait at once.
#pragma once

#include <memory>
#include <utility>

#include "Coroutine.h"
#include "engine/tasks/AsyncTask.h"

namespace CobbalEngine::Core {

class WaitForTask final : public rt::IEnumerator {
public:
    explicit WaitForTask(std::shared_ptr<Tasks::AsyncTask> task) : _task(std::move(task)) {}
    bool MoveNext() override {
        if (!_task) return false;
        auto s = _task->status();
        return s == Tasks::AsyncTask::Status::Invalid || s == Tasks::AsyncTask::Status::Initializing ||
               s == Tasks::AsyncTask::Status::Running;
    }

private:
    std::shared_ptr<Tasks::AsyncTask> _task;
};

}  // namespace CobbalEngine::Core
