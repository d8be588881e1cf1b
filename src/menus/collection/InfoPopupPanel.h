// InfoPopupPanel: a message with a title, a text and an optional picture. BuyCurrencyPanel: the not-enough
// prompt for a virtual currency, leading to the store category that sells it. Both open their own context.
// One message at a time: while the connection error popup is up, a message waits behind it (one asked for
// meanwhile, or one already open, which closes) and shows once that popup hides.
#pragma once

#include <optional>
#include <string>

#include "engine/core/MonoSingleton.h"
#include "engine/core/UpperLayer.h"
#include "rendering/Sprite.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/contexts/ChangeContext.h"

enum class InfoPopupImage : int32_t { PveLocked = 0, NewsComingSoon = 1, None = 2 };

class InfoPopupPanel : public CobbalEngine::Core::MonoSingleton<InfoPopupPanel> {
    RT_OBJECT(InfoPopupPanel, CobbalEngine::Core::NamedMonoBehaviour, "InfoPopupPanel")
public:
    rt::Ref<ChangeContext> _context;
    rt::Ref<rt::Text> _titleTxt, _noImageInfoTxt, _layoutImageInfoTxt;
    rt::Ref<rt::GameObject> _noImageLayout, _withImageLayout;
    rt::Ref<rt::Image> _layoutImage;
    rt::Ref<rt::Sprite> _pveLockedSprite, _newsComingSoonSprite;

    void OpenPanel(const std::string& title, const std::string& text, InfoPopupImage picture);
    rt::Sprite* GetSpriteWithEnum(InfoPopupImage picture) const;
    // A message waits behind the connection error popup.
    bool IsWaiting() const { return _waiting.has_value(); }

    void Update() override;

    template <class V>
    void Reflect(V& v) {
        NamedMonoBehaviour::Reflect(v);
        v("_context", _context);
        v("_titleTxt", _titleTxt);
        v("_noImageInfoTxt", _noImageInfoTxt);
        v("_layoutImageInfoTxt", _layoutImageInfoTxt);
        v("_noImageLayout", _noImageLayout);
        v("_withImageLayout", _withImageLayout);
        v("_layoutImage", _layoutImage);
        v("_pveLockedSprite", _pveLockedSprite);
        v("_newsComingSoonSprite", _newsComingSoonSprite);
    }

private:
    struct Message {
        std::string title, text;
        InfoPopupImage picture = InfoPopupImage::None;
    };
    void Show(const Message& message);

    Message _shown;                  // the last message opened
    std::optional<Message> _waiting;  // behind the connection error popup
};

// The store's next entry shows the category that sells a currency (its category contexts all open the store
// itself). Registered by the store; with none, the store opens as it last was.
struct StoreCategoryOfCurrency : CobbalEngine::Core::UpperLayer<StoreCategoryOfCurrency> {
    virtual void ShowAtNextEntry(int32_t currencyId) {}
};

class BuyCurrencyPanel : public CobbalEngine::Core::MonoSingleton<BuyCurrencyPanel> {
    RT_OBJECT(BuyCurrencyPanel, CobbalEngine::Core::NamedMonoBehaviour, "BuyCurrencyPanel")
public:
    rt::Ref<ChangeContext> _context;
    std::string _storeSoftCurrencyCategoryContext, _storeHardCurrencyCategoryContext;
    rt::Ref<rt::Text> _titleTxt, _wantToBuyTxt;
    rt::Ref<rt::Image> _currencyIcon;

    void OpenPanel(int32_t currencyId);
    void YesBtnClicked();
    int32_t CurrencyId() const { return _currencyId; }
    template <class V>
    void Reflect(V& v) {
        NamedMonoBehaviour::Reflect(v);
        v("_context", _context);
        v("_storeSoftCurrencyCategoryContext", _storeSoftCurrencyCategoryContext);
        v("_storeHardCurrencyCategoryContext", _storeHardCurrencyCategoryContext);
        v("_titleTxt", _titleTxt);
        v("_wantToBuyTxt", _wantToBuyTxt);
        v("_currencyIcon", _currencyIcon);
    }

private:
    int32_t _currencyId = -1;
};
