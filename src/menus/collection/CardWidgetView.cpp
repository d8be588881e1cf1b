#include "menus/collection/CardWidgetView.h"

#include "GameObject.h"
#include "view/input/CardDraggable.h"

void CardWidgetView::SetCard(ProjectVantor::CardModel::Card* card) {
    _card = card;
    if (auto* draggable = GetGameObject()->GetComponent<ProjectVantor::View::CardDraggable>())
        draggable->SetCard(card);
}
