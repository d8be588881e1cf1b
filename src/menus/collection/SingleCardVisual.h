// SingleCardVisual: the tile of one card in the main-menu screens. It holds no state beyond what its owner
// sets; each refresh reads the player's progress from the player-resources service and the upgrade rules
// (TileUpgradeState) decide what shows. Button presses go to the MenuManager among its ancestors.
#pragma once

#include <string>

#include "GameObject.h"
#include "MonoBehaviour.h"
#include "SystemLanguage.h"
#include "cardmodel/Card.h"
#include "lobby/resources/service/PlayerResourcesTypes.h"
#include "menus/collection/CardWidgetView.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/widgets/XButton.h"

class MenuManager;

class SingleCardVisual : public rt::MonoBehaviour {
    RT_OBJECT(SingleCardVisual, rt::MonoBehaviour, "SingleCardVisual")
public:
    static constexpr const char* LEVEL_TEXT_KEY = "menu_level";
    using Card = ProjectVantor::CardModel::Card;

    CardSetType Type = CardSetType::AvailableGadgets;
    bool DisplayUseButton = false;
    bool EnableInfoButton = false;
    bool _displayUpgradeButton = false;
    bool _displayCardCountWhenUpdating = false;
    std::string _bottomInfo;

    rt::Ref<XButton> _useBtn, _infoBtn;
    rt::Ref<rt::GameObject> _slotPrefab;
    rt::Ref<rt::Transform> _cardSlotParent;
    rt::Ref<rt::GameObject> _upgradeImage, _newImage, _cardCount;
    rt::Ref<rt::Text> _cardLevel, _cardCountTxt, _bottomInfoTxt;
    rt::Ref<rt::Image> _cardCountImageFill;

    bool DisplayUpgradeButton() const { return _displayUpgradeButton; }
    virtual bool IsLocked() const { return Type == CardSetType::LockedGadgets; }
    bool IsUpdate() const { return Type == CardSetType::UpdatingGadget; }
    Card* AssociatedCard() const { return _associatedCard; }
    void SetAssociatedCard(Card* card) {
        _associatedCard = card;
        RefreshCardVisual();
    }
    XButton* InfoBtn() const { return _infoBtn.Get(); }
    MenuManager* CurrentMenuManager() const { return _menuManager.Get(); }
    // Finds the containing menu among the ancestors again (when the tile wakes, and when a grid takes it
    // over from a closed screen).
    void FindMenuManager();
    CardWidgetView* Widget() const { return _cardDraggable.Get(); }
    // The card widget's background, rarity frame and mask sprites and the frame's rectangle (the tile's own
    // rectangle without a widget); the upgrade animation copies them.
    rt::Sprite* GetAssociatedCardBackgroundSprite() const;
    rt::Sprite* GetAssociatedCardBorderSprite() const;
    rt::RectTransform* GetCardBorderRectTransform() const;
    rt::Sprite* GetAssociatedCardMaskSprite() const;
    rt::Sprite* GetAssociatedCardArtSprite() const;

    void InitCardProperties(CardSetType cardType, bool displayUseButton, bool displayUpgradeButton,
                            bool enableInfoButton, bool displayCardCountWhenUpdating, Card* card,
                            std::string bottomInfo);
    void UpdateCardVisual(Card* card) { SetAssociatedCard(card); }
    void RefreshCardVisual();
    virtual void RefreshUpgradeVisual();
    void HideUpgradeVisual();
    void HideCardCountProgression();
    // The level font size every card tile uses: measured once (auto-sized "Level 10" minus 1) after each
    // reset.
    float MaxCardLevelFontSize();
    static void ResetMaxCardLevelFontSize() { _maxCardLevelFontSize = -1; }
    static void ResetMaxCardLevelFontSize(rt::SystemLanguage) { ResetMaxCardLevelFontSize(); }
    static float StoredMaxCardLevelFontSize() { return _maxCardLevelFontSize; }
    // Creates the card widget from `slotPrefab` under `parent` (first child, anchored at zero, scale one,
    // tagged for the tutorial) with its input and animator switched off: a tile's widget only shows a card.
    // Null when the template holds no widget.
    static CardWidgetView* InstantiateCardSlot(const rt::GameObject* slotPrefab, rt::Transform* parent);
    // Button entry points.
    void Use();
    void Info();
    virtual void SetAsNotNew();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_useBtn", _useBtn);
        v("_infoBtn", _infoBtn);
        v("_slotPrefab", _slotPrefab);
        v("_cardSlotParent", _cardSlotParent);
        v("_upgradeImage", _upgradeImage);
        v("_newImage", _newImage);
        v("_cardLevel", _cardLevel);
        v("_cardCount", _cardCount);
        v("_cardCountTxt", _cardCountTxt);
        v("_cardCountImageFill", _cardCountImageFill);
        v("_bottomInfoTxt", _bottomInfoTxt);
    }

protected:
    void Awake() override;
    void SetActive(const rt::Ref<rt::GameObject>& go, bool on);
    void SetButton(const rt::Ref<XButton>& button, bool interactable);
    void ShowButton(const rt::Ref<XButton>& button, bool shown);
    void SetText(const rt::Ref<rt::Text>& text, const std::string& value);
    void ShowBottomInfo(bool shown, const std::string& text);

    Card* _associatedCard = nullptr;
    rt::Ref<MenuManager> _menuManager;
    static inline float _maxCardLevelFontSize = -1;  // -1: not measured
    rt::Ref<CardWidgetView> _cardDraggable;
};
