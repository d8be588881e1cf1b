// DeckSelectorPopupPanel: the popup listing every deck loadout in full (hero portrait, eight cards, a use
// button); the current loadout is drawn selected. It holds no deck data: it redraws from the player record
// when enabled and on every record change while enabled. A pick sends the request at once; a locked pick,
// or one the lobby turns down, leaves the badge and selection on the current loadout.
#pragma once

#include <vector>

#include "MonoBehaviour.h"
#include "engine/core/MonoSingleton.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/FreshSubscription.h"
#include "ui/framework/contexts/ChangeContext.h"

struct CardVisualElement;
namespace ProjectVantor::CardModel {
class Card;
}
namespace ProjectVantor::Persistence {
struct Deck;
}

class DeckSelectorCardSlot : public rt::MonoBehaviour {
    RT_OBJECT(DeckSelectorCardSlot, rt::MonoBehaviour, "DeckSelectorCardSlot")
public:
    rt::Ref<rt::Image> _duplicateMask, _duplicateBorder, _duplicateCardImage;

    // A card and the look of its type; either may be absent (the slot then shows nothing of it).
    void Set(const ProjectVantor::CardModel::Card* card, const CardVisualElement* look);

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_duplicateMask", _duplicateMask);
        v("_duplicateBorder", _duplicateBorder);
        v("_duplicateCardImage", _duplicateCardImage);
    }
};

class DeckSelectorFullElement : public rt::MonoBehaviour {
    RT_OBJECT(DeckSelectorFullElement, rt::MonoBehaviour, "DeckSelectorFullElement")
public:
    static constexpr const char* DECK_LEVEL_TEXT = "menu_deck_unlock_level";

    rt::Ref<rt::Image> _background, _heroPortrait;
    rt::Ref<rt::GameObject> _unlockedState, _lockedState, _deckIcon, _bubble, _useBtn, _selectedCheckIcon;
    rt::Ref<rt::Text> _deckNumberText, _levelText;
    std::vector<rt::Ref<DeckSelectorCardSlot>> _cardSlots;
    float _selectedFactor = 1.333f;
    rt::Color _selectedColor{111 / 255.f, 204 / 255.f, 41 / 255.f, 76 / 255.f};
    rt::Color _normalColor{0, 0, 0, 76 / 255.f};
    rt::Color _lockedColor{1, 1, 1, 76 / 255.f};

    void SetDeck(const ProjectVantor::Persistence::Deck* deck);
    void SetState(bool unlocked);
    void SetSelected(bool selected);
    void DisplayBubble(bool show);
    void SetUnlockLevel(int32_t level);
    bool IsUnlocked() const { return _isUnlocked; }
    bool IsSelected() const { return _isSelected; }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_background", _background);
        v("_unlockedState", _unlockedState);
        v("_lockedState", _lockedState);
        v("_heroPortrait", _heroPortrait);
        v("_deckIcon", _deckIcon);
        v("_deckNumberText", _deckNumberText);
        v("_bubble", _bubble);
        v("_levelText", _levelText);
        v("_useBtn", _useBtn);
        v("_selectedCheckIcon", _selectedCheckIcon);
        v("_cardSlots", _cardSlots);
        v("_selectedFactor", _selectedFactor);
        v("_selectedColor", _selectedColor);
        v("_normalColor", _normalColor);
        v("_lockedColor", _lockedColor);
    }

private:
    bool _isUnlocked = false, _isSelected = false;
};

class DeckSelectorPopupPanel : public CobbalEngine::Core::MonoSingleton<DeckSelectorPopupPanel> {
    RT_OBJECT(DeckSelectorPopupPanel, CobbalEngine::Core::NamedMonoBehaviour, "DeckSelectorPopupPanel")
public:
    rt::Ref<ChangeContext> _context;
    std::vector<rt::Ref<DeckSelectorFullElement>> _deckSelectorElements;

    void OpenPanel();
    void RefreshHeroesVignette();
    // Deck number 1-based, as the elements' use buttons pass it.
    void ActivateElement(int32_t deckNumber);
    void DisplayLevelBubble(int32_t deckNumber);

    template <class V>
    void Reflect(V& v) {
        NamedMonoBehaviour::Reflect(v);
        v("_context", _context);
        v("_deckSelectorElements", _deckSelectorElements);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override {
        _recordChanged.Reset();
        _pickRefused.Reset();
    }

private:
    FreshSubscription _recordChanged;
    FreshSubscription _pickRefused;  // a pick the lobby turned down moves the badge back
};
