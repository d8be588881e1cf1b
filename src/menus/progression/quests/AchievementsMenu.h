// AchievementsMenu: the account-wide quests, available ones first (progress and claim) and the completed
// ones by name. Its rows: AchievementElement and CompletedAchievementElement.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "menus/progression/quests/QuestRowElement.h"

class AutoUIElementToggler;

class AchievementElement : public QuestRowElement {
    RT_OBJECT(AchievementElement, QuestRowElement, "AchievementElement")
public:
    struct AchievementElementData {
        const AchievementDescription* m_achievement = nullptr;  // owned by the achievements catalogue
        int32_t m_progress = 0;
        bool m_canRedeem = false;
        bool m_displayRewards = true;
    };

    rt::Ref<rt::GameObject> _root;
    std::function<void()> OnClaim;

    const AchievementElementData& AchievementData() const { return _data; }
    void SetAchievementData(AchievementElementData data);
    void ClaimRewards();

    template <class V>
    void Reflect(V& v) {
        QuestRowElement::Reflect(v);
        v("_root", _root);
    }

private:
    AchievementElementData _data;
};

class CompletedAchievementElement : public CompletedQuestElement {
    RT_OBJECT(CompletedAchievementElement, CompletedQuestElement, "CompletedAchievementElement")
public:
    void SetAchievementName(const std::string& name) { SetName(name); }
};

class AchievementsMenu : public QuestListMenu {
    RT_OBJECT(AchievementsMenu, QuestListMenu, "AchievementsMenu")
public:
    rt::Ref<rt::GameObject> _achievementTemplate, _completedTemplate;
    rt::Ref<rt::Transform> _content;
    // The rows are stacked by position, not by a layout group, so that the list's toggler can switch off
    // the rows outside the viewport without the others closing up over them.
    rt::Ref<AutoUIElementToggler> _visibleRows;
    float _rowsTop = 340, _rowSpacing = 16, _rowsBottom = 40;

    void Refresh() override;
    const std::vector<rt::Ref<AchievementElement>>& AvailableRows() const { return _available; }

    template <class V>
    void Reflect(V& v) {
        QuestListMenu::Reflect(v);
        v("_achievementTemplate", _achievementTemplate);
        v("_completedTemplate", _completedTemplate);
        v("_content", _content);
        v("_visibleRows", _visibleRows);
        v("_rowsTop", _rowsTop);
        v("_rowSpacing", _rowSpacing);
        v("_rowsBottom", _rowsBottom);
    }

protected:
    void LateUpdate() override;

private:
    void StackRows();

    int _stackedRows = -1;

    std::vector<rt::Ref<AchievementElement>> _available;
    std::vector<rt::Ref<CompletedAchievementElement>> _completed;
};
