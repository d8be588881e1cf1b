// KyConnectionCheats: developer actions that simulate connection failures. It destroys its own object when
// it wakes, so its actions only run where a development scene keeps the object alive.
#pragma once

#include "GameObject.h"
#include "MonoBehaviour.h"
#include "ui/Button.h"
#include "ui/InputField.h"

namespace ProjectVantor::Session {

class KyConnectionCheats : public rt::MonoBehaviour {
    RT_OBJECT(KyConnectionCheats, rt::MonoBehaviour, "KyConnectionCheats")
public:
    rt::Ref<rt::GameObject> m_connectionScreen;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_connectionScreen", m_connectionScreen);
    }

    // The watchdog's close of the game server.
    static void SimulateGameServerConnectionError();
    // The lobby telling the client it lost the connection.
    static void SimulateLobbyConnectionError();
    void OpenConnectionScreen();

protected:
    void Awake() override;
};

// In the boot scene: the stored custom lobby host replaces the fallback host (developer builds only), and,
// once per run, a destroyed platform-services object is reported.
class KyServicesManagerValidator : public rt::MonoBehaviour {
    RT_OBJECT(KyServicesManagerValidator, rt::MonoBehaviour, "KyServicesManagerValidator")
public:
    static constexpr const char* KY_PLAYER_PREFS_CUSTOM_LOBBY_IP = "KY_PLAYER_PREFS_CUSTOM_LOBBY_IP";
    rt::Ref<rt::GameObject> m_servicesManager;
    static inline bool HasBeenValidated = false;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_servicesManager", m_servicesManager);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    bool _hadReference = false;
};

// A button with a text input that stores a custom lobby host for the next start: from its first frame a
// click stores the input's text.
class CustomLobbyIP : public rt::MonoBehaviour {
    RT_OBJECT(CustomLobbyIP, rt::MonoBehaviour, "CustomLobbyIP")
public:
    rt::Ref<rt::Button> m_button;
    rt::Ref<rt::InputField> m_input;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_button", m_button);
        v("m_input", m_input);
    }

    void OnClick(const std::string& host);

protected:
    void Start() override;
};

}  // namespace ProjectVantor::Session
