#include "QuestObjective.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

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

namespace {

// The registered objectives of one kind behind one bus listener: the bus calls one listener per event, and
// the lobby's completed-quests version is read once per event, again only after an objective took a
// progress step (the only way an objective changes the record). Registration order is kept; an objective
// removed during a dispatch leaves a hole that is closed when the outermost dispatch ends. The kind leaves
// the bus when its last objective goes, so that the senders skip building records nobody reads.
struct KindObjectives {
    std::vector<QuestObjective*> objectives;
    int depth = 0;
    bool holes = false;
    bool onBus = false;
};

std::map<GameplayEvent, KindObjectives>& Kinds() {
    // Main thread only; entries never move. Never destroyed: objectives held by other statics may go later.
    static auto* kinds = new std::map<GameplayEvent, KindObjectives>();
    return *kinds;
}

uint64_t progressSteps = 0;  // progress operations taken by any objective; main thread only

GameplayEventListener BusListener(GameplayEvent kind, KindObjectives& entry) {
    return GameplayEventListener::Keyed(
        &entry, [kind](GameplayEventData& e) { QuestObjective::DispatchToObjectives(kind, e); });
}

void LeaveTheBusWhenEmpty(GameplayEvent kind, KindObjectives& entry) {
    if (entry.depth > 0 || !entry.onBus) return;
    for (QuestObjective* o : entry.objectives)
        if (o) return;
    entry.onBus = false;
    FakeLobbyGameplayEventManager::Instance()->RemoveListener(kind, BusListener(kind, entry));
}

}  // namespace

QuestObjective::~QuestObjective() {
    RemoveListeners();
}

void QuestObjective::Register() {
    if (_registered) return;
    _registeredKind = GetHandledEvent();
    KeepClassAnswers();
    KindObjectives& entry = Kinds()[_registeredKind];
    entry.objectives.push_back(this);
    _registered = true;
    if (entry.onBus) return;
    entry.onBus = true;
    FakeLobbyGameplayEventManager::Instance()->RegisterListener(_registeredKind,
                                                                BusListener(_registeredKind, entry));
}

void QuestObjective::RemoveListeners() {
    if (!_registered) return;
    _registered = false;
    auto found = Kinds().find(_registeredKind);
    if (found == Kinds().end()) return;
    KindObjectives& entry = found->second;
    auto it = std::find(entry.objectives.begin(), entry.objectives.end(), this);
    if (it == entry.objectives.end()) return;
    if (entry.depth > 0) {
        *it = nullptr;
        entry.holes = true;
    } else {
        entry.objectives.erase(it);
    }
    LeaveTheBusWhenEmpty(_registeredKind, entry);
}

void QuestObjective::DispatchToObjectives(GameplayEvent kind, GameplayEventData& gameplayEvent) {
    if (gameplayEvent.m_gameplayEvent != kind) return;  // every objective of the kind would drop it
    auto found = Kinds().find(kind);
    if (found == Kinds().end()) return;
    KindObjectives& entry = found->second;
    struct Depth {
        GameplayEvent kind;
        KindObjectives& entry;
        explicit Depth(GameplayEvent kind, KindObjectives& entry) : kind(kind), entry(entry) {
            ++entry.depth;
        }
        ~Depth() {
            if (--entry.depth > 0) return;
            if (entry.holes) std::erase(entry.objectives, nullptr);
            entry.holes = false;
            LeaveTheBusWhenEmpty(kind, entry);
        }
    } depth(kind, entry);
    uint64_t steps = progressSteps;
    uint64_t version = OfflineLobby().CompletedQuestsVersion();
    for (size_t i = 0; i < entry.objectives.size(); ++i) {
        QuestObjective* objective = entry.objectives[i];
        if (!objective) continue;
        if (steps != progressSteps) {
            steps = progressSteps;
            version = OfflineLobby().CompletedQuestsVersion();
        }
        objective->HandleEvent(gameplayEvent, version);
    }
}

void QuestObjective::InternalEventHandler(GameplayEventData& gameplayEvent) {
    if (gameplayEvent.m_gameplayEvent != GetHandledEvent()) return;
    KeepClassAnswers();
    HandleEvent(gameplayEvent, OfflineLobby().CompletedQuestsVersion());
}

void QuestObjective::HandleEvent(GameplayEventData& gameplayEvent, uint64_t completedVersion) {
    if (!_requirementAlwaysMet && !m_questRequirement->IsRequirementMet(gameplayEvent)) return;
    if (IsRedeemed(completedVersion)) return;
    if (gameplayEvent.m_gameplayEvent == GameplayEvent::MatchResult) {
        // The bus builds each kind's own record class, so a match-result kind is a MatchResultEvent.
        const auto& match = static_cast<const MatchResultEvent&>(gameplayEvent);
        if (_requiresSuccess && !match.m_success) return;
        if (!_canCompleteInTutorial && match.m_isTutorial) return;
    }
    EventHandler(gameplayEvent);
}

void QuestObjective::KeepClassAnswers() {
    if (_answersKept) return;
    _requiresSuccess = RequiresSuccess();
    _canCompleteInTutorial = CanCompleteInTutorial();
    _requirementAlwaysMet = m_questRequirement->IsAlwaysMet();
    _answersKept = true;
}

bool QuestObjective::IsRedeemed(uint64_t completedVersion) {
    if (completedVersion != _redeemedVersion) {
        _redeemed = OfflineLobby().IsQuestCompleted(m_questId);
        _redeemedVersion = completedVersion;
    }
    return _redeemed;
}

void QuestObjective::IncrementAndCheckObjective(int32_t amount) {
    ++progressSteps;
    int32_t total = OfflineLobby().IncrementQuestValue(GetQuestType(), m_questId, amount);
    CheckObjectiveForTotalAmount(total);
}

void QuestObjective::UpdateAndCheckForTotalAmount(int32_t total) {
    ++progressSteps;
    OfflineLobby().UpdateQuestValue(GetQuestType(), m_questId, total);
    CheckObjectiveForTotalAmount(total);
}

void QuestObjective::CheckObjectiveForTotalAmount(int32_t total) {
    ++progressSteps;
    if (total >= m_requiredAmount)
        OfflineLobby().CompleteQuest(GetQuestType(), m_questId, m_rewardId, m_idNumber);
}

void QuestObjective::ResetProgress() {
    ++progressSteps;
    OfflineLobby().ResetQuestProgress(m_questId);
}

}  // namespace ProjectVantor::Quests
