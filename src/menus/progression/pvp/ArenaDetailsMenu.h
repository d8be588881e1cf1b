// ArenaDetailsMenu: the details popup of the arena whose id is in GameOptionsManager::LevelId: its minimum,
// title, description, cards, heroes and the four chests that can be won.
#pragma once

#include <vector>

#include "RectTransform.h"
#include "menus/collection/SingleCardsContainer.h"
#include "menus/progression/chests/ChestIcon.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/framework/layout/SetHeightToSumChildren.h"
#include "ui/framework/menus/DOTweenMenu.h"

class ArenaDetailsMenu : public DOTweenMenu {
    RT_OBJECT(ArenaDetailsMenu, DOTweenMenu, "ArenaDetailsMenu")
public:
    rt::Ref<rt::Text> _title, _description;
    rt::Ref<rt::GameObject> _scoreZone;
    rt::Ref<rt::Text> _scoreText;
    rt::Ref<SingleCardsContainer> _cardContainer, _heroContainer;
    rt::Ref<SetHeightToSumChildren> _contentHeightFitter;
    rt::Ref<rt::ScrollRect> _scrollArea;
    std::vector<rt::Ref<ChestIcon>> _chestIcons;

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("_title", _title);
        v("_description", _description);
        v("_scoreZone", _scoreZone);
        v("_scoreText", _scoreText);
        v("_cardContainer", _cardContainer);
        v("_heroContainer", _heroContainer);
        v("_contentHeightFitter", _contentHeightFitter);
        v("_scrollArea", _scrollArea);
        v("_chestIcons", _chestIcons);
    }

protected:
    void OnOpen(Callback onComplete) override;
};
