/*
 * Keeps the PvE button's look in step with the player's progress and handles its click. Enabling
 * subscribes to player changes and refreshes at once; each refresh caches the lock state that the
 * click then uses.
 */
#include "menus/progression/SetPvE.h"

#include "content/levels/GameOptionsManager.h"
#include "menus/collection/InfoPopupPanel.h"
#include "menus/progression/ProgressionServices.h"

using namespace Progression;

void SetPvE::OnEnable() {
    _changed.Reset();
    if (auto* player = PlayerResources())
        _changed = player->onPlayerObjectChanged().Subscribe([this] { Refresh(); });
    Refresh();
}

void SetPvE::Refresh() {
    auto* player = PlayerResources();
    _unlocked = player && player->HasUnlockedPVE();
    auto* icon = m_icon.Get();
    auto* highlight = m_highlight.Get();
    // The lock state is already stored by now, so clicks work even without the icon or highlight.
    if (!icon || !highlight) return;
    if (!_unlocked) {
        icon->SetMaterial(m_grayScaleMaterial.Get());
        return;
    }
    // Player needs no null check here, as _unlocked is true only with a player.
    if (player->IsPvENew())
        highlight->StartHighlight(nullptr);
    else
        highlight->StopHighlight();
    icon->SetMaterial(nullptr);
}

void SetPvE::OnClick() {
    auto* player = PlayerResources();
    if (!_unlocked) {
        std::string title = Localize("menu_pvelocked_title");
        // Turns a backslash followed by the letter n, two characters in the localized text, into
        // one real line break.
        for (size_t at = title.find("\\n"); at != std::string::npos; at = title.find("\\n", at + 1))
            title.replace(at, 2, "\n");
        if (auto* info = InfoPopupPanel::Instance())
            info->OpenPanel(title, Localize("menu_pvelocked_description"), InfoPopupImage::PveLocked);
        return;
    }
    if (player && player->IsPvENew()) {
        player->SetPvEAsNotNew();
        if (auto* highlight = m_highlight.Get()) highlight->StopHighlight();
    }
    GameOptionsManager::Instance()->PvE = {true, false};
    if (auto* contexts = Contexts()) contexts->RequestContextChange(m_pveContextTag);
}
