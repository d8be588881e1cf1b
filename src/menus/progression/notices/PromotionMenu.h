// PromotionMenu: the player reached a higher arena: the game's chests and the new arena's heroes in a grid,
// with a reward bubble per chest. PromotionRewardBubble: the soft currency, craft material and card-or-hero
// lines of one chest.
#pragma once

#include <string>
#include <vector>

#include "lobby/resources/loot/InventoryItem.h"
#include "menus/progression/chests/ChestIcon.h"
#include "ui/GridLayoutGroup.h"
#include "ui/framework/menus/DOTweenMenu.h"
#include "ui/framework/widgets/SmallBehaviours.h"

class PromotionRewardBubble : public rt::MonoBehaviour {
    RT_OBJECT(PromotionRewardBubble, rt::MonoBehaviour, "PromotionRewardBubble")
public:
    rt::Ref<ImageTextElement> _softCurrency, _craftMaterial, _cardHeroes;

    void Init(const std::vector<RewardInfo>& rewards);
    static std::string FormatQuantityText(const RewardInfo& reward);

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_softCurrency", _softCurrency);
        v("_craftMaterial", _craftMaterial);
        v("_cardHeroes", _cardHeroes);
    }
};

class PromotionMenu : public DOTweenMenu {
    RT_OBJECT(PromotionMenu, DOTweenMenu, "PromotionMenu")
public:
    std::string m_rateAppContextTag;
    rt::Ref<rt::GridLayoutGroup> _gridLayout;
    std::vector<rt::Ref<ChestIcon>> _chestIcons;
    std::vector<rt::Ref<ImageTextElement>> _heroCards;
    rt::Ref<PromotionRewardBubble> _infoBubble;

    void PopulateRewardGrid();
    // A chest icon's press: shows its bubble, moves it to another chest, or closes it on a second press.
    void DisplayBubble(ChestIcon* chest);
    void CloseCurrentBubble();
    void ClosePopup();
    ChestIcon* CurrentActiveChest() const { return _currentActiveChest.Get(); }

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("m_rateAppContextTag", m_rateAppContextTag);
        v("_gridLayout", _gridLayout);
        v("_chestIcons", _chestIcons);
        v("_heroCards", _heroCards);
        v("_infoBubble", _infoBubble);
    }

protected:
    void OnOpen(Callback onComplete) override;

private:
    rt::Ref<ChestIcon> _currentActiveChest;
};
