/*
 * Guards the main menu's input with a counter and checks the player's card list when the scene
 * starts. The first disable turns the scene's event system off and the last enable turns it on
 * again, both through one cached reference.
 */
#include "menus/progression/MainMenuManager.h"

#include "Application.h"
#include "Log.h"
#include "engine/core/IContextManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "lobby/resources/service/PlayerResourcesTypes.h"
#include "menus/progression/ProgressionScreenServices.h"
#include "ui/framework/widgets/PopUpManager.h"

void MainMenuManager::Start() {
    // Called to fill m_eventSystem; the result is not needed here.
    EventSystemOfScene();
    CheckDataIntegrity();
}

void MainMenuManager::OnDestroy() {
    // Input must not stay off for the next scene because this menu went away mid-request.
    if (_disableCount > 0)
        if (auto* events = m_eventSystem.Get()) events->SetEnabled(true);
    _disableCount = 0;
    MonoSingleton::OnDestroy();
}

rt::EventSystem* MainMenuManager::EventSystemOfScene() {
    if (!m_eventSystem) {
        if (auto* current = rt::EventSystem::GetCurrent())
            m_eventSystem = current;
        else if (auto* found = rt::FindObjectOfType<rt::EventSystem>())
            m_eventSystem = found;
    }
    return m_eventSystem.Get();
}

bool MainMenuManager::CheckDataIntegrity() {
    auto* player = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
    if (!player) return true;
    const auto cards = player->GetGadgets(CardSetType::UnlockedGadgets);
    // Only a list that exists and is empty fails; a missing service or a missing list passes.
    if (!cards || !cards->empty()) return true;
    rt::Ref<MainMenuManager> self(this);
    PopUpManager::OpenOkPopup(INTEGRITY_ERROR_TEXT, "ERROR", "Ok", [self] {
        if (auto* manager = self.Get()) manager->ExitGame();
    });
    return false;
}

void MainMenuManager::DisableInputs() {
    if (_disableCount++ > 0) return;
    if (auto* events = EventSystemOfScene()) events->SetEnabled(false);
}

void MainMenuManager::EnableInputs() {
    // An extra enable is ignored, so the count cannot go below zero.
    if (_disableCount == 0) return;
    // After two disables, the first enable leaves the count at 1 and stops here; the second
    // reaches 0.
    if (--_disableCount > 0) return;
    if (auto* events = EventSystemOfScene()) events->SetEnabled(true);
}

void MainMenuManager::ExitGame() {
    rt::Log::Info("Quitting the app!");
    rt::Application::Quit();
}
