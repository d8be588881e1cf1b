/*
 * Sends each message to the engine log first, then to a text panel of the registered component, if
 * there is one. On the thread that ran Awake the panel changes at once; on another thread the
 * change is queued as a closure, which Update runs later. s_lock guards the backlog, and s_queued
 * spares Update the lock on frames with nothing queued.
 */
#include "engine/debugging/KyUILogger.h"

#include <utility>

#include "Log.h"

namespace Kyr::Mobile::Core {

void KyUILogger::Awake() {
    s_mainThread = std::this_thread::get_id();
    if (s_instance && s_instance.Get() != this)
        rt::Log::Warning("Warning: Replacing KyUILogger with new instance");
    s_instance = this;
}

void KyUILogger::OnDestroy() {
    // An instance that has been replaced must leave its successor registered, so it returns here.
    if (s_instance.Get() != this) return;
    rt::Log::Warning("Warning: Destroying KyUILogger instance");
    s_instance.Reset();
}

void KyUILogger::Log(std::string_view message, LogType logType, bool clear) {
    rt::Log::Info(message);
    if (!s_instance) return;
    if (std::this_thread::get_id() == s_mainThread) {
        if (rt::Text* panel = GetTextFromLogType(logType))
            panel->SetText(NextPanelText(panel->GetText(), message, clear));
        return;
    }
    // The panel is looked up and read when the update runs, so lines from several threads keep posting order.
    RunOnMainThread([text = std::string(message), logType, clear] {
        if (rt::Text* panel = GetTextFromLogType(logType))
            panel->SetText(NextPanelText(panel->GetText(), text, clear));
    });
}

void KyUILogger::RunOnMainThread(std::function<void()> action) {
    std::lock_guard guard(s_lock);
    s_backlog.push_back(std::move(action));
    s_queued.store(true, std::memory_order_release);
}

rt::Text* KyUILogger::GetTextFromLogType(LogType logType) {
    KyUILogger* self = s_instance.Get();
    if (!self) return nullptr;
    switch (logType) {
        case LogType::Generic:
            return self->GenericLoggerText.Get();
        case LogType::Orbit:
            return self->OrbitLoggerText.Get();
        case LogType::Lobby:
            return self->LobbyLoggerText.Get();
        case LogType::FirstParty:
            return self->FirstPartyLoggerText.Get();
    }
    // Each case above returns, so this is reached only by a value outside the four enumerators.
    rt::Log::Error("Unhandled LogType " + std::to_string(static_cast<int32_t>(logType)));
    return nullptr;
}

std::string KyUILogger::NextPanelText(std::string current, std::string_view message, bool clear) {
    std::string text = clear ? std::string() : std::move(current);
    text.append(message);
    text.push_back('\n');
    if (text.size() <= MaxPanelChars) return text;
    // With a cap of 16384, a text of 16390 characters has cut = 6; if the next line break is at 9,
    // the kept text starts at 10.
    size_t cut = text.size() - MaxPanelChars;
    size_t lineEnd = text.find('\n', cut);
    // Drop whole lines; a single line longer than the cap keeps its tail.
    if (lineEnd != std::string::npos && lineEnd + 1 < text.size()) cut = lineEnd + 1;
    return text.substr(cut);
}

void KyUILogger::Update() {
    if (!s_queued.load(std::memory_order_acquire)) return;
    {
        std::lock_guard guard(s_lock);
        // The swap keeps the lock short and lets the actions run without it, so an action may
        // itself call RunOnMainThread: its closure lands in the backlog for the next Update.
        // Clearing the flag under the same lock means a later push sets it again and is not
        // missed.
        std::swap(s_backlog, s_actions);
        s_queued.store(false, std::memory_order_release);
    }
    for (auto& action : s_actions) action();
    s_actions.clear();
}

}  // namespace Kyr::Mobile::Core
