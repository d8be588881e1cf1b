// QuestRequirement and its three kinds: the quest's type and whether an event may count for the quest at
// all. A daily requirement also decides whether the offline lobby may draw its quest now. Immutable once
// built; bound texts that are not integers throw std::invalid_argument from the constructor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gameplayevents/GameplayEventData.h"
#include "progression/quests/VTEnum.h"

namespace ProjectVantor::Quests {

using MobileLobby::GameplayEvents::DailyPrerequisite;
using MobileLobby::GameplayEvents::GameplayEventData;
using MobileLobby::GameplayEvents::QuestType;

class QuestRequirement {
public:
    virtual ~QuestRequirement() = default;
    virtual QuestType GetQuestType() const = 0;
    virtual bool IsRequirementMet(const GameplayEventData& gameplayEvent) const = 0;
    // IsRequirementMet holds for every event, whatever the player's state (the requirement never changes).
    virtual bool IsAlwaysMet() const { return false; }
};

class DailyRequirement : public QuestRequirement {
public:
    // Bounds: empty text 0 (no bound), else a decimal integer.
    DailyRequirement(std::string questId, bool isPvE, std::string_view prerequisite,
                     std::string prerequisiteId, std::string_view arenaChapterMin,
                     std::string_view arenaChapterMax);

    QuestType GetQuestType() const override { return QuestType::DailyQuest; }
    // The quest is one of the player's active, unfinished daily quests (the event is not looked at).
    bool IsRequirementMet(const GameplayEventData& gameplayEvent) const override;
    // Whether the offline lobby may draw this quest now.
    bool CanBeSelected() const;

    std::string m_questId;
    DailyPrerequisite m_dailyPrerequisite = DailyPrerequisite::None;
    bool m_isPvE = false;
    std::string m_prerequisiteId;  // localization key of the card or hero to own
    int32_t m_arenaChapterMin = 0;
    int32_t m_arenaChapterMax = 0;
};

class MissionRequirement : public QuestRequirement {
public:
    // mapSectionId is the section within the chapter; the stored index runs over all chapters.
    MissionRequirement(int32_t chapterId, int32_t mapSectionId);

    QuestType GetQuestType() const override { return QuestType::Mission; }
    // A match counts only as a campaign match of the chapter; then the section must be unlocked (a
    // negative index has no section condition).
    bool IsRequirementMet(const GameplayEventData& gameplayEvent) const override;

    int32_t m_chapterId = 0;
    int32_t m_mapSectionId = 0;
};

class AchievementRequirement : public QuestRequirement {
public:
    AchievementRequirement(std::string parentQuestId, bool incrementEvenIfLocked);

    QuestType GetQuestType() const override { return QuestType::Achievement; }
    // No parent, or counted while locked, or the parent quest is completed.
    bool IsRequirementMet(const GameplayEventData& gameplayEvent) const override;
    bool IsAlwaysMet() const override { return m_parentQuestId.empty() || m_incrementEvenIfLocked; }

    std::string m_parentQuestId;
    bool m_incrementEvenIfLocked = false;
};

// The map section index over all chapters of a section given within its chapter.
constexpr int32_t MapSectionIndex(int32_t chapterId, int32_t sectionInChapter) {
    return sectionInChapter + (chapterId - 1) * 5;
}

}  // namespace ProjectVantor::Quests
