// EventFilter: what an event must carry for an objective to possibly take a step, stated as data: the event
// kind, the values the kind's key field may hold (the match's game mode, the currency type, the new level,
// the quest type) and a few tests of other record fields. A filter is a necessary condition only: an event
// it admits still goes through the objective's own test, and it never turns away an event that the
// objective would act on. The dispatcher indexes objectives by key so that it never visits those that
// cannot match. EventFacts reads an event's fields once per dispatch, as they are first asked for.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "gameplayevents/GameplayEvent.h"
#include "gameplayevents/GameplayEventData.h"

namespace ProjectVantor::Quests {

using MobileLobby::GameplayEvents::GameplayEvent;
using MobileLobby::GameplayEvents::GameplayEventData;

// A record field a filter may read, as an integer. Each belongs to one kind's record class.
enum class EventField : uint8_t {
    // MatchResultEvent
    GameMode,
    WinningCondition,
    Success,
    Tutorial,
    StageId,
    CardsPlayed,  // m_totalCardsPlayed
    ManaSpent,    // m_totalManaSpent
    DamageTaken,
    DoorsOpened,
    DefeatedCount,      // entries of m_defeatedEnemies
    EnemyTypes,         // bit set of the CardType values in m_enemiesTypes (values 0 to 31)
    DefeatedCardTypes,  // bit set of the CardType values in m_cardsTypes (values 0 to 31)
    DeckCostMin,        // lowest of m_deckCardCosts; above every cost when the deck is empty
    DeckCostMax,        // highest of m_deckCardCosts; below every cost when the deck is empty
    DeckCostSum,
    // CurrencyEvent
    CurrencyType,
    CurrencyAmount,
    // LevelUpEvent
    Level,
    Category,
    Rarity,
    // QuestCompletedEvent
    QuestType,
    Count
};

enum class FieldTest : uint8_t { Equal, NotEqual, AtLeast, AtMost, HasBit };

// One test of a field as a range, so that a dispatch tests it without branching on its kind: the field's
// value (or, for a bit test, that one bit of it) lies within [low, high], or outside it when `outside`.
struct FieldCheck {
    static FieldCheck Of(EventField field, FieldTest test, int32_t value);

    EventField field = EventField::Success;
    uint8_t shift = 0;     // a bit test: the bit's index
    bool bit = false;      // the value tested is bit `shift` of the field
    bool outside = false;  // passes outside the range (NotEqual)
    int64_t low = 0;
    int64_t high = 0;

    bool Passes(int64_t v) const {
        const int64_t x = bit ? (v >> shift) & 1 : v;
        return (low <= x && x <= high) != outside;
    }
};

// The kind whose record holds the field.
GameplayEvent KindOfField(EventField field);
// The field that an event of `kind` is indexed by; none for kinds without one.
inline std::optional<EventField> KeyFieldOf(GameplayEvent kind) {
    switch (kind) {
        case GameplayEvent::MatchResult:
            return EventField::GameMode;
        case GameplayEvent::Currency:
            return EventField::CurrencyType;
        case GameplayEvent::LevelUp:
            return EventField::Level;
        case GameplayEvent::CompleteQuest:
            return EventField::QuestType;
        default:
            return std::nullopt;
    }
}

// The fields of one event, each read from the record the first time it is asked for. The record must be
// of its kind's own class (the bus builds it so) and outlive the facts.
class EventFacts {
public:
    explicit EventFacts(const GameplayEventData& record) : _record(record) {}
    GameplayEvent Kind() const { return _record.m_gameplayEvent; }
    // A field of another kind than the record's reads as 0.
    int64_t Get(EventField field) {
        const uint32_t bit = uint32_t{1} << static_cast<uint32_t>(field);
        auto& value = _values[static_cast<size_t>(field)];
        if (!(_known & bit)) {
            value = Read(field);
            _known |= bit;
        }
        return value;
    }
    bool Passes(const FieldCheck& check) { return check.Passes(Get(check.field)); }

private:
    int64_t Read(EventField field) const;

    const GameplayEventData& _record;
    uint32_t _known = 0;  // the fields read so far; the others' values are not set
    std::array<int64_t, static_cast<size_t>(EventField::Count)> _values;
};

class EventFilter {
public:
    static constexpr size_t kMaxChecks = 6;

    explicit EventFilter(GameplayEvent kind = GameplayEvent::Unknown) : _kind(kind) {}

    // The key field must hold `value` (or, with several calls, any of the values given). Ignored for a
    // kind without a key field.
    EventFilter& Key(int32_t value);
    // `field` must pass `test` against `value`. A field of another kind, or a check past kMaxChecks, is
    // left out: the filter then admits more, never less.
    EventFilter& Check(EventField field, FieldTest test, int32_t value);
    // The game mode filter of match objectives: mode 0 (any) leaves the key free.
    EventFilter& Mode(int32_t gameMode);
    // The winning-condition filter of match objectives: condition 0 (any) tests nothing.
    EventFilter& WinningCondition(int32_t condition);
    // No event passes.
    EventFilter& Never();

    GameplayEvent GetKind() const { return _kind; }
    bool IsNever() const { return _never; }
    // Empty: any key value.
    const std::vector<int32_t>& Keys() const { return _keys; }
    const std::array<FieldCheck, kMaxChecks>& Checks() const { return _checks; }
    size_t CheckCount() const { return _checkCount; }

    // Whether an event with these facts passes: its kind, its key and every check.
    bool Admits(EventFacts& facts) const;

private:
    GameplayEvent _kind;
    bool _never = false;
    std::vector<int32_t> _keys;
    std::array<FieldCheck, kMaxChecks> _checks{};
    size_t _checkCount = 0;
};

}  // namespace ProjectVantor::Quests
