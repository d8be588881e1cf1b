/*
 * Draws the popup from its stored choice. Button presses change the choice and then call Refresh,
 * which redraws the arrows, checkboxes and labels from it, so the images hold no state of their
 * own. The choice is applied to the card grids elsewhere, by DeckMenuManager.
 */
#include "menus/collection/DeckFiltersPopup.h"

#include <array>

#include "menus/collection/CollectionServices.h"

using namespace Collection;

void DeckFiltersPopup::OnAwake() {
    if (auto* previous = _instance.Get(); previous && previous != this) rt::Destroy(previous);
    _instance = this;
}

void DeckFiltersPopup::OnOnDestroy() {
    // An older popup destroyed after a newer one woke must not clear the newer one's place.
    if (_instance.Get() == this) _instance.Reset();
}

void DeckFiltersPopup::OnOpen(Callback onComplete) {
    // Drawn before opening, because SetCurrentSorting may have changed the choice without a
    // redraw.
    Refresh();
    DOTweenMenu::OnOpen(std::move(onComplete));
}

void DeckFiltersPopup::Sort(SortButton button) {
    _choice.PressSort(button);
    Refresh();
}

static void ShowImage(const rt::Ref<rt::Image>& image, bool shown) {
    if (auto* i = image.Get()) i->GetGameObject()->SetActive(shown);
}

// The buttons in SortButton order.
static std::array<rt::GameObject*, 6> SortButtons(const DeckFiltersPopup& p) {
    // Refresh compares the array index with the SortButton value, so a changed order would put the
    // arrow on the wrong button.
    return {p._buttonNew.Get(),    p._buttonLevel.Get(),    p._buttonCost.Get(),
            p._buttonRarity.Get(), p._buttonAlphabet.Get(), p._buttonArena.Get()};
}

void DeckFiltersPopup::DisableAllButtonArrows() {
    for (rt::GameObject* button : SortButtons(*this)) {
        if (!button || button->GetTransform()->GetChildCount() < 3) continue;
        auto* arrowObject = button->GetTransform()->GetChild(2)->GetGameObject();
        arrowObject->SetActive(false);
        if (auto* image = arrowObject->GetComponent<rt::Image>()) image->SetSprite(nullptr);
    }
}

// Only the images change; the next Refresh shows them again from the choice.
void DeckFiltersPopup::DisableAllCheckboxes() {
    for (auto* image :
         {&_checkboxAllImage, &_checkboxUpgradeReadyImage, &_checkboxLockedImage, &_checkboxAttackImage})
        ShowImage(*image, false);
}

void DeckFiltersPopup::DisableCheckboxAll() {
    ShowImage(_checkboxAllImage, false);
    _choice.allCards = false;
}

void DeckFiltersPopup::Refresh() {
    const ArrowView arrow = DeckFilterChoice::ArrowFor(_choice.sorting);
    const auto buttons = SortButtons(*this);
    for (size_t b = 0; b < buttons.size(); ++b) {
        auto* button = buttons[b];
        if (!button || button->GetTransform()->GetChildCount() < 3) continue;
        auto* arrowObject = button->GetTransform()->GetChild(2)->GetGameObject();
        auto* image = arrowObject->GetComponent<rt::Image>();
        // CostAsc gives Cost and Up, so index 2 gets the up sprite and the other arrows are
        // hidden. With no sorting the button is None, -1, which matches no index.
        const bool mine =
            static_cast<int>(arrow.button) == static_cast<int>(b) && arrow.arrow != Arrow::Hidden;
        arrowObject->SetActive(mine);
        if (image)
            image->SetSprite(
                mine ? (arrow.arrow == Arrow::Up ? _arrowSortingArrowUp.Get() : _arrowSortingArrowDown.Get())
                     : nullptr);
    }
    // allCards wins over filters set beside it: they are cleared before the boxes are drawn.
    if (_choice.allCards) _choice.ActivateAll();
    ShowImage(_checkboxAllImage, _choice.allCards);
    ShowImage(_checkboxUpgradeReadyImage, !_choice.allCards && _choice.upgradeReady);
    ShowImage(_checkboxLockedImage, _choice.locked != LockedFilter::FilterDisabled);
    ShowImage(_checkboxAttackImage, _choice.category != CardCategory::FilterDisabled);
    if (auto* t = m_lockedText.Get()) t->SetText(Localize(_choice.LockedLabelKey()));
    if (auto* t = m_cardCategoryText.Get()) t->SetText(Localize(_choice.CategoryLabelKey()));
}
