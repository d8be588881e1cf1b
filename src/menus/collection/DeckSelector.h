// DeckSelector: the main menu's row of deck loadouts; the current one's place holds a larger selected
// element with the deck number and hero. A pick is a request; the row redraws from the record. A locked
// loadout's pick, or one the lobby turns down, leaves the badge on the current loadout.
#pragma once

#include <vector>

#include "MonoBehaviour.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/FreshSubscription.h"

class DeckSelectorElement : public rt::MonoBehaviour {
    RT_OBJECT(DeckSelectorElement, rt::MonoBehaviour, "DeckSelectorElement")
public:
    static constexpr const char* DECK_LEVEL_TEXT = "menu_deck_unlock_level";
    rt::Ref<rt::Image> _heroPortrait;
    rt::Ref<rt::GameObject> _unlockedState, _lockedState, _bubble;
    rt::Ref<rt::Text> _levelText;

    void SetHeroPortrait(rt::Sprite* sprite);
    void SetState(bool unlocked);
    void DisplayBubble(bool show);
    void SetUnlockLevel(int32_t level);

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_heroPortrait", _heroPortrait);
        v("_unlockedState", _unlockedState);
        v("_lockedState", _lockedState);
        v("_bubble", _bubble);
        v("_levelText", _levelText);
    }
};

class DeckSelector : public rt::MonoBehaviour {
    RT_OBJECT(DeckSelector, rt::MonoBehaviour, "DeckSelector")
public:
    std::vector<rt::Ref<DeckSelectorElement>> _deckSelectorElements;
    rt::Ref<rt::GameObject> _selectedElement;
    rt::Ref<rt::Text> _deckIndexText;
    rt::Ref<rt::Image> _currentHeroImage;
    float _selectedElementSizePercent = 0.22f;

    void RefreshHeroesVignette();
    // Deck number 1-based.
    void ActivateElement(int32_t deckNumber);
    void DisplayLevelBubble(int32_t deckNumber);
    int32_t SelectedIndex() const { return _selectedIndex; }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_deckSelectorElements", _deckSelectorElements);
        v("_selectedElement", _selectedElement);
        v("_deckIndexText", _deckIndexText);
        v("_currentHeroImage", _currentHeroImage);
        v("_selectedElementSizePercent", _selectedElementSizePercent);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override {
        _recordChanged.Reset();
        _pickRefused.Reset();
        _languageChanged.Reset();
    }

private:
    int32_t _selectedIndex = 0;
    FreshSubscription _recordChanged;
    FreshSubscription _pickRefused;  // a pick the lobby turned down moves the badge back
    FreshSubscription _languageChanged;  // the unlock levels' texts are in the player's language
};
