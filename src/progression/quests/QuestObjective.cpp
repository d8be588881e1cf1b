#include "QuestObjective.h"

#include <utility>

#include "engine/debugging/Debug.h"
#include "engine/events/lobby/FakeLobbyGameplayEventManager.h"
#include "engine/events/lobby/GameplayEventRecords.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "progression/quests/QuestParsing.h"
#include "progression/quests/QuestServices.h"

namespace ProjectVantor::Quests {

using CobbalEngine::Debug;
using MobileLobby::GameplayEvents::FakeLobbyGameplayEventManager;
using MobileLobby::GameplayEvents::GameplayEventListener;
using MobileLobby::GameplayEvents::MatchResultEvent;

QuestObjective::QuestObjective(Definition definition, std::string_view requiredAmount)
    : m_idNumber(definition.idNumber),
      m_questId(std::move(definition.questId)),
      m_rewardId(std::move(definition.rewardId)),
      m_questRequirement(std::move(definition.questRequirement)) {
    if (!m_questRequirement) throw std::invalid_argument("QuestObjective " + m_questId + ": no requirement");
    if (auto amount = TryParseInt(requiredAmount))
        m_requiredAmount = *amount;
    else
        Debug::Log(requiredAmount);
}

QuestObjective::~QuestObjective() {
    RemoveListeners();
}

void QuestObjective::Register() {
    if (_registered) return;
    _registeredKind = GetHandledEvent();
    FakeLobbyGameplayEventManager::Instance()->RegisterListener(
        _registeredKind, GameplayEventListener(this, &QuestObjective::InternalEventHandler));
    _registered = true;
}

void QuestObjective::RemoveListeners() {
    if (!_registered) return;
    _registered = false;
    FakeLobbyGameplayEventManager::Instance()->RemoveListener(
        _registeredKind, GameplayEventListener(this, &QuestObjective::InternalEventHandler));
}

void QuestObjective::InternalEventHandler(GameplayEventData& gameplayEvent) {
    if (gameplayEvent.m_gameplayEvent != GetHandledEvent()) return;
    if (!m_questRequirement->IsRequirementMet(gameplayEvent)) return;
    if (IsRedeemed()) return;
    if (gameplayEvent.m_gameplayEvent == GameplayEvent::MatchResult) {
        // The bus builds each kind's own record class, so a match-result kind is a MatchResultEvent.
        const auto& match = static_cast<const MatchResultEvent&>(gameplayEvent);
        if (RequiresSuccess() && !match.m_success) return;
        if (!CanCompleteInTutorial() && match.m_isTutorial) return;
    }
    EventHandler(gameplayEvent);
}

bool QuestObjective::IsRedeemed() {
    const auto& lobby = OfflineLobby();
    const uint64_t version = lobby.CompletedQuestsVersion();
    if (version != _redeemedVersion) {
        _redeemed = lobby.IsQuestCompleted(m_questId);
        _redeemedVersion = version;
    }
    return _redeemed;
}

void QuestObjective::IncrementAndCheckObjective(int32_t amount) {
    int32_t total = OfflineLobby().IncrementQuestValue(GetQuestType(), m_questId, amount);
    CheckObjectiveForTotalAmount(total);
}

void QuestObjective::UpdateAndCheckForTotalAmount(int32_t total) {
    OfflineLobby().UpdateQuestValue(GetQuestType(), m_questId, total);
    CheckObjectiveForTotalAmount(total);
}

void QuestObjective::CheckObjectiveForTotalAmount(int32_t total) {
    if (total >= m_requiredAmount)
        OfflineLobby().CompleteQuest(GetQuestType(), m_questId, m_rewardId, m_idNumber);
}

void QuestObjective::ResetProgress() {
    OfflineLobby().ResetQuestProgress(m_questId);
}

}  // namespace ProjectVantor::Quests
