// UnloadLevelTask: unloads an added scene by name through the engine's asynchronous unload. Init logs it and
// starts it; each step follows the operation: Running from the first step, Success once the scene's objects
// are gone. A scene that is not loaded (or is the last one) is refused by the engine: the task ends in
// Failure with the reason in error(). Main thread only.
#pragma once

#include <memory>
#include <string>

#include "AsyncOperation.h"
#include "AsyncTask.h"

namespace CobbalEngine::Tasks {

class UnloadLevelTask : public AsyncTask {
public:
    static constexpr const char* DEBUG_STRING = "Unloading scene : {0}";

    explicit UnloadLevelTask(std::string path);

    float progress() const override;
    // Always empty.
    std::any result() const override { return {}; }
    void Init() override;
    void OnExecute() override;
    void Dispose() override { _loadingOperation.reset(); }

    const std::string& path() const { return _path; }
    const std::string& error() const { return _error; }

private:
    std::string _path;
    std::shared_ptr<rt::AsyncOperation> _loadingOperation;
    std::string _error;
};

}  // namespace CobbalEngine::Tasks
