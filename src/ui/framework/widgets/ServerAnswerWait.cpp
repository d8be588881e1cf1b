/*
 * Logs an unanswered request, then opens a notice popup with localized texts.
 */
#include "ui/framework/widgets/ServerAnswerWait.h"

#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "ui/framework/widgets/PopUpManager.h"

void ServerAnswerWait::TellThePlayer(const std::string& request) {
    CobbalEngine::Debug::LogWarning("No answer to " + request + " after " +
                                    std::to_string(static_cast<int>(Seconds)) + " s; the input is given back");
    auto* localization = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    // Without a localization service the key itself is shown, so the button reads menu_ok and the
    // player still gets the message.
    const auto text = [&](const char* key) { return localization ? localization->GetLocalizedText(key) : key; };
    PopUpManager::OpenNoticePopup(text(TEXT_KEY), text(TITLE_KEY), text(BUTTON_KEY));
}
