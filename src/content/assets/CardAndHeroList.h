// CardAndHeroList: a data asset listing cards and heroes (the resources asset manager's catalogue is built
// from several of them).
#pragma once

#include <vector>

#include "ScriptableObject.h"
#include "cardmodel/Card.h"
#include "cardmodel/Hero.h"

class CardAndHeroList : public rt::ScriptableObject {
    RT_OBJECT(CardAndHeroList, rt::ScriptableObject, "CardAndHeroList")
public:
    const std::vector<rt::Ref<ProjectVantor::CardModel::Card>>& Cards() const { return _cards; }
    const std::vector<rt::Ref<ProjectVantor::CardModel::Hero>>& Heroes() const { return _heroes; }

    std::vector<rt::Ref<ProjectVantor::CardModel::Card>> _cards;
    std::vector<rt::Ref<ProjectVantor::CardModel::Hero>> _heroes;

    template <class V>
    void Reflect(V& v) {
        v("_cards", _cards);
        v("_heroes", _heroes);
    }
};
