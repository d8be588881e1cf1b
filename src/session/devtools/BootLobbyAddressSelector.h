// BootLobbyAddressSelector: in a developer boot scene, holds the boot until a lobby address is chosen from
// the drop-down (or typed, with the "Custom" option) and confirmed; the choice is stored for the lobby
// controller under KY_PLAYER_PREFS_CUSTOM_LOBBY_IP. Main thread only.
#pragma once

#include <string>

#include "MonoBehaviour.h"
#include "engine/core/BootManager.h"
#include "ui/Button.h"
#include "ui/Dropdown.h"
#include "ui/InputField.h"

namespace ProjectVantor::Session {

class BootLobbyAddressSelector : public rt::MonoBehaviour {
    RT_OBJECT(BootLobbyAddressSelector, rt::MonoBehaviour, "BootLobbyAddressSelector")
public:
    static constexpr const char* CustomOption = "Custom";

    rt::Ref<rt::Dropdown> m_addresses;
    rt::Ref<rt::InputField> m_customAddress;
    rt::Ref<rt::Button> m_okButton;
    rt::Ref<CobbalEngine::Core::BootManager> m_bootManager;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_addresses", m_addresses);
        v("m_customAddress", m_customAddress);
        v("m_okButton", m_okButton);
        v("m_bootManager", m_bootManager);
    }

    const std::string& ChosenAddress() const { return _chosenAddress; }
    void OnAddressChosen(int index);
    void OnCustomAddressEditEnded(const std::string& text);
    void OnCustomAddressChanged(const std::string& text);
    // Stores the choice and lets the boot go on.
    void OnOk();

protected:
    void Awake() override;
    void Start() override;

private:
    bool CustomChosen() const;

    std::string _chosenAddress;
};

}  // namespace ProjectVantor::Session
