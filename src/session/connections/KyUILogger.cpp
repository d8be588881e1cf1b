/*
 * Sends each line to the debug log and, while a logger is awake, appends it to the on-screen panel
 * of its type. Panels are written on the main thread: Log does so at once when called there, and
 * otherwise leaves a closure with RunOnMainThread for the current instance's Update. The queue and
 * its flags are shared by all instances.
 */
#include "session/connections/KyUILogger.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/debugging/Debug.h"

namespace Kyr::Mobile::Core {

namespace {

// Process-wide: the queue outlives logger instances, so a line posted while none exists waits for one.
struct PendingActions {
    // Guards the swap and backlog, which other threads fill; the actions are run by Update without
    // it.
    std::mutex lock;
    std::vector<std::function<void()>> backlog;
    std::vector<std::function<void()>> actions;
    std::atomic<bool> queued{false};
    // A logger is awake: lines from other threads are queued only then, so the queue stays bounded in a
    // run without an on-screen logger.
    std::atomic<bool> loggerAwake{false};
};

PendingActions& Pending() {
    static PendingActions pending;
    return pending;
}

}  // namespace

void KyUILogger::Awake() {
    // Stored before loggerAwake is set, because Log reads the thread id only after seeing that
    // flag.
    MainThread = std::this_thread::get_id();
    if (_instance && _instance.Get() != this)
        CobbalEngine::Debug::LogWarning("Warning: Replacing KyUILogger with new instance");
    _instance = rt::Ref<KyUILogger>(this);
    Pending().loggerAwake.store(true);
}

void KyUILogger::OnDestroy() {
    // A replaced logger leaves here, so its late destruction does not switch off its successor.
    if (_instance.Get() != this) return;
    CobbalEngine::Debug::LogWarning("Warning: Destroying KyUILogger instance");
    _instance.Reset();
    Pending().loggerAwake.store(false);
}

void KyUILogger::Update() {
    PendingActions& pending = Pending();
    if (!pending.queued.load(std::memory_order_acquire) || _instance.Get() != this) return;
    {
        std::lock_guard guard(pending.lock);
        std::swap(pending.backlog, pending.actions);
        // Cleared under the same lock as the swap, so a push falls before both or after both and
        // its flag is never wiped while its action stays behind.
        pending.queued.store(false, std::memory_order_release);
    }
    // Run without the lock, so an action may itself call RunOnMainThread; what it adds waits for
    // the next Update.
    for (auto& action : pending.actions) action();
    pending.actions.clear();
}

void KyUILogger::RunOnMainThread(std::function<void()> action) {
    PendingActions& pending = Pending();
    std::lock_guard guard(pending.lock);
    pending.backlog.push_back(std::move(action));
    pending.queued.store(true, std::memory_order_release);
}

rt::Text* KyUILogger::GetTextFromLogType(LogType logType) {
    KyUILogger* logger = _instance.Get();
    switch (logType) {
        case LogType::Generic:
            return logger ? logger->GenericLoggerText.Get() : nullptr;
        case LogType::Orbit:
            return logger ? logger->OrbitLoggerText.Get() : nullptr;
        case LogType::Lobby:
            return logger ? logger->LobbyLoggerText.Get() : nullptr;
        case LogType::FirstParty:
            return logger ? logger->FirstPartyLoggerText.Get() : nullptr;
    }
    CobbalEngine::Debug::LogError("Unhandled LogType " + std::to_string(static_cast<int32_t>(logType)));
    return nullptr;
}

void KyUILogger::Log(const std::string& message, LogType logType, bool clear) {
    CobbalEngine::Debug::Log(message);
    // The panel is looked up when the update runs, on the main thread.
    auto update = [message, logType, clear] {
        // With line A on the panel, logging B gives A and B on separate lines, or B alone with
        // clear. Without a logger or panel the line is missing from the screen only.
        if (rt::Text* panel = GetTextFromLogType(logType))
            panel->SetText((clear ? std::string() : panel->GetText()) + message + "\n");
    };
    if (!Pending().loggerAwake.load()) return;
    // A main-thread line can appear ahead of an earlier one from another thread that is still
    // queued.
    if (std::this_thread::get_id() == MainThread)
        update();
    else
        RunOnMainThread(std::move(update));
}

}  // namespace Kyr::Mobile::Core
