#include "QuestObjective.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/debugging/Debug.h"
#include "gameplayevents/FakeLobbyGameplayEventManager.h"
#include "gameplayevents/GameplayEventRecords.h"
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

// The entries of a bucket whose first checks test the same field the same way, ordered by bound, so that
// an event finds those whose first check admits it by reading the field once and stopping at the first
// bound it fails, without looking at the others.
struct CheckGroup {
    enum class Order : uint8_t {
        LowUp,     // "at least low": by low, rising; admitted while low <= value
        HighDown,  // "at most high": by high, falling; admitted while high >= value
        Points,    // "equal": by value; admitted are those equal to it
        All,       // other ranges and "outside" tests: each one is tested
    };
    EventField field = EventField::Success;
    bool bit = false;
    uint8_t shift = 0;
    Order order = Order::All;
    std::vector<int64_t> bounds;    // the sort key of each member
    std::vector<uint32_t> members;  // indexes in the bucket
};

CheckGroup::Order OrderOf(const FieldCheck& c) {
    if (c.outside) return CheckGroup::Order::All;
    if (c.high == std::numeric_limits<int64_t>::max()) return CheckGroup::Order::LowUp;
    if (c.low == std::numeric_limits<int64_t>::min()) return CheckGroup::Order::HighDown;
    if (c.low == c.high) return CheckGroup::Order::Points;
    return CheckGroup::Order::All;
}

// The entries of one key value (or of none), in registration order, with an index on their first checks.
// A removal leaves a hole (found by its order, a binary search); holes are closed once they are half the
// list, or when the outermost dispatch ends, so that removing every objective costs linear time in all.
// Entry indexes stay put between closings, so the index is rebuilt only before a dispatch that follows an
// addition or a closing.
struct Bucket {
    std::vector<IndexEntry> entries;  // rising order
    std::vector<uint32_t> unchecked;  // entries without checks: every event of the key reaches them
    std::vector<CheckGroup> groups;
    size_t holes = 0;
    bool indexed = false;
};

void BuildIndex(Bucket& bucket) {
    bucket.unchecked.clear();
    bucket.groups.clear();
    for (uint32_t i = 0; i < bucket.entries.size(); ++i) {
        const IndexEntry& e = bucket.entries[i];
        if (!e.objective) continue;
        if (e.checkCount == 0) {
            bucket.unchecked.push_back(i);
            continue;
        }
        const FieldCheck& c = e.checks[0];
        const CheckGroup::Order order = OrderOf(c);
        auto group = std::find_if(bucket.groups.begin(), bucket.groups.end(), [&](const CheckGroup& g) {
            return g.field == c.field && g.bit == c.bit && g.shift == c.shift && g.order == order;
        });
        if (group == bucket.groups.end()) {
            group = bucket.groups.insert(bucket.groups.end(), CheckGroup{});
            group->field = c.field;
            group->bit = c.bit;
            group->shift = c.shift;
            group->order = order;
        }
        group->members.push_back(i);
    }
    for (CheckGroup& g : bucket.groups) {
        const bool byHigh = g.order == CheckGroup::Order::HighDown;
        auto key = [&](uint32_t i) {
            const FieldCheck& c = bucket.entries[i].checks[0];
            return byHigh ? c.high : c.low;
        };
        // Members of equal bounds keep registration order (a dispatch sorts what it picks anyway).
        std::stable_sort(g.members.begin(), g.members.end(),
                         [&](uint32_t a, uint32_t b) { return byHigh ? key(a) > key(b) : key(a) < key(b); });
        g.bounds.clear();
        for (uint32_t i : g.members) g.bounds.push_back(key(i));
    }
    bucket.indexed = true;
}

// Entry indexes a dispatch picked from one bucket; a few live on the stack.
class Picks {
public:
    void Add(uint32_t i) {
        if (_size < _inline.size())
            _inline[_size] = i;
        else {
            if (!_more) _more = std::make_unique<std::vector<uint32_t>>(_inline.begin(), _inline.end());
            _more->push_back(i);
        }
        ++_size;
    }
    // Registration order, which is the bucket's order.
    void Sort() {
        if (_more)
            std::sort(_more->begin(), _more->end());
        else
            std::sort(_inline.begin(), _inline.begin() + _size);
    }
    size_t Size() const { return _size; }
    uint32_t operator[](size_t n) const { return _more ? (*_more)[n] : _inline[n]; }

private:
    std::array<uint32_t, 32> _inline;
    std::unique_ptr<std::vector<uint32_t>> _more;  // all of them, once the stack's are not enough
    size_t _size = 0;
};

// The entries of `bucket` whose first check admits the event, in registration order.
void Pick(Bucket& bucket, EventFacts& facts, Picks& picks) {
    if (bucket.entries.empty()) return;
    if (!bucket.indexed) BuildIndex(bucket);
    for (uint32_t i : bucket.unchecked) picks.Add(i);
    for (const CheckGroup& g : bucket.groups) {
        const int64_t v = facts.Get(g.field);
        const int64_t x = g.bit ? (v >> g.shift) & 1 : v;
        const size_t n = g.bounds.size();
        switch (g.order) {
            case CheckGroup::Order::LowUp:
                for (size_t m = 0; m < n && g.bounds[m] <= x; ++m) picks.Add(g.members[m]);
                break;
            case CheckGroup::Order::HighDown:
                for (size_t m = 0; m < n && g.bounds[m] >= x; ++m) picks.Add(g.members[m]);
                break;
            case CheckGroup::Order::Points: {
                auto [from, to] = std::equal_range(g.bounds.begin(), g.bounds.end(), x);
                for (auto it = from; it != to; ++it) picks.Add(g.members[it - g.bounds.begin()]);
                break;
            }
            case CheckGroup::Order::All:
                for (size_t m = 0; m < n; ++m)
                    if (bucket.entries[g.members[m]].checks[0].Passes(v)) picks.Add(g.members[m]);
                break;
        }
    }
    picks.Sort();
}

// The registered objectives of one kind behind one bus listener, indexed by the key values their filters
// accept: an event visits only the objectives listed under its own key value and those that leave the key
// free, merged back into registration order, and of those only the ones whose checks pass; each list's index
// on the first checks (Bucket) picks the entries that pass the first check without visiting the others. The
// bus calls one listener per event, and the lobby's completed-quests version is read once per event, again
// only after an objective took a progress step (the only way an objective changes the record). An objective
// removed during a dispatch leaves a hole that is closed when the outermost dispatch ends. The kind leaves
// the bus when its last objective goes, so that the senders skip building records nobody reads.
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

void CloseHoles(Bucket& bucket) {
    if (bucket.holes == 0) return;
    std::erase_if(bucket.entries, [](const IndexEntry& e) { return e.objective == nullptr; });
    bucket.holes = 0;
    bucket.indexed = false;
}

bool RemoveFrom(Bucket& bucket, const QuestObjective* objective, uint64_t order, KindObjectives& entry) {
    auto it = std::lower_bound(bucket.entries.begin(), bucket.entries.end(), order,
                               [](const IndexEntry& e, uint64_t o) { return e.order < o; });
    if (it == bucket.entries.end() || it->order != order || it->objective != objective) return false;
    it->objective = nullptr;  // the index and the dispatch skip holes
    ++bucket.holes;
    if (entry.depth > 0)
        entry.holes = true;  // entry indexes must stay put until the outermost dispatch ends
    else if (bucket.holes * 2 >= bucket.entries.size())
        CloseHoles(bucket);
    return true;
}

void CloseHoles(KindObjectives& entry) {
    auto close = [](Bucket& bucket) { CloseHoles(bucket); };
    close(entry.anyKey);
    for (auto it = entry.byKey.begin(); it != entry.byKey.end();) {
        close(it->second);
        it = it->second.entries.empty() ? entry.byKey.erase(it) : std::next(it);
    }
    entry.holes = false;
}

inline bool ChecksPass(const IndexEntry& e, EventFacts& facts, size_t from) {
    for (size_t i = from; i < e.checkCount; ++i)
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
    _order = ++registrationOrder;
    IndexEntry listed{this, _order, _filter.Checks(), _filter.CheckCount()};
    auto list = [&](Bucket& bucket) {
        bucket.entries.push_back(listed);
        bucket.indexed = false;
    };
    if (_filter.Keys().empty())
        list(entry.anyKey);
    else
        for (int32_t key : _filter.Keys()) list(entry.byKey[key]);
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
        removed = RemoveFrom(entry.anyKey, this, _order, entry);
    } else {
        for (int32_t key : _filter.Keys()) {
            auto bucket = entry.byKey.find(key);
            if (bucket == entry.byKey.end() || !RemoveFrom(bucket->second, this, _order, entry)) continue;
            removed = true;
            if (entry.depth == 0 && bucket->second.entries.empty()) entry.byKey.erase(bucket);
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
    auto findKeyed = [&]() -> Bucket* {
        if (!keyField) return nullptr;
        auto bucket = entry.byKey.find(key);
        return bucket == entry.byKey.end() ? nullptr : &bucket->second;
    };
    // The completed-quests version is read when the first objective is called, again after a progress step.
    uint64_t steps = progressSteps;
    uint64_t version = 0;
    bool versionRead = false;
    // Calls the entry's objective when its checks from `from` on pass.
    auto call = [&](const IndexEntry& e, size_t from) {
        if (!e.objective || !ChecksPass(e, facts, from)) return;
        // The lists may grow during its call: `objective` is a copy.
        QuestObjective* objective = e.objective;
        if (!versionRead || steps != progressSteps) {
            steps = progressSteps;
            version = OfflineLobby().CompletedQuestsVersion();
            versionRead = true;
        }
        objective->HandleEvent(gameplayEvent, version);
    };
    // The objectives listed now whose first check admits the event, merged into registration order. Entry
    // indexes stay put during the calls; the lists are read again after each (they may grow).
    Bucket* keyed = findKeyed();
    Picks anyPicks, keyedPicks;
    Pick(entry.anyKey, facts, anyPicks);
    const size_t anyListed = entry.anyKey.entries.size();
    if (keyed) Pick(*keyed, facts, keyedPicks);
    const size_t keyedListed = keyed ? keyed->entries.size() : 0;
    for (size_t a = 0, k = 0; a < anyPicks.Size() || k < keyedPicks.Size();) {
        const bool fromAny = k == keyedPicks.Size() ||
                             (a < anyPicks.Size() &&
                              entry.anyKey.entries[anyPicks[a]].order < keyed->entries[keyedPicks[k]].order);
        if (fromAny)
            call(entry.anyKey.entries[anyPicks[a++]], 1);
        else
            call(keyed->entries[keyedPicks[k++]], 1);
    }
    // Objectives registered meanwhile come last in both lists (a new key's list may have appeared): they are
    // walked by index, re-reading the lists' lengths.
    uint64_t addsSeen = entry.adds;
    constexpr uint64_t kNone = std::numeric_limits<uint64_t>::max();
    for (size_t a = anyListed, k = keyedListed;;) {
        if (!keyed && addsSeen != entry.adds) {
            addsSeen = entry.adds;
            keyed = findKeyed();
        }
        const auto& any = entry.anyKey.entries;
        const uint64_t keyedOrder = keyed && k < keyed->entries.size() ? keyed->entries[k].order : kNone;
        if (a < any.size() && any[a].order < keyedOrder)
            call(any[a++], 0);
        else if (keyedOrder != kNone)
            call(keyed->entries[k++], 0);
        else
            break;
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
