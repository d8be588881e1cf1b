// AsyncOperation: the engine's handle on work that completes over frames (scene loads and unloads, resource
// requests). Shared between the engine, which advances it, and whoever waits on it; a routine may yield it.
#pragma once

#include <functional>
#include <string>

#include "Event.h"

namespace rt {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return done_; }
    // 0 to 1; a scene load waiting for activation stays at 0.9.
    float GetProgress() const { return progress_; }
    // True when the operation ended without doing its work (the reason was logged).
    bool HasFailed() const { return failed_; }
    const std::string& GetError() const { return error_; }

    // A scene load holds at progress 0.9 until this is true (default true).
    bool GetAllowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

    // The handler runs once when the operation completes; at once when it already has.
    Subscription OnCompleted(std::function<void(AsyncOperation&)> handler);

    // For the engine side.
    void SetProgress(float progress) { progress_ = progress; }
    void Complete();
    void Fail(std::string error);

private:
    Event<AsyncOperation&> completed_;
    std::string error_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    bool allowSceneActivation_ = true;
};

}  // namespace rt
