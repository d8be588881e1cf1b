/*
 * Rebuilds the popup from the current campaign parameters on each opening.
 * PopulateMessagesFromCampaign clears the title, description and image, swaps the button's
 * listeners, parses the offer and fills the widgets from it. A given product id is then resolved
 * into purchasableInfo, which Buy passes on through GameOptionsManager to the purchase context.
 * _listeners carries the listener ids from one opening to the next so they can be removed.
 */
#include "menus/progression/store/CampaignOfferPopup.h"

#include "gamedata/StoreData.h"
#include "content/levels/GameOptionsManager.h"
#include "menus/progression/store/CampaignOffer.h"
#include "menus/progression/store/StoreServices.h"
#include "ui/framework/contexts/ChangeContext.h"

void CampaignOfferPopup::OnOpen(Callback onComplete) {
    // Runs before the base class opens the menu, so the content is set by the time opening starts.
    PopulateMessagesFromCampaign();
    DOTweenMenu::OnOpen(std::move(onComplete));
}

void CampaignOfferPopup::PopulateMessagesFromCampaign() {
    auto* options = GameOptionsManager::Instance();
    // Without an options manager the map is empty, which gives blank title and description texts
    // and a button that only goes back.
    _gameParameters = options ? options->AnalyticsServiceGameParameters : std::map<std::string, rt::Json>{};
    if (auto* t = _title.Get()) t->SetText("");
    if (auto* t = _description.Get()) t->SetText("");
    XButton* button = _button.Get();
    if (button) {
        // Without this removal a click would also run the actions of earlier openings. The back
        // request added next stays in place beside any buy or context listener added below.
        for (uint64_t id : _listeners) button->onClick.RemoveListener(id);
        _listeners.clear();
        _listeners.push_back(button->onClick.AddListener(this, [] { Store::RequestContextBack(); }));
    }
    // Hidden until this offer names an image, so a picture from an earlier campaign does not
    // remain.
    if (auto* image = _itemImage.Get()) image->GetGameObject()->SetActive(false);

    const CampaignOffer offer =
        CampaignOffer::FromParameters(_gameParameters, _allowedContexts, _allowedProductIds);
    auto shown = [](const CampaignOffer::ShownText& t) {
        return t.localized ? Store::Localize(t.text) : t.text;
    };
    if (offer.title)
        if (auto* t = _title.Get()) t->SetText(shown(*offer.title));
    if (offer.description)
        if (auto* t = _description.Get()) t->SetText(shown(*offer.description));
    if (offer.imageKey)
        if (auto* image = _itemImage.Get()) {
            if (auto* assets = Store::Assets()) image->SetSprite(assets->GetIcon(*offer.imageKey));
            image->GetGameObject()->SetActive(true);
        }
    if (offer.buttonText)
        if (auto* t = _buttonText.Get()) t->SetText(shown(*offer.buttonText));
    // Buy reads purchasableInfo at the click, so the listener can be added before the product is
    // looked up further down.
    if (button && offer.buy)
        _listeners.push_back(button->onClick.AddListener(this, [self = rt::Ref<CampaignOfferPopup>(this)] {
            if (auto* popup = self.Get()) popup->Buy();
        }));
    if (button && offer.contextChange) {
        if (auto* change = button->GetGameObject()->GetComponent<ChangeContext>())
            change->m_context = *offer.contextChange;
        // Copied for the lambda because `offer` is a local and is gone by the time of a click.
        const std::string target = *offer.contextChange;
        _listeners.push_back(button->onClick.AddListener(this, [target] { Store::RequestContext(target); }));
    }
    if (!offer.productIdGiven) return;
    // Cleared before the lookup: a refused id skips TryGetProduct and leaves this null, so Buy
    // cannot offer the product of an earlier opening.
    purchasableInfo.reset();
    auto* assets = Store::Assets();
    StoreData* data = assets ? assets->GetStoreData() : nullptr;
    if (offer.productId && data) data->TryGetProduct(*offer.productId, purchasableInfo);
    if (auto* store = Store::StoreService()) {
        rt::Ref<CampaignOfferPopup> self(this);
        // The callback may run later, so it fetches the popup and the service again and stops if
        // either is gone.
        store->InitializeCatalogs({}, {}, [self] {
            auto* popup = self.Get();
            auto* service = Store::StoreService();
            if (!popup || !service) return;
            // Listing binds the offered platform product to its catalog entry before a purchase.
            service->UpdateProductsData(popup->_bindingList, CatalogCategory::DailyDeals);
            popup->_bindingList.clear();
        });
    }
}

void CampaignOfferPopup::Buy() {
    // With no product resolved, the button just leaves the popup.
    if (!purchasableInfo) {
        Store::RequestContextBack();
        return;
    }
    // The product travels through the shared options, so it has to be set before the context is
    // requested.
    if (auto* options = GameOptionsManager::Instance()) options->ItemToBuy = purchasableInfo;
    Store::RequestContext(_purchaseContextTag);
}
