// AchievementsMenu: the account-wide quests, available ones first (progress and claim) and the completed
// ones by name. Its rows: AchievementElement and CompletedAchievementElement.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "menus/progression/quests/QuestRows.h"
#include "progression/quests/QuestDescription.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/layout/SetHeightToSumChildren.h"
#include "ui/framework/menus/DOTweenMenu.h"
#include "ui/framework/widgets/SmallBehaviours.h"

class AchievementElement : public rt::MonoBehaviour {
    RT_OBJECT(AchievementElement, rt::MonoBehaviour, "AchievementElement")
public:
    struct AchievementElementData {
        const AchievementDescription* m_achievement = nullptr;  // owned by the achievements catalogue
        int32_t m_progress = 0;
        bool m_canRedeem = false;
        bool m_displayRewards = true;
    };

    rt::Ref<rt::GameObject> _root;
    rt::Ref<rt::Text> _nameText, _countText;
    rt::Ref<rt::Image> _fillBar;
    rt::Ref<rt::GameObject> _progressBar, _claimButton, _rewardSection;
    std::vector<rt::Ref<ImageTextElement>> _rewardElements;
    rt::Ref<rt::Image> _questIcon;
    rt::Ref<SetHeightToSumChildren> _height;
    std::string _openChestContext;
    std::function<void()> OnClaim;

    const AchievementElementData& AchievementData() const { return _data; }
    void SetAchievementData(AchievementElementData data);
    void ClaimRewards();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_root", _root);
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

private:
    AchievementElementData _data;
    FreshSubscription _answer;
};

class CompletedAchievementElement : public rt::MonoBehaviour {
    RT_OBJECT(CompletedAchievementElement, rt::MonoBehaviour, "CompletedAchievementElement")
public:
    rt::Ref<rt::Text> _nameText;
    void SetAchievementName(const std::string& name) {
        if (auto* t = _nameText.Get()) t->SetText(name);
    }
    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_nameText", _nameText);
    }
};

class AchievementsMenu : public DOTweenMenu {
    RT_OBJECT(AchievementsMenu, DOTweenMenu, "AchievementsMenu")
public:
    rt::Ref<rt::GameObject> _achievementTemplate, _completedTemplate;
    rt::Ref<rt::Transform> _content;

    void Refresh();
    const std::vector<rt::Ref<AchievementElement>>& AvailableRows() const { return _available; }

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("_achievementTemplate", _achievementTemplate);
        v("_completedTemplate", _completedTemplate);
        v("_content", _content);
    }

protected:
    void OnOpen(Callback onComplete) override;
    void OnClose(Callback onComplete) override;

private:
    std::vector<rt::Ref<AchievementElement>> _available;
    std::vector<rt::Ref<CompletedAchievementElement>> _completed;
    FreshSubscription _changed;
};
