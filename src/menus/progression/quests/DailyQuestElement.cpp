/*
 * Fills a quest row from its data, runs its timers and redeems its quest. SetDailyQuestData stores
 * the data and calls Refresh, which writes text and progress and then hands over to MenuForm or,
 * on a result screen, to CompactForm. Update rewrites the timers from the stored data and the
 * player record. ClaimRewards sends the claim and changes the row's look at once, while the
 * rewards come back through a subscription. The reward bubble at the end reuses its slots from one
 * row to the next.
 */
#include "menus/progression/quests/DailyQuestElement.h"

#include "GameObject.h"
#include "Log.h"
#include "content/levels/GameOptionsManager.h"
#include "playerrecord/Player.h"
#include "menus/progression/ProgressionScreenServices.h"
#include "menus/progression/quests/DailyQuestRules.h"
#include "menus/progression/quests/QuestRows.h"
#include "ui/RichText.h"

using namespace ProgressionScreens;

namespace {
void SetShown(rt::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
void SetShown(rt::Component* c, bool shown) {
    if (c) c->GetGameObject()->SetActive(shown);
}
// A list the player record does not have counts as empty, so it does not shift the combined slot
// in ClaimRewards.
int32_t CountOf(const std::optional<std::vector<std::string>>& list) {
    return list ? static_cast<int32_t>(list->size()) : 0;
}
}  // namespace

void DailyQuestElement::Awake() {
    // The listener reads _rewardCallback at click time, so the callback can be set or replaced
    // before or after Awake without a second listener.
    if (auto* button = _rewardInfoButton.Get())
        button->onClick.AddListener(this, [this] {
            if (_rewardCallback) _rewardCallback(this);
        });
}

// Redrawing also hides the claim button, so a caller that wants it calls ShowClaimButton(true)
// afterwards.
void DailyQuestElement::SetDailyQuestData(DailyQuestElementData data) {
    _data = std::move(data);
    Refresh();
}

void DailyQuestElement::SetRewardButtonCallback(std::function<void(DailyQuestElement*)> callback) {
    _rewardCallback = std::move(callback);
}

// Null when the row has no reward button; DailyQuestsMenu::DisplayBubble then leaves the bubble
// under its current parent.
rt::Transform* DailyQuestElement::InfoBubblePosition() const {
    auto* button = _rewardInfoButton.Get();
    return button ? button->GetTransform() : nullptr;
}

void DailyQuestElement::ShowClaimButton(bool show) {
    SetShown(_claimButton.Get(), show);
    SetShown(_progressBar.Get(), !show);
}

void DailyQuestElement::Refresh() {
    auto* player = PlayerResources();
    // A redeemed extra quest shows no cooldown, so the row goes away. Nothing in this class
    // switches the row on again; the caller does that before it sets new data.
    if (_data.m_questType == QuestCategory::ExtraDailyQuest &&
        player->ExtraDailyQuestHasBeenRedeemed(_data.m_questSlot)) {
        GetGameObject()->SetActive(false);
        return;
    }
    ShowClaimButton(false);
    // Both flags limit CheckTimeLeft to one refresh request and one error line per refresh of the
    // row.
    _refreshRequested = false;
    _invalidSlotLogged = false;
    const DailyDescription* quest = _data.m_dailyQuest;
    // Without a description the target is 0: a progress of 0 then reads "0 / 0" with a full bar,
    // and MenuForm draws the completed look.
    const int32_t amount = quest ? quest->m_amount : 0;
    if (auto* t = _nameText.Get()) t->SetText(quest ? quest->GetDescription() : std::string());
    if (auto* t = _countText.Get())
        t->SetText(std::to_string(_data.m_progress) + " / " + std::to_string(amount));
    if (auto* fill = _fillBar.Get())
        fill->SetFillAmount(DailyQuestRules::ProgressFill(_data.m_progress, amount));
    if (_data.m_questType == QuestCategory::SpecialEventTutorialQuest)
        SetShown(_nextQuestTimerText.Get(), false);
    if (auto* icon = _questIcon.Get())
        icon->SetSprite(quest ? Assets()->GetQuestIcon(quest->m_questCategory) : nullptr);
    if (m_IsInResultScreen)
        CompactForm();
    else
        MenuForm(_data.m_progress < amount);
}

// Each kind switches its own background, and the shared completed one is set at the end. A
// progress of 3 out of 5 shows the kind's background, 5 out of 5 the completed one.
void DailyQuestElement::MenuForm(bool inProgress) {
    auto* player = PlayerResources();
    const int32_t slot = _data.m_questSlot;
    switch (_data.m_questType) {
        case QuestCategory::ExtraDailyQuest:
            SetShown(_cooldownRoot.Get(), false);
            SetShown(_questRoot.Get(), true);
            SetShown(_extraBackground.Get(), inProgress);
            break;
        case QuestCategory::SpecialEventQuest:
            // A claimed event quest hides the whole row instead of showing a cooldown.
            if (player->SpecialEventQuestHasBeenRedeemed(slot)) {
                GetGameObject()->SetActive(false);
                return;
            }
            SetShown(_cooldownRoot.Get(), false);
            SetShown(_questRoot.Get(), true);
            SetShown(_specialBackground.Get(), inProgress);
            // Only the visibility is decided here; Update writes the remaining time on each frame.
            SetShown(_specialTimeRemainingText.Get(), _data.m_specialEventTime.IsValid());
            break;
        default: {
            // Tutorial-event rows read the daily slot of the same index.
            const bool claimed = player->DailyQuestHasBeenRedeemed(slot);
            SetShown(_cooldownRoot.Get(), claimed);
            SetShown(_questRoot.Get(), !claimed);
            SetShown(_normalBackground.Get(), inProgress);
            break;
        }
    }
    if (auto* icon = _rewardIcon.Get()) {
        const auto kind = DailyQuestRules::RewardIconFor(_data.m_rewardsInfo.size());
        icon->GetGameObject()->SetActive(kind != DailyQuestRules::RewardIconKind::None);
        if (kind == DailyQuestRules::RewardIconKind::Single)
            icon->SetSprite(Assets()->GetIcon(_data.m_rewardsInfo.front().ItemIcon));
        else if (kind == DailyQuestRules::RewardIconKind::Stack)
            icon->SetSprite(Assets()->GetIcon("DailyQuests_RewardStack"));
    }
    SetShown(_completedBackground.Get(), !inProgress);
}

// Elements from an earlier call are found again among the section's children, so a refresh reuses
// them instead of adding more.
void DailyQuestElement::CompactForm() {
    auto* section = _rewardSection.Get();
    auto* first = _rewardTemplate.Get();
    if (section == nullptr || first == nullptr) return;
    section->GetGameObject()->SetActive(!_data.m_rewardsInfo.empty());
    std::vector<ImageTextElement*> elements;
    for (int c = 0; c < section->GetChildCount(); ++c)
        if (auto* e = section->GetChild(c)->GetGameObject()->GetComponent<ImageTextElement>())
            elements.push_back(e);
    // One existing element and three rewards give two clones. A clone without the component is
    // still pushed as null, which lets the loop end; the filling loop skips it.
    while (elements.size() < _data.m_rewardsInfo.size()) {
        auto* go = rt::Instantiate(first->GetGameObject(), section);
        if (go == nullptr) break;
        go->GetTransform()->SetLocalScale({1, 1, 1});
        elements.push_back(go->GetComponent<ImageTextElement>());
    }
    for (size_t i = 0; i < elements.size(); ++i) {
        if (elements[i] == nullptr) continue;
        // Surplus elements are hidden, not destroyed, and serve a longer list later.
        const bool shown = i < _data.m_rewardsInfo.size();
        elements[i]->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        if (auto* image = elements[i]->m_image.Get())
            image->SetSprite(Assets()->GetIcon(_data.m_rewardsInfo[i].ItemIcon));
        if (auto* text = elements[i]->m_text.Get())
            text->SetText(std::to_string(_data.m_rewardsInfo[i].AmountMin));
    }
}

void DailyQuestElement::Update() {
    if (m_IsInResultScreen) return;
    if (_data.m_questType == QuestCategory::DailyQuest) CheckTimeLeft();
    // An end time already passed gives a negative span, which the formatter shows as 0d:0h:0m:0s.
    if (_data.m_questType == QuestCategory::SpecialEventQuest)
        if (auto end = _data.m_specialEventTime.ToDateTime())
            if (auto* t = _specialTimeRemainingText.Get())
                t->SetText(DailyQuestRules::DaysHoursMinutesSecondsText(
                    *end - std::chrono::floor<std::chrono::seconds>(UtcNow())));
}

// Works from the completion time in the player record, not from m_timeDailyQuestWasCompleted, so a
// claim made since the data was set counts as soon as the record holds it.
void DailyQuestElement::CheckTimeLeft() {
    auto* player = PlayerResources();
    const int32_t slot = _data.m_questSlot;
    if (!player->DailyQuestHasBeenRedeemed(slot)) return;
    const auto times = player->GetDailyQuestCompletedTimes();
    if (!times || slot < 0 || static_cast<size_t>(slot) >= times->size()) {
        // Once per refresh: the check runs every frame.
        if (!_invalidSlotLogged)
            rt::Log::Error("DailyQuestElement::CheckTimeLeft - invalid quest slot (" + std::to_string(slot) +
                           ")");
        _invalidSlotLogged = true;
        return;
    }
    const auto* completed = (*times)[static_cast<size_t>(slot)];
    const auto when = completed ? completed->ToDateTime() : std::nullopt;
    if (!when) return;
    const int64_t left = DailyQuestRules::SlotRefreshSecondsLeft(*when, UtcNow());
    auto* text = _nextQuestTimerText.Get();
    // Zero still counts as waiting: a quest completed at 10:00:00 reads 0h:0m:0s at 16:00:00 and
    // asks for the timer refresh from 16:00:01 on.
    if (left < 0) {
        if (!_refreshRequested) player->RefreshTimers();
        _refreshRequested = true;
        if (text) text->SetText("0h:0m:0s");
        return;
    }
    if (text) text->SetText(DailyQuestRules::HoursMinutesSecondsText(std::chrono::seconds(left)));
}

void DailyQuestElement::ClaimRewards() {
    auto* player = PlayerResources();
    // Subscribed before the claim is sent, so that an answer raised during RedeemDailyQuest itself
    // is not missed.
    _rewardsAnswer = player->onRedeemQuestGiveRewards().Subscribe(
        [this](const CobbalEngine::Core::IPlayerResourcesManager::Rewards& r) { OnGiveRewards(r); });
    GameOptionsManager::Instance()->KeepAllUnlockedCardsBeforeChest();
    const int32_t combined = DailyQuestRules::CombinedSlot(_data.m_questType, _data.m_questSlot,
                                                           CountOf(player->GetCurrentDailyQuests()),
                                                           CountOf(player->GetExtraDailyQuests()));
    player->RedeemDailyQuest(combined);
    // The row does not wait for the answer. In the menu a daily quest turns to its cooldown, and
    // CheckTimeLeft fills the timer at once if the record already marks the slot as redeemed.
    if (_data.m_questType != QuestCategory::DailyQuest || m_IsInResultScreen) {
        GetGameObject()->SetActive(false);
    } else {
        SetShown(_questRoot.Get(), false);
        SetShown(_cooldownRoot.Get(), true);
        CheckTimeLeft();
    }
    // Called last, so the handler finds the row already in its claimed look.
    if (OnClaim) OnClaim();
}

void DailyQuestElement::OnGiveRewards(const CobbalEngine::Core::IPlayerResourcesManager::Rewards& rewards) {
    // The event is the player record's, not this row's, so the subscription ends with the first
    // answer; otherwise the rewards of a later claim from another row would be shown here too.
    _rewardsAnswer.Reset();
    ShowQuestRewards(rewards, _openChestContext);
}

std::string DailyQuestRewardBubble::FormatQuantityText(const RewardInfo& reward) {
    return DailyQuestRules::QuantityText(reward.AmountMin, reward.AmountMax);
}

void DailyQuestRewardBubble::Init(const std::vector<RewardInfo>& rewards) {
    // Hiding all slots first keeps a shorter list from leaving rewards of the previous row
    // visible.
    for (const auto& slot : _rewardSlots)
        if (auto* s = slot.Get()) s->GetGameObject()->SetActive(false);
    for (size_t i = 0; i < rewards.size(); ++i) {
        // New slots stay in _rewardSlots: with two slots, three rewards add one, and the next call
        // with three adds none. If none can be made, the remaining rewards are left out.
        if (i >= _rewardSlots.size()) {
            rt::Log::Warning("Not enough reward slots. Instancing.");
            auto* source = _rewardTemplate.Get();
            auto* go = source ? rt::Instantiate(source->GetGameObject(), source->GetTransform()->GetParent())
                              : nullptr;
            auto* made = go ? go->GetComponent<ImageTextElement>() : nullptr;
            if (made == nullptr) return;
            _rewardSlots.emplace_back(made);
        }
        auto* slot = _rewardSlots[i].Get();
        if (slot == nullptr) continue;
        slot->GetGameObject()->SetActive(true);
        if (auto* image = slot->m_image.Get()) image->SetSprite(Assets()->GetIcon(rewards[i].ItemIcon));
        if (auto* text = slot->m_text.Get()) text->SetText(FormatQuantityText(rewards[i]));
    }
}

// The slot indexes the record's list for this category, not the combined numbering that
// ClaimRewards uses.
std::vector<RewardInfo> DailyQuestElement::SlotRewards(CobbalEngine::Core::IPlayerResourcesManager& player,
                                                       QuestCategory category, int32_t slot) {
    std::vector<RewardInfo> out;
    const auto all = player.GetQuestRewards(category);
    if (!all || slot < 0 || static_cast<size_t>(slot) >= all->size()) return out;
    for (const auto& stack : (*all)[static_cast<size_t>(slot)]) {
        RewardInfo info;
        info.ItemIcon = stack.m_rewardId;
        info.AmountMin = stack.m_quantity;
        out.push_back(std::move(info));
    }
    return out;
}
