// The card widget a tile shows (art, cost, rarity frame). A tile finds the first CardWidgetView among its
// card slot's children; the CardWidget on the same object draws the card it is given. A tile
// without one shows no art.
#pragma once

#include "MonoBehaviour.h"
#include "cardmodel/Card.h"

class CardWidgetView : public rt::MonoBehaviour {
    RT_OBJECT(CardWidgetView, rt::MonoBehaviour, "CardWidgetView")
public:
    virtual void SetCard(ProjectVantor::CardModel::Card* card);
    virtual void SetGrayscale(bool grey);
    ProjectVantor::CardModel::Card* ShownCard() const { return _card; }
    bool IsGrey() const { return _grey; }

private:
    ProjectVantor::CardModel::Card* _card = nullptr;
    bool _grey = false;
};
