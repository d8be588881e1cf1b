/*
 * Runs the message popup and the prompt for a missing currency. A message goes through OpenPanel
 * to Show, or into _waiting while the connection error popup is visible; Update checks that popup
 * and moves messages between the two states. The currency prompt remembers its currency in
 * OpenPanel, and YesBtnClicked uses it to choose the store category.
 */
#include "menus/collection/InfoPopupPanel.h"

#include <utility>

#include "Log.h"
#include "gamedata/StoreData.h"
#include "menus/collection/CollectionServices.h"
#include "session/errors/ConnectionErrorPopup.h"
#include "ui/framework/menus/AbstractMenu.h"

using namespace Collection;

rt::Sprite* InfoPopupPanel::GetSpriteWithEnum(InfoPopupImage picture) const {
    switch (picture) {
        case InfoPopupImage::PveLocked:
            return _pveLockedSprite.Get();
        case InfoPopupImage::NewsComingSoon:
            return _newsComingSoonSprite.Get();
        default:
            return nullptr;
    }
}

void InfoPopupPanel::OpenPanel(const std::string& title, const std::string& text, InfoPopupImage picture) {
    if (ProjectVantor::Session::ConnectionErrorPopup::IsPopupVisible()) {
        rt::Log::Info("[InfoPopupPanel] \"" + title + "\" waits behind the connection error popup");
        // There is one waiting place, so a later message replaces an earlier one that was not
        // shown yet.
        _waiting = Message{title, text, picture};
        return;
    }
    Show({title, text, picture});
}

void InfoPopupPanel::Show(const Message& message) {
    // Remembered so that Update can put an open message back in the queue.
    _shown = message;
    if (auto* t = _titleTxt.Get()) t->SetText(message.title);
    const bool withImage =
        message.picture == InfoPopupImage::PveLocked || message.picture == InfoPopupImage::NewsComingSoon;
    if (auto* g = _noImageLayout.Get()) g->SetActive(!withImage);
    if (auto* g = _withImageLayout.Get()) g->SetActive(withImage);
    if (withImage) {
        if (auto* image = _layoutImage.Get()) image->SetSprite(GetSpriteWithEnum(message.picture));
        if (auto* t = _layoutImageInfoTxt.Get()) t->SetText(message.text);
    } else if (auto* t = _noImageInfoTxt.Get()) {
        t->SetText(message.text);
    }
    if (auto* context = _context.Get()) context->RequestContextChange();
}

void InfoPopupPanel::Update() {
    const bool connectionError = ProjectVantor::Session::ConnectionErrorPopup::IsPopupVisible();
    if (_waiting) {
        if (connectionError) return;
        // The waiting place is emptied before Show, so the next Update doesn't open the same
        // message again.
        const Message message = *std::exchange(_waiting, std::nullopt);
        Show(message);
        return;
    }
    if (!connectionError) return;
    const auto* menu = GetComponent<AbstractMenu>();
    const bool open = menu && menu->State() != MENU_STATE::Closed && menu->State() != MENU_STATE::Closing;
    // A message that is closed or already closing is not queued, or one the player dismissed would
    // come back after the error popup.
    if (!open) return;
    // Not drawn under the connection error: closed, and shown again once that popup hides.
    _waiting = _shown;
    if (auto* context = _context.Get()) context->RequestContextBack();
}

void BuyCurrencyPanel::OpenPanel(int32_t currencyId) {
    CurrencyDef def;
    auto* store = Assets()->GetStoreData();
    if (store && store->TryGetCurrencyDef(currencyId, def)) {
        if (auto* icon = _currencyIcon.Get()) icon->SetSprite(Assets()->GetIcon(def.m_iconKey));
        if (auto* t = _titleTxt.Get())
            t->SetText(Localize("menu_buycurrency_notenough") + "\n" + Localize(def.m_nameKey.ToString()));
        if (auto* t = _wantToBuyTxt.Get()) t->SetText(Localize("menu_buycurrency_question"));
        _currencyId = currencyId;
    }
    if (auto* context = _context.Get()) context->RequestContextChange();
}

void BuyCurrencyPanel::YesBtnClicked() {
    const char* target = nullptr;
    if (_currencyId == 3)
        target = _storeSoftCurrencyCategoryContext.c_str();
    else if (_currencyId == 2)
        target = _storeHardCurrencyCategoryContext.c_str();
    // Only currencies 2 and 3 have a category here. For any other id, including the initial -1,
    // the click does nothing and the prompt stays open.
    if (!target) return;
    if (auto* context = _context.Get()) context->RequestContextBack();
    // The prompt steps back first, then the category is announced before the context change, so
    // the store knows it by the time it is entered.
    StoreCategoryOfCurrency::Get().ShowAtNextEntry(_currencyId);
    Contexts()->RequestContextChange(target);
}
