// QuestDescription and its three kinds: the display record of a quest (ids, reward, text key, target,
// parameters, the localized text with its placeholders filled in, whether it is unlocked, its rewards). The
// text is rendered at construction and again on every language change, for as long as the description
// lives. Not copyable: the language subscription belongs to the one description.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Event.h"
#include "lobby/resources/loot/InventoryItem.h"

// The quest category of a daily description (DailyDescription.QuestCategory).
enum class DailyDescriptionQuestCategory : int32_t {
    Play = 0,
    Pve = 1,
    Pvp = 2,
    CollectSpend = 3,
    Social = 4,
    None = 5
};

class QuestDescription {
public:
    QuestDescription(int32_t idNumber, std::string questId, std::string rewardId, std::string localizationKey,
                     std::string_view amount, std::string variable1, std::string variable2,
                     std::string variable3, std::string variable4, std::string specialEvent);
    virtual ~QuestDescription() = default;
    QuestDescription(const QuestDescription&) = delete;
    QuestDescription& operator=(const QuestDescription&) = delete;

    virtual bool IsUnlocked() const = 0;
    // The rewards of the quest's reward table at the quest's number; empty (logged) when the reward id is not
    // in the loot registry.
    virtual RewardInfos GetRewardInfo() const;

    const std::string& GetDescription() const { return _localizedString; }
    // Renders the text again from the localization service's current language.
    void LocalizeDescription();

    int32_t m_idNumber = 0;
    std::string m_questId;
    std::string m_rewardId;
    std::string m_localizationKey;
    int32_t m_amount = 0;
    std::string m_variable1, m_variable2, m_variable3, m_variable4;
    std::string m_specialEvent;  // empty for quests of no special event

protected:
    // The registry's rewards of m_rewardId at the level; empty (logged) when it is not registered.
    RewardInfos RewardInfoAt(int32_t level) const;

private:
    std::string _localizedString;
    rt::Subscription _languageChanged;
};

class DailyDescription : public QuestDescription {
public:
    using QuestCategory = DailyDescriptionQuestCategory;

    DailyDescription(std::string questId, std::string rewardId, std::string localizationKey,
                     std::string_view amount, std::string variable1, std::string variable2,
                     std::string variable3, std::string variable4, std::string specialEvent,
                     QuestCategory questCategory);

    bool IsUnlocked() const override { return true; }
    // At the player's current level.
    RewardInfos GetRewardInfo() const override;

    QuestCategory m_questCategory = QuestCategory::None;
};

class MissionDescription : public QuestDescription {
public:
    // mapSectionId is the section within the chapter; the stored index runs over all chapters.
    MissionDescription(int32_t chapterId, int32_t mapSectionId, int32_t idNumber, std::string questId,
                       std::string rewardId, std::string localizationKey, std::string_view amount,
                       std::string variable1, std::string variable2, std::string variable3,
                       std::string variable4, std::string specialEvent, std::string iconName);

    // Its map section is unlocked, or it has none (negative index).
    bool IsUnlocked() const override;

    int32_t m_chapterId = 0;
    int32_t m_mapSectionId = 0;
    std::string m_iconName;
};

class AchievementDescription : public QuestDescription {
public:
    AchievementDescription(int32_t idNumber, std::string questId, std::string parentQuestId,
                           std::string shortcutContext, std::string rewardId, std::string localizationKey,
                           std::string_view amount, std::string variable1, std::string variable2,
                           std::string variable3, std::string variable4, std::string iconName);

    // No parent, or the parent quest is completed.
    bool IsUnlocked() const override;

    std::string m_parentQuestId;
    std::string m_shortcutContext;
    std::string m_iconName;
};
