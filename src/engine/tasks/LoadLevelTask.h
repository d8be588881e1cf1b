// LoadLevelTask: loads a scene by name, alone (replacing the open scenes) or added to them, through the
// engine's asynchronous scene load. Init logs the load and starts it; each step follows the operation:
// Running from the first step, Success once the scene is in. A scene the engine refuses (not part of the
// application, unreadable) ends the task in Failure with the engine's reason in error(), so that a waiter
// never takes a missing scene for a loaded one. The callback runs once, when the task has finished.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "AsyncOperation.h"
#include "AsyncTask.h"

namespace CobbalEngine::Tasks {

class LoadLevelTask : public AsyncTask {
public:
    static constexpr const char* DEBUG_STRING = "Loading scene : {0}";
    static constexpr const char* DEBUG_ADDITIVE_STRING = "Loading additive scene : {0}";
    using Callback = std::function<void(LoadLevelTask&)>;

    LoadLevelTask(std::string path, bool additive, Callback onComplete = {});

    float progress() const override;
    // Always empty.
    std::any result() const override { return {}; }
    void Init() override;
    void OnExecute() override;
    void Dispose() override { _loadingOperation.reset(); }

    const std::string& path() const { return _path; }
    bool additive() const { return _additive; }
    const std::string& error() const { return _error; }

private:
    std::string _path;
    bool _additive;
    std::shared_ptr<rt::AsyncOperation> _loadingOperation;
    Callback _onComplete;
    std::string _error;
};

}  // namespace CobbalEngine::Tasks
