#include "menus/collection/InfoPopupPanel.h"

#include "gamedata/StoreData.h"
#include "menus/collection/CollectionServices.h"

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
    if (auto* t = _titleTxt.Get()) t->SetText(title);
    const bool withImage = picture == InfoPopupImage::PveLocked || picture == InfoPopupImage::NewsComingSoon;
    if (auto* g = _noImageLayout.Get()) g->SetActive(!withImage);
    if (auto* g = _withImageLayout.Get()) g->SetActive(withImage);
    if (withImage) {
        if (auto* image = _layoutImage.Get()) image->SetSprite(GetSpriteWithEnum(picture));
        if (auto* t = _layoutImageInfoTxt.Get()) t->SetText(text);
    } else if (auto* t = _noImageInfoTxt.Get()) {
        t->SetText(text);
    }
    if (auto* context = _context.Get()) context->RequestContextChange();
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
    if (!target) return;
    if (auto* context = _context.Get()) context->RequestContextBack();
    StoreCategoryOfCurrency::Get().ShowAtNextEntry(_currencyId);
    Contexts()->RequestContextChange(target);
}
