// DailyQuestElement: one quest row of the daily quests screen (and, compact, of the result screens): its
// text, progress, rewards and, once claimed, the time until its slot gets a new quest. A row keeps the slot
// its quest holds in the player record, so a claim redeems that slot. DailyQuestRewardBubble: the tooltip
// listing a row's rewards.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "MonoBehaviour.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "playerrecord/SerializableDateTime.h"
#include "lobby/resources/loot/InventoryItem.h"
#include "lobby/resources/service/PlayerResourcesTypes.h"
#include "progression/quests/QuestDescription.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/FreshSubscription.h"
#include "ui/framework/widgets/SmallBehaviours.h"

class DailyQuestElement : public rt::MonoBehaviour {
    RT_OBJECT(DailyQuestElement, rt::MonoBehaviour, "DailyQuestElement")
public:
    static constexpr int32_t NUMBER_OF_HOURS_NEEDED_TO_REFRESH_DAILY_QUESTS = 6;

    struct DailyQuestElementData {
        const DailyDescription* m_dailyQuest = nullptr;  // owned by the quest catalogue
        int32_t m_progress = 0;
        ProjectVantor::Persistence::SerializableDateTime m_timeDailyQuestWasCompleted;
        int32_t m_questSlot = 0;
        std::vector<RewardInfo> m_rewardsInfo;
        QuestCategory m_questType = QuestCategory::DailyQuest;
        ProjectVantor::Persistence::SerializableDateTime m_specialEventTime;
    };

    // The rewards the player record lists for a quest slot of that category; none for a slot it does not
    // hold.
    static std::vector<RewardInfo> SlotRewards(CobbalEngine::Core::IPlayerResourcesManager& player,
                                               QuestCategory category, int32_t slot);

    bool m_IsInResultScreen = false;
    std::function<void()> OnClaim;
    rt::Ref<rt::GameObject> _questRoot, _cooldownRoot;
    rt::Ref<rt::Text> _nameText, _countText;
    rt::Ref<rt::Image> _fillBar;
    rt::Ref<rt::GameObject> _claimButton, _progressBar;
    rt::Ref<rt::Text> _nextQuestTimerText, _specialTimeRemainingText;
    rt::Ref<rt::GameObject> _normalBackground, _completedBackground, _extraBackground, _specialBackground;
    rt::Ref<rt::Image> _questIcon, _rewardIcon;
    rt::Ref<rt::Button> _rewardInfoButton;
    rt::Ref<rt::Transform> _rewardSection;
    rt::Ref<ImageTextElement> _rewardTemplate;
    std::string _openChestContext;

    const DailyQuestElementData& DailyQuestData() const { return _data; }
    void SetDailyQuestData(DailyQuestElementData data);
    void Refresh();
    void ShowClaimButton(bool show);
    void ClaimRewards();
    // The reward-info button calls the action with this row; a new action replaces the previous one.
    void SetRewardButtonCallback(std::function<void(DailyQuestElement*)> callback);
    rt::Transform* InfoBubblePosition() const;
    void SetDailyQuestName(const std::string&) {}
    void GoToQuest() {}
    bool RefreshRequested() const { return _refreshRequested; }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_IsInResultScreen", m_IsInResultScreen);
        v("_questRoot", _questRoot);
        v("_cooldownRoot", _cooldownRoot);
        v("_nameText", _nameText);
        v("_countText", _countText);
        v("_fillBar", _fillBar);
        v("_claimButton", _claimButton);
        v("_progressBar", _progressBar);
        v("_nextQuestTimerText", _nextQuestTimerText);
        v("_specialTimeRemainingText", _specialTimeRemainingText);
        v("_normalBackground", _normalBackground);
        v("_completedBackground", _completedBackground);
        v("_extraBackground", _extraBackground);
        v("_specialBackground", _specialBackground);
        v("_questIcon", _questIcon);
        v("_rewardIcon", _rewardIcon);
        v("_rewardInfoButton", _rewardInfoButton);
        v("_rewardSection", _rewardSection);
        v("_rewardTemplate", _rewardTemplate);
        v("_openChestContext", _openChestContext);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void MenuForm(bool inProgress);
    void CompactForm();
    void CheckTimeLeft();
    void OnGiveRewards(const CobbalEngine::Core::IPlayerResourcesManager::Rewards& rewards);

    DailyQuestElementData _data;
    bool _refreshRequested = false;
    bool _invalidSlotLogged = false;
    std::function<void(DailyQuestElement*)> _rewardCallback;
    FreshSubscription _rewardsAnswer;
};

class DailyQuestRewardBubble : public rt::MonoBehaviour {
    RT_OBJECT(DailyQuestRewardBubble, rt::MonoBehaviour, "DailyQuestRewardBubble")
public:
    std::vector<rt::Ref<ImageTextElement>> _rewardSlots;
    rt::Ref<ImageTextElement> _rewardTemplate;

    void Init(const std::vector<RewardInfo>& rewards);
    static std::string FormatQuantityText(const RewardInfo& reward);

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_rewardSlots", _rewardSlots);
        v("_rewardTemplate", _rewardTemplate);
    }
};
