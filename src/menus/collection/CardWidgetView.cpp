/*
 * Keeps the card and grey state before passing them to a CardWidget on the same object, so the
 * getters answer even without one.
 */
#include "menus/collection/CardWidgetView.h"

#include "GameObject.h"
#include "ui/cards/CardWidget.h"

void CardWidgetView::SetGrayscale(bool grey) {
    _grey = grey;
    if (auto* shown = GetGameObject()->GetComponent<ProjectVantor::UI::CardWidget>())
        shown->SetGrayscale(grey);
}

void CardWidgetView::SetCard(ProjectVantor::CardModel::Card* card) {
    _card = card;
    if (auto* shown = GetGameObject()->GetComponent<ProjectVantor::UI::CardWidget>())
        shown->SetCard(card);
}
