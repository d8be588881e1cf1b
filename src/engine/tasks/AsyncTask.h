// AsyncTask: a piece of work that completes over frames (a scene, a bundle, a resource, a download) and runs
// inside a TasksManager. The manager calls Init once when the task becomes active, OnExecute once per frame
// while it is active, and Dispose exactly once (background tasks when they finish, foreground tasks when
// their loading phase is closed). The task writes its own status; it is active while Initializing or Running,
// and every other status (Invalid included) counts as finished.
#pragma once

#include <any>
#include <cstdint>

namespace CobbalEngine::Tasks {

class AsyncTask {
public:
    enum class Status : int32_t {
        Invalid = 0,       // constructed, not started
        Initializing = 1,  // Init has run, work not yet under way
        Running = 2,       // work under way
        Success = 3,       // finished, result available
        Failure = 4,       // finished without a result
        Error = 5,         // finished because of an error
    };

    AsyncTask() = default;
    AsyncTask(const AsyncTask&) = delete;
    AsyncTask& operator=(const AsyncTask&) = delete;
    virtual ~AsyncTask() = default;

    // 0 to 1; read only while the task is active.
    virtual float progress() const = 0;
    // Meaningful once the status is Success (for some tasks Failure too); empty when there is none.
    virtual std::any result() const = 0;
    // Begins the work and sets the status to Initializing, or to a finished status when it cannot begin.
    virtual void Init() = 0;
    virtual void OnExecute() = 0;
    // Releases the task's engine request and stops its routine.
    virtual void Dispose() = 0;

    Status status() const { return _status; }
    bool IsActive() const { return _status == Status::Initializing || _status == Status::Running; }

    // Real milliseconds between StartTimer and StopTimer (or now, while running), from the engine clock.
    int64_t loadingTimeMs() const;
    void StartTimer();
    void StopTimer();
    void ResetTimer();

protected:
    void SetStatus(Status status) { _status = status; }

private:
    friend class TasksManager;
    Status _status = Status::Invalid;
    double _elapsed = 0;    // seconds measured before the last start
    double _startedAt = 0;  // clock reading at the last start
    bool _timing = false;
};

}  // namespace CobbalEngine::Tasks
