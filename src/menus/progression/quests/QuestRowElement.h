// QuestRowElement: what a mission row and an achievement row share: their widgets, their redraw (rewards,
// count, fill, name, icon, height) and the claim's pending answer. QuestListMenu: a quest screen that
// redraws on every player-record change while it is open.
#pragma once

#include <string>
#include <vector>

#include "progression/quests/QuestDescription.h"
#include "progression/quests/QuestObjective.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/FreshSubscription.h"
#include "ui/framework/layout/SetHeightToSumChildren.h"
#include "ui/framework/menus/DOTweenMenu.h"
#include "ui/framework/widgets/SmallBehaviours.h"

class QuestRowElement : public rt::MonoBehaviour {
    RT_OBJECT(QuestRowElement, rt::MonoBehaviour, "QuestRowElement")
public:
    rt::Ref<rt::Text> _nameText, _countText;
    rt::Ref<rt::Image> _fillBar;
    rt::Ref<rt::GameObject> _progressBar, _claimButton, _rewardSection;
    std::vector<rt::Ref<ImageTextElement>> _rewardElements;
    rt::Ref<rt::Image> _questIcon;
    rt::Ref<SetHeightToSumChildren> _height;
    std::string _openChestContext;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_nameText", _nameText);
        v("_countText", _countText);
        v("_fillBar", _fillBar);
        v("_progressBar", _progressBar);
        v("_claimButton", _claimButton);
        v("_rewardSection", _rewardSection);
        v("_rewardElements", _rewardElements);
        v("_questIcon", _questIcon);
        v("_height", _height);
        v("_openChestContext", _openChestContext);
    }

    // What the quest counts up to: its objective's target, which is the quest's own even where the table's
    // amount is not (an arena to reach takes its target from a parameter and leaves the amount at 0); the
    // description's amount when the catalogue holds no objective for it.
    static int32_t TargetOf(const QuestDescription& quest, const ProjectVantor::Quests::QuestObjective* objective);

protected:
    // What a row kind decides itself; the rest of the redraw is common.
    struct Look {
        int32_t count = 0;   // the progress the count text reads
        int32_t target = 0;  // what the count text reads it against
        float fill = 0;
    };
    // `quest` may be empty (a row with no definition reads blank).
    void Draw(const QuestDescription* quest, const std::string& iconName, bool canRedeem, bool displayRewards,
              Look look);
    // Redeems `quest` through the lobby and shows its rewards on the chest-opening screen.
    void Claim(const QuestDescription& quest);

private:
    FreshSubscription _answer;
};

class CompletedQuestElement : public rt::MonoBehaviour {
    RT_OBJECT(CompletedQuestElement, rt::MonoBehaviour, "CompletedQuestElement")
public:
    rt::Ref<rt::Text> _nameText;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_nameText", _nameText);
    }

protected:
    void SetName(const std::string& name) {
        if (auto* t = _nameText.Get()) t->SetText(name);
    }
};

class QuestListMenu : public DOTweenMenu {
    RT_OBJECT(QuestListMenu, DOTweenMenu, "QuestListMenu")
public:
    virtual void Refresh() = 0;

protected:
    void OnOpen(Callback onComplete) override;
    void OnClose(Callback onComplete) override;

private:
    FreshSubscription _changed;
};
