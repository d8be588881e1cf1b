// KyUILogger: the platform-services layer's debug log. Every line reaches the engine log; with a logger
// component in the scene it is also appended to its channel's text panel. Lines may come from any thread:
// panel updates made off the main thread wait in a backlog (one dedicated lock) that the component drains
// once per frame. Each panel keeps at most MaxPanelChars characters, dropping its oldest lines first.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "MonoBehaviour.h"
#include "Object.h"
#include "ui/Text.h"

namespace Kyr::Mobile::Core {

class KyUILogger : public rt::MonoBehaviour {
    RT_OBJECT(KyUILogger, rt::MonoBehaviour, "Kyr.Mobile.Core.KyUILogger")
public:
    enum class LogType : int32_t { Generic = 0, Orbit = 1, Lobby = 2, FirstParty = 3 };
    static constexpr size_t MaxPanelChars = 16 * 1024;

    rt::Ref<rt::Text> GenericLoggerText, OrbitLoggerText, LobbyLoggerText, FirstPartyLoggerText;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("GenericLoggerText", GenericLoggerText);
        v("OrbitLoggerText", OrbitLoggerText);
        v("LobbyLoggerText", LobbyLoggerText);
        v("FirstPartyLoggerText", FirstPartyLoggerText);
    }

    // Any thread. The caller masks secrets before they get here.
    static void Log(std::string_view message, LogType logType = LogType::Generic, bool clear = false);
    static void RunOnMainThread(std::function<void()> action);
    static KyUILogger* Instance() { return s_instance.Get(); }
    // The panel of a channel, or null (absent panel, no instance, or an unknown channel: logged).
    static rt::Text* GetTextFromLogType(LogType logType);
    // Appends (or replaces with) the message and a line break, keeping the panel under MaxPanelChars.
    static std::string NextPanelText(std::string current, std::string_view message, bool clear);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline rt::Ref<KyUILogger> s_instance;
    static inline std::thread::id s_mainThread;
    static inline std::mutex s_lock;
    static inline std::vector<std::function<void()>> s_backlog;
    static inline std::vector<std::function<void()>> s_actions;
    static inline std::atomic<bool> s_queued{false};
};

}  // namespace Kyr::Mobile::Core
