/*
 * Disables the boot component on waking and enables it again once the confirmed address is stored.
 * Start takes the drop-down's current entry as the first choice, then subscribes to the widgets,
 * whose events keep _chosenAddress up to date. The "Custom" option takes the address from the text
 * field, while the other options are addresses themselves.
 */
#include "session/devtools/BootLobbyAddressSelector.h"

#include "KeyValueStore.h"
#include "session/devtools/KyConnectionCheats.h"

namespace ProjectVantor::Session {

void BootLobbyAddressSelector::Awake() {
    if (auto* boot = m_bootManager.Get()) boot->SetEnabled(false);
}

void BootLobbyAddressSelector::Start() {
    auto* dropdown = m_addresses.Get();
    if (dropdown) {
        // Takes the initial entry without waiting for a change; otherwise confirming an untouched
        // drop-down would store an empty address.
        OnAddressChosen(dropdown->GetValue());
        dropdown->onValueChanged.AddListener(this, [this](int index) { OnAddressChosen(index); });
    }
    if (auto* field = m_customAddress.Get()) {
        field->onEndEdit.AddListener(this,
                                     [this](const std::string& text) { OnCustomAddressEditEnded(text); });
        field->onValueChanged.AddListener(this,
                                          [this](const std::string& text) { OnCustomAddressChanged(text); });
    }
    if (auto* ok = m_okButton.Get()) ok->onClick.AddListener(this, [this] { OnOk(); });
}

bool BootLobbyAddressSelector::CustomChosen() const {
    auto* dropdown = m_addresses.Get();
    if (!dropdown) return false;
    const auto& options = dropdown->GetOptions();
    int index = dropdown->GetValue();
    // The range check covers an empty list and an index that no longer matches the options.
    return index >= 0 && index < static_cast<int>(options.size()) && options[index].text == CustomOption;
}

void BootLobbyAddressSelector::OnAddressChosen(int index) {
    auto* dropdown = m_addresses.Get();
    if (!dropdown || index < 0 || index >= static_cast<int>(dropdown->GetOptions().size())) return;
    const std::string& text = dropdown->GetOptions()[index].text;
    auto* field = m_customAddress.Get();
    // With "Custom" chosen, the text already in the field counts at once; without a field the
    // address is empty.
    _chosenAddress = text == CustomOption ? (field ? field->GetText() : std::string()) : text;
}

void BootLobbyAddressSelector::OnCustomAddressEditEnded(const std::string& text) {
    // Text left in the field must not replace a listed address, so it counts only while "Custom"
    // is selected.
    if (CustomChosen()) _chosenAddress = text;
}

void BootLobbyAddressSelector::OnCustomAddressChanged(const std::string&) {
    auto* dropdown = m_addresses.Get();
    // Typing while a listed address is selected moves the drop-down to "Custom". _chosenAddress is
    // not written here; that is left to the handlers for the drop-down and the end of editing.
    if (!dropdown || CustomChosen()) return;
    const auto& options = dropdown->GetOptions();
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i].text == CustomOption) {
            dropdown->SetValue(static_cast<int>(i));
            return;
        }
}

void BootLobbyAddressSelector::OnOk() {
    // Stored before the boot is enabled, so the boot already finds the new address.
    rt::KeyValueStore::Default().SetString(KyServicesManagerValidator::KY_PLAYER_PREFS_CUSTOM_LOBBY_IP,
                                           _chosenAddress);
    if (auto* boot = m_bootManager.Get()) boot->SetEnabled(true);
}

}  // namespace ProjectVantor::Session
