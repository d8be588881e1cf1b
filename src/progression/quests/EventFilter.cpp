/*
 * Turns quest conditions into ranges and tests match, currency, level-up and quest-completion
 * records against them. The builder calls on a filter collect alternative key values and up to six
 * range checks. Admits then pulls the needed fields through EventFacts, which calls Read the first
 * time a field is asked for and keeps the result. Anything a builder call can't express is
 * dropped, because a filter may let too much through but must not hold back an event that an
 * objective needs.
 */
#include "EventFilter.h"

#include <algorithm>
#include <limits>

#include "gameplayevents/GameplayEventRecords.h"

namespace ProjectVantor::Quests {

namespace GE = MobileLobby::GameplayEvents;

namespace {

// Packs the enum values into one integer so that a membership test becomes a single bit test.
// Values {1, 3, 3} give 2 | 8 = 10; repeats change nothing and an empty list gives 0.
template <class E>
int64_t BitsOf(const std::vector<E>& values) {
    int64_t bits = 0;
    for (E v : values) {
        auto n = static_cast<int32_t>(v);
        // The range guard keeps the shift defined, and the 64-bit one keeps bit 31 from becoming a
        // sign bit.
        if (n >= 0 && n < 32) bits |= int64_t{1} << n;
    }
    return bits;
}

int64_t ReadMatch(const GE::MatchResultEvent& m, EventField field) {
    const auto& costs = m.m_deckCardCosts;
    switch (field) {
        case EventField::GameMode:
            return static_cast<int32_t>(m.m_gameMode);
        case EventField::WinningCondition:
            return static_cast<int32_t>(m.m_winningCondition);
        case EventField::Success:
            return m.m_success ? 1 : 0;
        case EventField::Tutorial:
            return m.m_isTutorial ? 1 : 0;
        case EventField::StageId:
            return m.m_stageId;
        case EventField::CardsPlayed:
            return m.m_totalCardsPlayed;
        case EventField::ManaSpent:
            return m.m_totalManaSpent;
        case EventField::DamageTaken:
            return m.m_damageTaken;
        case EventField::DoorsOpened:
            return m.m_nbDoorsOpened;
        case EventField::DefeatedCount:
            return static_cast<int64_t>(m.m_defeatedEnemies.size());
        case EventField::EnemyTypes:
            return BitsOf(m.m_enemiesTypes);
        case EventField::DefeatedCardTypes:
            return BitsOf(m.m_cardsTypes);
        case EventField::DeckCostMin:
            // With no cards, an AtMost check on the lowest cost fails and an AtLeast check passes.
            // The opposite limit below does the reverse for the highest cost.
            return costs.empty() ? std::numeric_limits<int64_t>::max()
                                 : *std::min_element(costs.begin(), costs.end());
        case EventField::DeckCostMax:
            return costs.empty() ? std::numeric_limits<int64_t>::min()
                                 : *std::max_element(costs.begin(), costs.end());
        case EventField::DeckCostSum: {
            // Summed in 64 bits so that adding the 32-bit costs doesn't overflow; an empty deck
            // gives 0.
            int64_t sum = 0;
            for (int32_t c : costs) sum += c;
            return sum;
        }
        default:
            return 0;
    }
}

}  // namespace

// Every test becomes inclusive bounds plus flags. NotEqual 4 stores [4, 4] with `outside` set, so
// 5 passes and 4 fails. HasBit 3 stores shift 3 and [1, 1], so the bit set 10 passes, since (10 >>
// 3) & 1 is 1.
FieldCheck FieldCheck::Of(EventField field, FieldTest test, int32_t value) {
    constexpr int64_t lowest = std::numeric_limits<int64_t>::min(),
                      highest = std::numeric_limits<int64_t>::max();
    FieldCheck c;
    c.field = field;
    switch (test) {
        case FieldTest::Equal:
            c.low = c.high = value;
            break;
        case FieldTest::NotEqual:
            c.low = c.high = value;
            c.outside = true;
            break;
        case FieldTest::AtLeast:
            c.low = value;
            c.high = highest;
            break;
        case FieldTest::AtMost:
            c.low = lowest;
            c.high = value;
            break;
        case FieldTest::HasBit:
            if (value < 0 || value >= 32) {  // beyond the bit sets: tests nothing
                c.low = lowest;
                c.high = highest;
                break;
            }
            c.bit = true;
            c.shift = static_cast<uint8_t>(value);
            c.low = c.high = 1;
            break;
    }
    return c;
}

// Relies on the declaration order of EventField: each comparison names the first field of the next
// kind. A new field must be placed inside its kind's group, or it will be attributed to the wrong
// record class.
GameplayEvent KindOfField(EventField field) {
    if (field < EventField::CurrencyType) return GameplayEvent::MatchResult;
    if (field < EventField::Level) return GameplayEvent::Currency;
    if (field < EventField::QuestType) return GameplayEvent::LevelUp;
    if (field == EventField::QuestType) return GameplayEvent::CompleteQuest;
    return GameplayEvent::Unknown;
}

int64_t EventFacts::Read(EventField field) const {
    // This guard must come before the casts below, which are unchecked and would otherwise treat
    // the record as another class.
    if (KindOfField(field) != Kind()) return 0;
    // The bus builds each kind's own record class.
    switch (Kind()) {
        case GameplayEvent::MatchResult:
            return ReadMatch(static_cast<const GE::MatchResultEvent&>(_record), field);
        case GameplayEvent::Currency: {
            const auto& c = static_cast<const GE::CurrencyEvent&>(_record);
            return field == EventField::CurrencyType ? static_cast<int32_t>(c.m_currencyType) : c.m_amount;
        }
        case GameplayEvent::LevelUp: {
            const auto& l = static_cast<const GE::LevelUpEvent&>(_record);
            if (field == EventField::Category) return static_cast<int32_t>(l.m_category);
            if (field == EventField::Rarity) return static_cast<int32_t>(l.m_rarity);
            return l.m_level;
        }
        case GameplayEvent::CompleteQuest:
            return static_cast<int32_t>(static_cast<const GE::QuestCompletedEvent&>(_record).m_questType);
        default:
            return 0;
    }
}

// Keys are alternatives: Key(2) followed by Key(5) admits either value. Repeats are stored once.
EventFilter& EventFilter::Key(int32_t value) {
    if (!KeyFieldOf(_kind)) return *this;
    if (std::find(_keys.begin(), _keys.end(), value) == _keys.end()) _keys.push_back(value);
    return *this;
}

EventFilter& EventFilter::Check(EventField field, FieldTest test, int32_t value) {
    if (KindOfField(field) != _kind || _checkCount == kMaxChecks) return *this;
    // Returning here, rather than storing the range that passes everything, saves one of the
    // limited check slots.
    if (test == FieldTest::HasBit && (value < 0 || value >= 32)) return *this;  // beyond the bit sets
    _checks[_checkCount++] = FieldCheck::Of(field, test, value);
    return *this;
}

EventFilter& EventFilter::Mode(int32_t gameMode) {
    // Storing 0 as a key would restrict the filter to events whose mode is 0 instead of accepting
    // every mode.
    return gameMode == 0 ? *this : Key(gameMode);
}

EventFilter& EventFilter::WinningCondition(int32_t condition) {
    return condition == 0 ? *this : Check(EventField::WinningCondition, FieldTest::Equal, condition);
}

EventFilter& EventFilter::Never() {
    _never = true;
    return *this;
}

bool EventFilter::Admits(EventFacts& facts) const {
    // The kind is compared first because a field of another kind reads as 0, which could match a
    // key or check by accident.
    if (_never || facts.Kind() != _kind) return false;
    if (!_keys.empty()) {
        // Has a value whenever _keys is non-empty, since Key stores nothing for a kind without a
        // key field.
        auto keyField = KeyFieldOf(_kind);
        if (std::find(_keys.begin(), _keys.end(), facts.Get(*keyField)) == _keys.end()) return false;
    }
    // Checks are combined with "and", and the first failure ends the loop, so later fields aren't
    // read from the record.
    for (size_t i = 0; i < _checkCount; ++i)
        if (!facts.Passes(_checks[i])) return false;
    return true;
}

}  // namespace ProjectVantor::Quests
