#include "menus/collection/CardWidgetView.h"

#include "GameObject.h"
#include "view/input/CardDraggable.h"

void CardWidgetView::SetGrayscale(bool grey) {
    _grey = grey;
    if (auto* draggable = GetGameObject()->GetComponent<ProjectVantor::View::CardDraggable>())
        draggable->SetGrayscale(grey);
}

void CardWidgetView::SetCard(ProjectVantor::CardModel::Card* card) {
    _card = card;
    if (auto* draggable = GetGameObject()->GetComponent<ProjectVantor::View::CardDraggable>())
        draggable->SetCard(card);
}
