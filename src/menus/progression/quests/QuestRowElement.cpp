/*
 * Holds the redraw and claim shared by quest rows, and the subscription that keeps quest list
 * screens current. A derived row works out its count, target and fill, passes them to Draw, and
 * hands its quest to Claim, which keeps the pending answer in the row. QuestListMenu ties its
 * subscription to the time between OnOpen and OnClose.
 */
#include "menus/progression/quests/QuestRowElement.h"

#include "menus/progression/ProgressionScreenServices.h"
#include "menus/progression/quests/DailyQuestRules.h"
#include "menus/progression/quests/QuestRows.h"

using namespace ProgressionScreens;

namespace {
void ShowQuestRow(rt::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

// A null quest gives no rewards, an empty name and no icon, while count and fill still come from
// `look`.
void QuestRowElement::Draw(const QuestDescription* quest, const std::string& iconName, bool canRedeem,
                           bool displayRewards, Look look) {
    ShowQuestRow(_rewardSection.Get(), displayRewards);
    // The button and the bar exclude each other: a redeemable quest drawn without rewards still
    // shows its bar.
    const bool claimable = canRedeem && displayRewards;
    ShowQuestRow(_claimButton.Get(), claimable);
    ShowQuestRow(_progressBar.Get(), !claimable);
    if (displayRewards) {
        const auto rewards =
            quest ? quest->GetRewardInfo().value_or(std::vector<RewardInfo>{}) : std::vector<RewardInfo>{};
        for (size_t i = 0; i < _rewardElements.size(); ++i) {
            auto* element = _rewardElements[i].Get();
            if (element == nullptr) continue;
            // Spare slots are hidden: with three slots and two rewards the third goes dark.
            // Rewards beyond the last slot are not drawn.
            element->GetGameObject()->SetActive(i < rewards.size());
            if (i >= rewards.size()) continue;
            if (auto* image = element->m_image.Get())
                image->SetSprite(Assets()->GetIcon(rewards[i].ItemIcon));
            if (auto* text = element->m_text.Get()) text->SetText(std::to_string(rewards[i].AmountMin));
        }
    }
    if (auto* t = _countText.Get())
        t->SetText(std::to_string(look.count) + " / " + std::to_string(look.target));
    if (auto* fill = _fillBar.Get()) fill->SetFillAmount(look.fill);
    if (auto* t = _nameText.Get()) t->SetText(quest ? quest->GetDescription() : std::string());
    if (auto* icon = _questIcon.Get()) icon->SetSprite(quest ? Assets()->GetIcon(iconName) : nullptr);
    // Comes last, after the visibility and texts that the height may depend on.
    if (auto* height = _height.Get()) height->SetHeight();
}

int32_t QuestRowElement::TargetOf(const QuestDescription& quest,
                                  const ProjectVantor::Quests::QuestObjective* objective) {
    return objective ? objective->m_requiredAmount : quest.m_amount;
}

void QuestRowElement::Claim(const QuestDescription& quest) {
    ClaimQuest(quest.m_questId, _openChestContext, _answer);
}

void QuestListMenu::OnOpen(Callback onComplete) {
    // Subscribed before the first Refresh, so a change during it is not missed.
    _changed = PlayerResources()->onPlayerObjectChanged().Subscribe([this] { Refresh(); });
    Refresh();
    DOTweenMenu::OnOpen(std::move(onComplete));
}

void QuestListMenu::OnClose(Callback onComplete) {
    // Dropped before the base closes, so no change redraws a closing screen.
    _changed.Reset();
    DOTweenMenu::OnClose(std::move(onComplete));
}
