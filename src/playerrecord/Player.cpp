/*
 * Answers simple questions from the player record's own lists by linear search, and quest progress
 * from its dictionary, without changing anything.
 */
#include "playerrecord/Player.h"

#include <algorithm>

namespace ProjectVantor::Persistence {

bool Player::IsLevelDone(int32_t levelId) const {
    return std::find(m_completedLevels.begin(), m_completedLevels.end(), levelId) != m_completedLevels.end();
}

bool Player::HasUnlockedMapSection(int32_t sectionId) const {
    return std::any_of(m_mapSections.begin(), m_mapSections.end(),
                       [&](const MapSection& s) { return s.m_sectionId == sectionId && s.m_unlocked; });
}

// The pointer goes into the vector, so adding or removing sections can invalidate it.
MapSection* Player::CurrentMapSection() {
    return m_mapSections.empty() ? nullptr : &m_mapSections.back();
}

// A quest that is ready to redeem still counts until its completion time is set.
bool Player::HasActiveDailyQuest(std::string_view questId) const {
    auto active = [&](const auto& list) {
        return std::any_of(list.begin(), list.end(), [&](const auto& q) {
            return q.m_questId == questId && !q.m_completedTime.IsValid();
        });
    };
    return active(m_currentDailyQuests) || active(m_extraDailyQuests) || active(m_specialEventQuests);
}

// Uses find because operator[] would insert an entry for an unknown quest.
int32_t Player::QuestValueOf(std::string_view questId) const {
    auto it = m_questValuesDictionary.find(questId);
    return it == m_questValuesDictionary.end() ? 0 : it->second;
}

}  // namespace ProjectVantor::Persistence
