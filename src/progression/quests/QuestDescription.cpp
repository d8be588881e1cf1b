/*
 * Turns quest table values into display text once, then answers reward and unlock queries afresh
 * at each call. The base constructor stores the fields, renders the text and subscribes to
 * language changes, and each later change runs the same render from the stored fields. Rewards go
 * through one shared lookup, for which the base class and the daily kind choose different levels.
 * Missions and achievements ask the player resources service whether they are open and count as
 * locked when that service is absent, unless they have no condition to meet.
 */
#include "QuestDescription.h"

#include <utility>

#include "engine/core/ILocalizationManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"
#include "progression/quests/QuestParsing.h"
#include "progression/quests/QuestRequirement.h"
#include "progression/quests/QuestServices.h"

using CobbalEngine::Debug;
using namespace ProjectVantor::Quests;

namespace {

// Replaces in place, left to right. The pattern must not be empty, because an empty one matches at
// every position and the loop would not end; the callers here pass three-character placeholders
// such as {0}.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // The search resumes after the inserted text, so a replacement that contains the pattern is
    // not expanded again and cannot loop forever.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

// An amount that does not parse becomes 0, and the text then shows 0 for {0}.
QuestDescription::QuestDescription(int32_t idNumber, std::string questId, std::string rewardId,
                                   std::string localizationKey, std::string_view amount,
                                   std::string variable1, std::string variable2, std::string variable3,
                                   std::string variable4, std::string specialEvent)
    : m_idNumber(idNumber),
      m_questId(std::move(questId)),
      m_rewardId(std::move(rewardId)),
      m_localizationKey(std::move(localizationKey)),
      m_amount(TryParseInt(amount).value_or(0)),
      m_variable1(std::move(variable1)),
      m_variable2(std::move(variable2)),
      m_variable3(std::move(variable3)),
      m_variable4(std::move(variable4)),
      m_specialEvent(std::move(specialEvent)) {
    // Runs while only the base part of the object exists, so rendering may use base fields only;
    // the members of a derived kind are not yet initialised here.
    LocalizeDescription();
    auto* localization = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    // The handler holds a raw this, which stays valid because the object can be neither copied nor
    // moved. The subscription is the last declared member, so it is destroyed before the strings
    // the handler reads. Without a localization service the text stays as first rendered until
    // someone calls LocalizeDescription.
    if (localization)
        _languageChanged = localization->onLanguageChangedEvent().Subscribe(
            [this](rt::SystemLanguage) { LocalizeDescription(); });
}

// Fills {0} with the amount and {1} to {4} with the variables. With amount 5 and a first variable
// whose text is Archer, "Win {0} times with {1}" becomes "Win 5 times with Archer". Later changes
// to the public fields show up only after another call.
void QuestDescription::LocalizeDescription() {
    std::string text = LocalizedText(m_localizationKey);
    if (text.find("{0}") != std::string::npos) ReplaceAll(text, "{0}", std::to_string(m_amount));
    const std::string* variables[] = {&m_variable1, &m_variable2, &m_variable3, &m_variable4};
    for (int i = 0; i < 4; ++i) {
        // Placeholder numbers are one above the array index because {0} belongs to the amount:
        // index 0 fills {1}, index 3 fills {4}.
        std::string placeholder = "{" + std::to_string(i + 1) + "}";
        // A variable the text does not mention is skipped before its own lookup, so unused
        // variables are never localized.
        if (text.find(placeholder) == std::string::npos) continue;
        ReplaceAll(text, placeholder, Trim(LocalizedText(*variables[i])));
    }
    // Stored only once complete, so GetDescription does not expose a half-filled text. References
    // it returned earlier show the new text from here on.
    _localizedString = std::move(text);
}

RewardInfos QuestDescription::RewardInfoAt(int32_t level) const {
    const InventoryItem* item = InventoryItemLookUpTable::Find(m_rewardId);
    if (!item) {
        Debug::LogError("[QuestDescription.GetRewardInfo] No reward registered under " + m_rewardId +
                        " (quest " + m_questId + ")");
        return std::nullopt;
    }
    return item->GetRewardInfos(level);
}

// The quest's number doubles as the reward level: quest number 7 gets its item's rewards at level
// 7.
RewardInfos QuestDescription::GetRewardInfo() const {
    return RewardInfoAt(m_idNumber);
}

// Dailies have no number of their own and pass 0 to the base; their GetRewardInfo override does
// not use it as a level.
DailyDescription::DailyDescription(std::string questId, std::string rewardId, std::string localizationKey,
                                   std::string_view amount, std::string variable1, std::string variable2,
                                   std::string variable3, std::string variable4, std::string specialEvent,
                                   QuestCategory questCategory)
    : QuestDescription(0, std::move(questId), std::move(rewardId), std::move(localizationKey), amount,
                       std::move(variable1), std::move(variable2), std::move(variable3), std::move(variable4),
                       std::move(specialEvent)),
      m_questCategory(questCategory) {}

// The level is read at each call, so the same daily can give other rewards after the player levels
// up. Without the resources service it falls back to level 0.
RewardInfos DailyDescription::GetRewardInfo() const {
    Debug::Log("m_rewardId " + m_rewardId);
    auto* resources = PlayerResources();
    return RewardInfoAt(resources ? resources->GetCurrentPlayerLevel() : 0);
}

// The stored m_mapSectionId is not the argument of that name but the index computed from chapter
// and section, and IsUnlocked depends on that converted value.
MissionDescription::MissionDescription(int32_t chapterId, int32_t mapSectionId, int32_t idNumber,
                                       std::string questId, std::string rewardId, std::string localizationKey,
                                       std::string_view amount, std::string variable1, std::string variable2,
                                       std::string variable3, std::string variable4, std::string specialEvent,
                                       std::string iconName)
    : QuestDescription(idNumber, std::move(questId), std::move(rewardId), std::move(localizationKey), amount,
                       std::move(variable1), std::move(variable2), std::move(variable3), std::move(variable4),
                       std::move(specialEvent)),
      m_chapterId(chapterId),
      m_mapSectionId(MapSectionIndex(chapterId, mapSectionId)),
      m_iconName(std::move(iconName)) {}

bool MissionDescription::IsUnlocked() const {
    // Tested before the service is fetched, so a mission without a section is open even when there
    // is no service. Index 0 is a real section and is looked up.
    if (m_mapSectionId < 0) return true;
    auto* resources = PlayerResources();
    return resources && resources->HasUnlockedMapSection(m_mapSectionId);
}

AchievementDescription::AchievementDescription(int32_t idNumber, std::string questId,
                                               std::string parentQuestId, std::string shortcutContext,
                                               std::string rewardId, std::string localizationKey,
                                               std::string_view amount, std::string variable1,
                                               std::string variable2, std::string variable3,
                                               std::string variable4, std::string iconName)
    : QuestDescription(idNumber, std::move(questId), std::move(rewardId), std::move(localizationKey), amount,
                       std::move(variable1), std::move(variable2), std::move(variable3), std::move(variable4),
                       std::string()),
      m_parentQuestId(std::move(parentQuestId)),
      m_shortcutContext(std::move(shortcutContext)),
      m_iconName(std::move(iconName)) {}

// Checks the direct parent only, not the parent's own parents, and asks again at each call, so
// completing the parent opens the achievement without any notification.
bool AchievementDescription::IsUnlocked() const {
    if (m_parentQuestId.empty()) return true;
    auto* resources = PlayerResources();
    return resources && resources->IsQuestCompleted(m_parentQuestId);
}
