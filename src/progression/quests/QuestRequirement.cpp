/*
 * Answers two questions about a quest: may this event count now, and, for dailies, may the quest
 * be drawn now. The constructors turn row texts into enum values, bounds and a section index; the
 * tests then compare these with player state read afresh from the player-resources service or the
 * offline lobby on each call. Nothing is cached, so an answer can change between two events.
 */
#include "QuestRequirement.h"

#include <utility>

#include "engine/core/IPlayerResourcesManager.h"
#include "gameplayevents/GameplayEventRecords.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "progression/quests/QuestParsing.h"
#include "progression/quests/QuestServices.h"

namespace ProjectVantor::Quests {

using MobileLobby::GameplayEvents::GameMode;
using MobileLobby::GameplayEvents::GameplayEvent;
using MobileLobby::GameplayEvents::MatchResultEvent;

namespace {

// The empty text is handled here because ParseInt throws on it; a text of blanks alone still
// throws.
int32_t BoundOf(std::string_view text) {
    return text.empty() ? 0 : ParseInt(text);
}

}  // namespace

DailyRequirement::DailyRequirement(std::string questId, bool isPvE, std::string_view prerequisite,
                                   std::string prerequisiteId, std::string_view arenaChapterMin,
                                   std::string_view arenaChapterMax)
    : m_questId(std::move(questId)),
      m_dailyPrerequisite(VTEnum::ParseAs<DailyPrerequisite>(VTEnum::Type::DailyPrerequisite, prerequisite)),
      m_isPvE(isPvE),
      m_prerequisiteId(std::move(prerequisiteId)),
      m_arenaChapterMin(BoundOf(arenaChapterMin)),
      m_arenaChapterMax(BoundOf(arenaChapterMax)) {}

bool DailyRequirement::IsRequirementMet(const GameplayEventData&) const {
    auto* resources = PlayerResources();
    return resources && resources->HasActiveDailyQuest(m_questId);
}

// Passes only when ownership, progress bounds and repeat checks all hold. The row's prerequisite
// id is a localization key, so it is first translated to the unique id the lobby knows; a key
// without one rejects the quest.
bool DailyRequirement::CanBeSelected() const {
    auto& lobby = OfflineLobby();
    if (m_dailyPrerequisite == DailyPrerequisite::Card || m_dailyPrerequisite == DailyPrerequisite::Hero) {
        std::string id = UniqueIdByLocalizationKey(m_prerequisiteId);
        if (id.empty()) return false;
        bool owned = m_dailyPrerequisite == DailyPrerequisite::Card ? lobby.HasCard(id) : lobby.HasHero(id);
        if (!owned) return false;
    }
    int32_t value = m_isPvE ? lobby.GetCurrentChapter() : lobby.GetCurrentArena();
    // Both bounds are inclusive and a bound of 0 is off: with 3 and 5, values 3 to 5 pass; with 3
    // and 0, everything from 3 up passes.
    if (m_arenaChapterMin > 0 && value < m_arenaChapterMin) return false;
    if (m_arenaChapterMax > 0 && value > m_arenaChapterMax) return false;
    if (lobby.HasCurrentDailyQuest(m_questId)) return false;
    return !lobby.HasPreviousDailyQuest(m_questId);
}

// The section is stored as a global index at five sections per chapter: chapter 3, section 2
// becomes 2 + (3 - 1) * 5 = 12.
MissionRequirement::MissionRequirement(int32_t chapterId, int32_t mapSectionId)
    : m_chapterId(chapterId), m_mapSectionId(MapSectionIndex(chapterId, mapSectionId)) {}

bool MissionRequirement::IsRequirementMet(const GameplayEventData& gameplayEvent) const {
    if (gameplayEvent.m_gameplayEvent == GameplayEvent::MatchResult) {
        const auto* match = dynamic_cast<const MatchResultEvent*>(&gameplayEvent);
        if (!match || match->m_gameMode != GameMode::PvE) return false;
        // Stages are numbered from 1 with 15 to a chapter, so subtracting 1 first keeps the last
        // stage in its chapter: 15 gives 14 / 15 + 1 = 1, 16 gives 2.
        if ((match->m_stageId - 1) / 15 + 1 != m_chapterId) return false;
    }
    return m_mapSectionId < 0 || OfflineLobby().HasUnlockedMapSection(m_mapSectionId);
}

AchievementRequirement::AchievementRequirement(std::string parentQuestId, bool incrementEvenIfLocked)
    : m_parentQuestId(std::move(parentQuestId)), m_incrementEvenIfLocked(incrementEvenIfLocked) {}

bool AchievementRequirement::IsRequirementMet(const GameplayEventData&) const {
    if (m_parentQuestId.empty() || m_incrementEvenIfLocked) return true;
    auto* resources = PlayerResources();
    return resources && resources->IsQuestCompleted(m_parentQuestId);
}

}  // namespace ProjectVantor::Quests
