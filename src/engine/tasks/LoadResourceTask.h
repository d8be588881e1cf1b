// LoadResourceTask<T>: loads one object of type T from the application resources. An empty path is refused
// (it would load every resource): status Error and an explanation in the log. The engine's resources load
// at once; the task reports at its first step: Success with the object, or Failure when nothing of type T is
// at that path. The callback runs once, when the task has finished. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "AsyncTask.h"
#include "Log.h"
#include "Object.h"
#include "Resources.h"

namespace CobbalEngine::Tasks {

template <class T>
class LoadResourceTask : public AsyncTask {
public:
    static constexpr const char* DEBUG_STRING = "Loading {0} from Resources";
    using Callback = std::function<void(LoadResourceTask&)>;

    explicit LoadResourceTask(std::string path, Callback onComplete = {})
        : _path(std::move(path)), _onComplete(std::move(onComplete)) {}

    float progress() const override { return _requested ? 1.0f : 0.0f; }
    std::any result() const override {
        if (status() != Status::Success) return {};
        return static_cast<T*>(_asset.Get());
    }
    T* asset() const { return status() == Status::Success ? _asset.Get() : nullptr; }
    const std::string& path() const { return _path; }

    void Init() override {
        if (_path.empty()) {
            rt::Log::Error(
                "Trying to load a resource whose path is an empty string. Loading with an empty path would "
                "load "
                "every resource, which is not allowed.");
            SetStatus(Status::Error);
            return;
        }
        StartTimer();
        SetStatus(Status::Initializing);
        std::string line = DEBUG_STRING;
        line.replace(line.find("{0}"), 3, _path);
        rt::Log::Info(line);
        _asset = rt::Resources::Load<T>(_path);
        _requested = true;
    }
    void OnExecute() override {
        if (!_requested) return;
        if (status() == Status::Initializing) SetStatus(Status::Running);
        StopTimer();
        SetStatus(_asset ? Status::Success : Status::Failure);
        if (_onComplete) _onComplete(*this);
    }
    void Dispose() override { _requested = false; }

private:
    std::string _path;
    bool _requested = false;
    rt::Ref<T> _asset;
    Callback _onComplete;
};

}  // namespace CobbalEngine::Tasks
