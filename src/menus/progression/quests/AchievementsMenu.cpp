/*
 * Keeps the achievement list in step with the player's quests. Refresh asks the manager for
 * available and completed achievements, resizes one pool of rows for each and fills them, then
 * StackRows places the children of the shared content. Claiming a reward leads back to Refresh
 * through the row's OnClaim, so the list is rebuilt from player data. LateUpdate restacks when the
 * number of children differs from the last stacking.
 */
#include "menus/progression/quests/AchievementsMenu.h"

#include "menus/progression/ProgressionScreenServices.h"
#include "menus/progression/quests/DailyQuestRules.h"
#include "menus/progression/quests/QuestRows.h"
#include "progression/quests/AchievementsManager.h"
#include "ui/framework/widgets/SmallBehaviours.h"

using namespace ProgressionScreens;

// Rows are reused, so the root is switched on again in case an earlier claim hid it. Null
// achievement data is accepted and draws a target of 0 with no icon name.
void AchievementElement::SetAchievementData(AchievementElementData data) {
    _data = data;
    const AchievementDescription* a = _data.m_achievement;
    if (auto* root = _root.Get()) root->SetActive(true);
    const int32_t target =
        a ? TargetOf(*a, ProjectVantor::Quests::AchievementsManager::Instance()->GetQuestObjective(a->m_questId))
          : 0;
    // A redeemable achievement reads full, whatever the progress beyond its target.
    const Look look = _data.m_canRedeem ? Look{target, target, 1.0f}
                                        : Look{_data.m_progress, target,
                                               DailyQuestRules::ProgressFill(_data.m_progress, target)};
    Draw(a, a ? a->m_iconName : std::string(), _data.m_canRedeem, _data.m_displayRewards, look);
}

void AchievementElement::ClaimRewards() {
    // Taken before OnClaim runs, because that refresh can put another achievement into _data; the
    // local pointer still names the one that was clicked.
    const AchievementDescription* a = _data.m_achievement;
    if (a == nullptr) return;
    if (auto* root = _root.Get()) root->SetActive(false);
    if (OnClaim) OnClaim();
    Claim(*a);
}

void AchievementsMenu::Refresh() {
    auto* catalogue = ProjectVantor::Quests::AchievementsManager::Instance();
    auto* player = PlayerResources();
    const auto available = catalogue->GetAllAvailableAchievements(false);
    ResizeRows<AchievementElement>(_available, available.size(), _achievementTemplate.Get(), _content.Get(),
                                   [this](AchievementElement& row) {
                                       // Puts available rows above completed ones, which go last.
                                       // When several are set up in turn, the last one ends up on
                                       // top.
                                       row.GetTransform()->SetAsFirstSibling();
                                       row.OnClaim = [weak = rt::Ref<AchievementsMenu>(this)] {
                                           if (auto* menu = weak.Get()) menu->Refresh();
                                       };
                                   });
    // Checking both sizes keeps the loop within bounds even if the row count differs from the
    // list's.
    for (size_t i = 0; i < _available.size() && i < available.size(); ++i)
        if (auto* row = _available[i].Get())
            row->SetAchievementData({available[i], player->GetQuestValue(available[i]->m_questId),
                                     player->IsQuestRedeemable(available[i]->m_questId), true});
    const auto completed = catalogue->GetAllCompletedAchievements();
    ResizeRows<CompletedAchievementElement>(
        _completed, completed.size(), _completedTemplate.Get(), _content.Get(),
        [](CompletedAchievementElement& row) { row.GetTransform()->SetAsLastSibling(); });
    for (size_t i = 0; i < _completed.size() && i < completed.size(); ++i)
        if (auto* row = _completed[i].Get()) row->SetAchievementName(completed[i]->GetDescription());
    // Runs after both pools are resized, since positions depend on the final order of children.
    StackRows();
}

void AchievementsMenu::LateUpdate() {
    QuestListMenu::LateUpdate();
    // Rows added or removed outside a refresh are stacked too.
    if (auto* content = _content.Get(); content && content->GetChildCount() != _stackedRows) StackRows();
}

// Lays children out from the top down, with spacing between rows but not before the first. With a
// top of 10, spacing of 5 and heights of 100 and 80, the rows sit at -10 and -115, and the content
// becomes 195 plus _rowsBottom high.
void AchievementsMenu::StackRows() {
    auto* content = rt::RectTransform::From(_content.Get());
    if (content == nullptr) return;
    // Remembered for LateUpdate, which compares only the count; code that reorders or resizes rows
    // without changing it must restack itself.
    _stackedRows = content->GetChildCount();
    float y = _rowsTop;
    for (int k = 0; k < content->GetChildCount(); ++k) {
        auto* row = rt::RectTransform::From(content->GetChild(k));
        if (row == nullptr) continue;
        if (k > 0) y += _rowSpacing;
        // Anchors and pivot at the top centre make the anchored y a plain distance below the
        // content's top edge.
        row->SetAnchorMin({0.5f, 1});
        row->SetAnchorMax({0.5f, 1});
        row->SetPivot({0.5f, 1});
        row->SetAnchoredPosition({0, -y});
        y += row->GetRect().height;
    }
    content->SetSizeWithCurrentAnchors(rt::RectTransform::Axis::Vertical, y + _rowsBottom);
    // The toggler knows the rows it found when it was switched on: the rows changed, so it looks again.
    if (auto* toggler = _visibleRows.Get(); toggler && toggler->IsEnabled()) {
        // Switching off and on makes it search again; one that was already off is left off.
        toggler->SetEnabled(false);
        toggler->SetEnabled(true);
    }
}
