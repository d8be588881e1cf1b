// DeckFiltersPopup: the deck menu's sort and filter popup. It stores and draws the choice (DeckFilterChoice);
// the deck menu applies it. Instance is the last popup that woke.
#pragma once

#include <vector>

#include "menus/collection/DeckFilterChoice.h"
#include "rendering/Sprite.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/menus/DOTweenMenu.h"

// Nothing here touches the card grids: a new choice reaches them when DeckMenuManager next reads
// Choice().
class DeckFiltersPopup : public DOTweenMenu {
    RT_OBJECT(DeckFiltersPopup, DOTweenMenu, "DeckFiltersPopup")
public:
    // Null until a popup has woken and after the current one is destroyed, so callers check it.
    static DeckFiltersPopup* Instance() { return _instance.Get(); }

    // The sort buttons; each one's third child is its arrow image.
    rt::Ref<rt::GameObject> _buttonNew, _buttonLevel, _buttonCost, _buttonRarity, _buttonAlphabet,
        _buttonArena;
    // Down marks a button's first order and up its second, which for Alphabet means down is
    // ascending.
    rt::Ref<rt::Sprite> _arrowSortingArrowDown, _arrowSortingArrowUp;
    // The attack image shows for whichever category is chosen, not for Attack alone.
    rt::Ref<rt::Image> _checkboxAllImage, _checkboxUpgradeReadyImage, _checkboxLockedImage,
        _checkboxAttackImage;
    rt::Ref<rt::Text> m_lockedText, m_cardCategoryText;

    // A change made through this reference is not drawn until Refresh runs.
    Collection::DeckFilterChoice& Choice() { return _choice; }
    const Collection::DeckFilterChoice& Choice() const { return _choice; }
    Collection::SortingActivated CurrentSorting() const { return _choice.sorting; }
    // Stores without redrawing; OnOpen draws it when the popup next opens.
    void SetCurrentSorting(Collection::SortingActivated s) { _choice.sorting = s; }

    // Redraws everything from the choice, and clears the filters when allCards is set.
    void Refresh();
    // Hides the six arrows and clears their sprites.
    void DisableAllButtonArrows();
    // Hides the four checkbox images.
    void DisableAllCheckboxes();
    // Hides the all-cards image and turns the all-cards choice off.
    void DisableCheckboxAll();
    // The six sort presses share one cycle: first order, second order, off.
    void ActivateSortingNew() { Sort(Collection::SortButton::New); }
    void ActivateSortingLevel() { Sort(Collection::SortButton::Level); }
    void ActivateSortingCost() { Sort(Collection::SortButton::Cost); }
    void ActivateSortingRarity() { Sort(Collection::SortButton::Rarity); }
    void ActivateSortingAlphabet() { Sort(Collection::SortButton::Alphabet); }
    void ActivateSortingArena() { Sort(Collection::SortButton::Arena); }
    void ActivateCheckboxFilterAll() {
        Apply([](auto& c) { c.ActivateAll(); });
    }
    // The three toggles can be on together; toggling the last one off brings the all-cards choice
    // back.
    void ActivateCheckboxFilterUpgradeReady() {
        Apply([](auto& c) { c.ToggleUpgradeReady(); });
    }
    void ActivateCheckboxFilterLocked() {
        Apply([](auto& c) { c.ToggleLocked(); });
    }
    void ActivateCheckboxFilterAttack() {
        Apply([](auto& c) { c.ToggleCategory(); });
    }
    // The switches move within a filter and turn it on if it was off; they don't turn it off.
    void SwitchCheckboxFilterLocked() {
        Apply([](auto& c) { c.SwitchLocked(); });
    }
    void SwitchCheckboxFilterAttackLeft() {
        Apply([](auto& c) { c.CategoryLeft(); });
    }
    void SwitchCheckboxFilterAttackRight() {
        Apply([](auto& c) { c.CategoryRight(); });
    }

    // _choice is not passed to the visitor, so what the player picked stays out of whatever the
    // visitor does with the fields.
    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("_buttonNew", _buttonNew);
        v("_buttonLevel", _buttonLevel);
        v("_buttonCost", _buttonCost);
        v("_buttonRarity", _buttonRarity);
        v("_buttonAlphabet", _buttonAlphabet);
        v("_buttonArena", _buttonArena);
        v("_arrowSortingArrowDown", _arrowSortingArrowDown);
        v("_arrowSortingArrowUp", _arrowSortingArrowUp);
        v("_checkboxAllImage", _checkboxAllImage);
        v("_checkboxUpgradeReadyImage", _checkboxUpgradeReadyImage);
        v("_checkboxLockedImage", _checkboxLockedImage);
        v("_checkboxAttackImage", _checkboxAttackImage);
        v("m_lockedText", m_lockedText);
        v("m_cardCategoryText", m_cardCategoryText);
    }

protected:
    void OnAwake() override;
    void OnOpen(Callback onComplete) override;
    void OnOnDestroy() override;

private:
    void Sort(Collection::SortButton button);
    // Filter presses go through here: the choice changes first, so that Refresh draws the new
    // state.
    template <class F>
    void Apply(F f) {
        f(_choice);
        Refresh();
    }
    // Shared by all popups: OnAwake sets it, and OnOnDestroy clears it only for the popup it
    // holds.
    static inline rt::Ref<DeckFiltersPopup> _instance;
    Collection::DeckFilterChoice _choice;
};
