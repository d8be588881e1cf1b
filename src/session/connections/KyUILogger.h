// KyUILogger: the debug log of the platform-services and connection layer. Every line goes to the engine
// log; when a logger component is present, the line is also appended to the on-screen panel of its channel.
// Log may be called from any thread: panel updates from another thread wait in a queue that the component
// runs on the main thread once per frame, in posting order.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "MonoBehaviour.h"
#include "ui/Text.h"

namespace Kyr::Mobile::Core {

class KyUILogger : public rt::MonoBehaviour {
    RT_OBJECT(KyUILogger, rt::MonoBehaviour, "Kyr.Mobile.Core.KyUILogger")
public:
    enum class LogType : int32_t { Generic = 0, Orbit = 1, Lobby = 2, FirstParty = 3 };

    // One panel per channel, each optional.
    rt::Ref<rt::Text> GenericLoggerText, OrbitLoggerText, LobbyLoggerText, FirstPartyLoggerText;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("GenericLoggerText", GenericLoggerText);
        v("OrbitLoggerText", OrbitLoggerText);
        v("LobbyLoggerText", LobbyLoggerText);
        v("FirstPartyLoggerText", FirstPartyLoggerText);
    }

    // The logger that woke last, or null.
    static KyUILogger* Instance() { return _instance.Get(); }
    // Any thread. With clear the panel shows the message alone, else the message is appended; a line break
    // ends it either way.
    static void Log(const std::string& message, LogType logType = LogType::Generic, bool clear = false);
    // Any thread; the action runs on the main thread at the next frame of a logger.
    static void RunOnMainThread(std::function<void()> action);
    // The instance's panel of the channel; null without one, and an error line for an unknown channel.
    static rt::Text* GetTextFromLogType(LogType logType);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline rt::Ref<KyUILogger> _instance;
    static inline std::atomic<std::thread::id> MainThread;
};

}  // namespace Kyr::Mobile::Core
