// MainMenuManager: the main-menu scene's singleton. Checks once at start that the player record holds
// unlocked cards (quitting through an error popup when not), blocks the menu's input while requests are in
// flight, and carries the grayscale material of disabled buttons.
//
// Input blocking counts: each DisableInputs needs its own EnableInputs, so one screen's enable never gives
// input back while another still waits for an answer.
#pragma once

#include <cstdint>

#include "engine/core/MonoSingleton.h"
#include "rendering/Material.h"
#include "ui/EventSystem.h"

class MainMenuManager : public CobbalEngine::Core::MonoSingleton<MainMenuManager> {
    RT_OBJECT(MainMenuManager, CobbalEngine::Core::NamedMonoBehaviour, "MainMenuManager")
public:
    static constexpr const char* INTEGRITY_ERROR_TEXT =
        "_playerObject.cards.Length == 0. Incomplete or missing player object data! Cannot continue, "
        "quitting "
        "game.";

    rt::Ref<rt::Material> m_grayScaleMaterial;
    // The material the tutorial gives to the main-menu elements it freezes; null without a main menu (the
    // frozen elements then keep theirs).
    static rt::Material* GrayScaleMaterial() {
        return HasInstance() ? Instance()->m_grayScaleMaterial.Get() : nullptr;
    }

    // False (and the error popup opened) when the record has a card list and it is empty.
    bool CheckDataIntegrity();
    void DisableInputs();
    void EnableInputs();
    // True while at least one DisableInputs waits for its EnableInputs.
    bool InputsDisabled() const { return _disableCount > 0; }
    void ExitGame();

    template <class V>
    void Reflect(V& v) {
        NamedMonoBehaviour::Reflect(v);
        v("m_grayScaleMaterial", m_grayScaleMaterial);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    rt::EventSystem* EventSystemOfScene();

    rt::Ref<rt::EventSystem> m_eventSystem;
    int32_t _disableCount = 0;
};
