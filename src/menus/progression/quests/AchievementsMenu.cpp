#include "menus/progression/quests/AchievementsMenu.h"

#include "menus/progression/ProgressionScreenServices.h"
#include "menus/progression/quests/DailyQuestRules.h"
#include "progression/quests/AchievementsManager.h"

using namespace ProgressionScreens;

namespace {
void SetShown(rt::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void AchievementElement::SetAchievementData(AchievementElementData data) {
    _data = data;
    const AchievementDescription* a = _data.m_achievement;
    SetShown(_root.Get(), true);
    SetShown(_rewardSection.Get(), _data.m_displayRewards);
    const bool claimable = _data.m_canRedeem && _data.m_displayRewards;
    SetShown(_claimButton.Get(), claimable);
    SetShown(_progressBar.Get(), !claimable);
    const auto rewards =
        a ? a->GetRewardInfo().value_or(std::vector<RewardInfo>{}) : std::vector<RewardInfo>{};
    for (size_t i = 0; i < _rewardElements.size(); ++i) {
        auto* element = _rewardElements[i].Get();
        if (element == nullptr) continue;
        element->GetGameObject()->SetActive(i < rewards.size());
        if (i >= rewards.size()) continue;
        if (auto* image = element->m_image.Get()) image->SetSprite(Assets()->GetIcon(rewards[i].ItemIcon));
        if (auto* text = element->m_text.Get()) text->SetText(std::to_string(rewards[i].AmountMin));
    }
    const int32_t amount = a ? a->m_amount : 0;
    // A redeemable achievement reads full, whatever the progress beyond its target.
    const int32_t shown = _data.m_canRedeem ? amount : _data.m_progress;
    if (auto* t = _countText.Get()) t->SetText(std::to_string(shown) + " / " + std::to_string(amount));
    if (auto* fill = _fillBar.Get())
        fill->SetFillAmount(_data.m_canRedeem ? 1.0f : DailyQuestRules::ProgressFill(shown, amount));
    if (auto* t = _nameText.Get()) t->SetText(a ? a->GetDescription() : std::string());
    if (auto* icon = _questIcon.Get()) icon->SetSprite(a ? Assets()->GetIcon(a->m_iconName) : nullptr);
    if (auto* height = _height.Get()) height->SetHeight();
}

void AchievementElement::ClaimRewards() {
    const AchievementDescription* a = _data.m_achievement;
    if (a == nullptr) return;
    SetShown(_root.Get(), false);
    if (OnClaim) OnClaim();
    ClaimQuest(a->m_questId, _openChestContext, _answer);
}

void AchievementsMenu::OnOpen(Callback onComplete) {
    _changed = PlayerResources()->onPlayerObjectChanged().Subscribe([this] { Refresh(); });
    Refresh();
    DOTweenMenu::OnOpen(std::move(onComplete));
}

void AchievementsMenu::OnClose(Callback onComplete) {
    _changed.Reset();
    DOTweenMenu::OnClose(std::move(onComplete));
}

void AchievementsMenu::Refresh() {
    auto* catalogue = ProjectVantor::Quests::AchievementsManager::Instance();
    auto* player = PlayerResources();
    const auto available = catalogue->GetAllAvailableAchievements(false);
    ResizeRows<AchievementElement>(_available, available.size(), _achievementTemplate.Get(), _content.Get(),
                                   [this](AchievementElement& row) {
                                       row.GetTransform()->SetAsFirstSibling();
                                       row.OnClaim = [weak = rt::Ref<AchievementsMenu>(this)] {
                                           if (auto* menu = weak.Get()) menu->Refresh();
                                       };
                                   });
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
}
