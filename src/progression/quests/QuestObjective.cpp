#include "QuestObjective.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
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
using MobileLobby::GameplayEvents::GameplayEventReader;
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

// One registered objective in the dispatch index, with its filter's checks beside it so that a dispatch
// tests them without touching the objective.
struct IndexEntry {
    QuestObjective* objective = nullptr;  // null: removed during a dispatch (a hole)
    uint64_t order = 0;                   // registration order
    std::array<FieldCheck, EventFilter::kMaxChecks> checks{};
    size_t checkCount = 0;
};
using Bucket = std::vector<IndexEntry>;

// The registered objectives of one kind behind one bus listener, indexed by the key values their filters
// accept: an event visits only the objectives listed under its own key value and those that leave the key
// free, merged back into registration order, and of those only the ones whose checks pass. The bus calls
// one listener per event, and the lobby's completed-quests version is read once per event, again only after
// an objective took a progress step (the only way an objective changes the record). An objective removed
// during a dispatch leaves a hole that is closed when the outermost dispatch ends. The kind leaves the bus
// when its last objective goes, so that the senders skip building records nobody reads.
struct KindObjectives {
    Bucket anyKey;
    std::map<int64_t, Bucket> byKey;  // an objective accepting several key values is listed under each
    size_t live = 0;
    uint64_t adds = 0;  // registrations so far: a dispatch looks its key's bucket up again after one
    int depth = 0;
    bool holes = false;
    bool onBus = false;
};

std::map<GameplayEvent, KindObjectives>& Kinds() {
    // Main thread only; entries never move. Never destroyed: objectives held by other statics may go later.
    static auto* kinds = new std::map<GameplayEvent, KindObjectives>();
    return *kinds;
}

// The entries of the declared kinds by value, so that a dispatch finds its kind without a search.
constexpr size_t kDeclaredKinds = 32;
std::array<KindObjectives*, kDeclaredKinds> kindTable{};  // main thread only

KindObjectives& EntryOf(GameplayEvent kind) {
    const auto n = static_cast<uint32_t>(kind);
    if (n < kDeclaredKinds && kindTable[n]) return *kindTable[n];
    KindObjectives& entry = Kinds()[kind];
    if (n < kDeclaredKinds) kindTable[n] = &entry;
    return entry;
}

KindObjectives* FindEntry(GameplayEvent kind) {
    const auto n = static_cast<uint32_t>(kind);
    if (n < kDeclaredKinds) return kindTable[n];
    auto found = Kinds().find(kind);
    return found == Kinds().end() ? nullptr : &found->second;
}

uint64_t progressSteps = 0;      // progress operations taken by any objective; main thread only
uint64_t registrationOrder = 0;  // main thread only

GameplayEventReader BusListener(GameplayEvent kind, KindObjectives& entry) {
    return GameplayEventReader::Keyed(
        &entry, [kind](const GameplayEventData& e) { QuestObjective::DispatchToObjectives(kind, e); });
}

void LeaveTheBusWhenEmpty(GameplayEvent kind, KindObjectives& entry) {
    if (entry.depth > 0 || !entry.onBus || entry.live > 0) return;
    entry.onBus = false;
    FakeLobbyGameplayEventManager::Instance()->RemoveReader(kind, BusListener(kind, entry));
}

bool RemoveFrom(Bucket& bucket, const QuestObjective* objective, KindObjectives& entry) {
    auto it = std::find_if(bucket.begin(), bucket.end(),
                           [&](const IndexEntry& e) { return e.objective == objective; });
    if (it == bucket.end()) return false;
    if (entry.depth > 0) {
        it->objective = nullptr;
        entry.holes = true;
    } else {
        bucket.erase(it);
    }
    return true;
}

void CloseHoles(KindObjectives& entry) {
    auto isHole = [](const IndexEntry& e) { return e.objective == nullptr; };
    std::erase_if(entry.anyKey, isHole);
    for (auto it = entry.byKey.begin(); it != entry.byKey.end();) {
        std::erase_if(it->second, isHole);
        it = it->second.empty() ? entry.byKey.erase(it) : std::next(it);
    }
    entry.holes = false;
}

inline bool ChecksPass(const IndexEntry& e, EventFacts& facts) {
    for (size_t i = 0; i < e.checkCount; ++i)
        if (!facts.Passes(e.checks[i])) return false;
    return true;
}

}  // namespace

QuestObjective::~QuestObjective() {
    RemoveListeners();
}

void QuestObjective::DescribeFilter(EventFilter&) const {}

void QuestObjective::Register() {
    if (_registered) return;
    _registeredKind = GetHandledEvent();
    KeepClassAnswers();
    _registered = true;
    if (_filter.IsNever()) return;
    KindObjectives& entry = EntryOf(_registeredKind);
    IndexEntry listed{this, ++registrationOrder, _filter.Checks(), _filter.CheckCount()};
    if (_filter.Keys().empty())
        entry.anyKey.push_back(listed);
    else
        for (int32_t key : _filter.Keys()) entry.byKey[key].push_back(listed);
    _indexed = true;
    ++entry.live;
    ++entry.adds;
    if (entry.onBus) return;
    entry.onBus = true;
    FakeLobbyGameplayEventManager::Instance()->RegisterReader(_registeredKind,
                                                              BusListener(_registeredKind, entry));
}

void QuestObjective::RemoveListeners() {
    if (!_registered) return;
    _registered = false;
    if (!_indexed) return;
    _indexed = false;
    KindObjectives* found = FindEntry(_registeredKind);
    if (!found) return;
    KindObjectives& entry = *found;
    bool removed = false;
    if (_filter.Keys().empty()) {
        removed = RemoveFrom(entry.anyKey, this, entry);
    } else {
        for (int32_t key : _filter.Keys()) {
            auto bucket = entry.byKey.find(key);
            if (bucket == entry.byKey.end() || !RemoveFrom(bucket->second, this, entry)) continue;
            removed = true;
            if (entry.depth == 0 && bucket->second.empty()) entry.byKey.erase(bucket);
        }
    }
    if (!removed) return;
    --entry.live;
    LeaveTheBusWhenEmpty(_registeredKind, entry);
}

void QuestObjective::DispatchToObjectives(GameplayEvent kind, const GameplayEventData& gameplayEvent) {
    if (gameplayEvent.m_gameplayEvent != kind) return;  // every objective of the kind would drop it
    KindObjectives* found = FindEntry(kind);
    if (!found) return;
    KindObjectives& entry = *found;
    struct Depth {
        GameplayEvent kind;
        KindObjectives& entry;
        explicit Depth(GameplayEvent kind, KindObjectives& entry) : kind(kind), entry(entry) {
            ++entry.depth;
        }
        ~Depth() {
            if (--entry.depth > 0) return;
            if (entry.holes) CloseHoles(entry);
            if (entry.live == 0) LeaveTheBusWhenEmpty(kind, entry);
        }
    } depth(kind, entry);
    EventFacts facts(gameplayEvent);
    const std::optional<EventField> keyField = KeyFieldOf(kind);
    const int64_t key = keyField ? facts.Get(*keyField) : 0;
    const Bucket* keyed = nullptr;
    uint64_t addsSeen = entry.adds + 1;  // look the key's bucket up at the first step
    // The completed-quests version is read when the first objective is called, again after a progress step.
    uint64_t steps = progressSteps;
    uint64_t version = 0;
    bool versionRead = false;
    // Walks both lists by index, re-reading their lengths: objectives added meanwhile come last in both.
    constexpr uint64_t kNone = std::numeric_limits<uint64_t>::max();
    for (size_t a = 0, k = 0;;) {
        if (keyField && !keyed && addsSeen != entry.adds) {
            addsSeen = entry.adds;
            auto bucket = entry.byKey.find(key);
            if (bucket != entry.byKey.end()) keyed = &bucket->second;
        }
        const Bucket& any = entry.anyKey;
        const uint64_t keyedOrder = keyed && k < keyed->size() ? (*keyed)[k].order : kNone;
        const IndexEntry* next = nullptr;
        if (a < any.size() && any[a].order < keyedOrder)
            next = &any[a++];
        else if (keyedOrder != kNone)
            next = &(*keyed)[k++];
        else
            break;
        if (!next->objective || !ChecksPass(*next, facts)) continue;
        QuestObjective* objective = next->objective;
        // The lists may grow during its call: `objective` is a copy.
        if (!versionRead || steps != progressSteps) {
            steps = progressSteps;
            version = OfflineLobby().CompletedQuestsVersion();
            versionRead = true;
        }
        objective->HandleEvent(gameplayEvent, version);
    }
}

void QuestObjective::InternalEventHandler(const GameplayEventData& gameplayEvent) {
    if (gameplayEvent.m_gameplayEvent != GetHandledEvent()) return;
    KeepClassAnswers();
    HandleEvent(gameplayEvent, OfflineLobby().CompletedQuestsVersion());
}

void QuestObjective::HandleEvent(const GameplayEventData& gameplayEvent, uint64_t completedVersion) {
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
    _filter = EventFilter(GetHandledEvent());
    // The class's own checks first: they turn away more events than the shared drops.
    DescribeFilter(_filter);
    if (_filter.GetKind() == GameplayEvent::MatchResult) {
        if (_requiresSuccess) _filter.Check(EventField::Success, FieldTest::Equal, 1);
        if (!_canCompleteInTutorial) _filter.Check(EventField::Tutorial, FieldTest::Equal, 0);
    }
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
