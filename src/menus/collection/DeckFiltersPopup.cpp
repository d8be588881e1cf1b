#include "menus/collection/DeckFiltersPopup.h"

#include "menus/collection/CollectionServices.h"

using namespace Collection;

void DeckFiltersPopup::OnAwake() {
    if (auto* previous = _instance.Get(); previous && previous != this) rt::Destroy(previous);
    _instance = this;
}

void DeckFiltersPopup::OnOnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

void DeckFiltersPopup::OnOpen(Callback onComplete) {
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

void DeckFiltersPopup::Refresh() {
    const ArrowView arrow = DeckFilterChoice::ArrowFor(_choice.sorting);
    for (size_t b = 0; b < _sortButtons.size(); ++b) {
        auto* button = _sortButtons[b].Get();
        if (!button || button->GetTransform()->GetChildCount() < 3) continue;
        auto* arrowObject = button->GetTransform()->GetChild(2)->GetGameObject();
        auto* image = arrowObject->GetComponent<rt::Image>();
        const bool mine =
            static_cast<int>(arrow.button) == static_cast<int>(b) && arrow.arrow != Arrow::Hidden;
        arrowObject->SetActive(mine);
        if (image)
            image->SetSprite(
                mine ? (arrow.arrow == Arrow::Up ? _arrowSortingArrowUp.Get() : _arrowSortingArrowDown.Get())
                     : nullptr);
    }
    if (_choice.allCards) _choice.ActivateAll();
    ShowImage(_checkboxAllImage, _choice.allCards);
    ShowImage(_checkboxUpgradeReadyImage, !_choice.allCards && _choice.upgradeReady);
    ShowImage(_checkboxLockedImage, _choice.locked != LockedFilter::FilterDisabled);
    ShowImage(_checkboxAttackImage, _choice.category != CardCategory::FilterDisabled);
    if (auto* t = m_lockedText.Get()) t->SetText(Localize(_choice.LockedLabelKey()));
    if (auto* t = m_cardCategoryText.Get()) t->SetText(Localize(_choice.CategoryLabelKey()));
}
