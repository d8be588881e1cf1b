/*
 * Turns gameplay events into quest progress: the objective classes take their parameters by
 * position from a table row's variables, test incoming events against them and report the ones
 * that count. DescribeFilter states through a key and field checks which events can matter, while
 * EventHandler applies the full test to the event record and hands a number to the base class. The
 * filter may be looser than the handler but must not be stricter, or events that count would be
 * lost. Match objectives share the mode, deck, enemy and pick-up helpers at the top. Numbers are
 * reported either as increments or as absolute values, which decides how repeated events add up.
 */
#include "ObjectiveCatalogue.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "StringHash.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "progression/quests/QuestParsing.h"
#include "progression/quests/QuestServices.h"
#include "progression/quests/VTEnum.h"

namespace ProjectVantor::Quests {

namespace {

using GE::CardType;
using GE::Comparison;
using GE::Condition;
using GE::MatchResultEvent;
using T = VTEnum::Type;

// Parsed enum values stay int32_t rather than becoming the enum type, since they are later
// compared with event enums cast to the same integer type and since -1 is a possible result, which
// IdOrCategory tests for.
int32_t VT(T type, const std::string& text) {
    return VTEnum::Parse(type, text);
}

// The cast is unchecked, so a handler may name only the record class of the event kind it is
// subscribed to; any other class would read the object through the wrong type. An objective moved
// to another event kind needs its As argument changed with it.
template <class R>
const R& As(const GameplayEventData& e) {
    return static_cast<const R&>(e);  // the bus builds each kind's own record class
}

// Mode 0 is the wildcard, so a parsed "Any" accepts each match; other numbers must equal the
// numeric value of the event's enum.
bool ModeOk(int32_t mode, const MatchResultEvent& e) {
    return mode == 0 || mode == static_cast<int32_t>(e.m_gameMode);
}
bool ConditionOk(int32_t condition, const MatchResultEvent& e) {
    return condition == 0 || condition == static_cast<int32_t>(e.m_winningCondition);
}
// Both tests are independent and must hold together. With mode 2 and condition 0, a PvE match
// passes whatever its winning condition, and a PvP match fails at once.
bool Filters(int32_t mode, int32_t condition, const MatchResultEvent& e) {
    return ModeOk(mode, e) && ConditionOk(condition, e);
}

// These five names select the branches of DeckRule and DeckIdRule. WITH, WITHOUT and ONLY need no
// number, while AT_LEAST and AT_MOST take theirs from the objective's required amount.
Condition ParseCondition(const std::string& text) {
    static constexpr std::pair<std::string_view, Condition> names[] = {{"WITH", Condition::WITH},
                                                                       {"WITHOUT", Condition::WITHOUT},
                                                                       {"ONLY", Condition::ONLY},
                                                                       {"AT_LEAST", Condition::AT_LEAST},
                                                                       {"AT_MOST", Condition::AT_MOST}};
    return ParseName(text, names);
}
Comparison ParseComparison(const std::string& text) {
    static constexpr std::pair<std::string_view, Comparison> names[] = {
        {"MORE", Comparison::MORE}, {"LESS", Comparison::LESS}, {"EQUAL", Comparison::EQUAL}};
    return ParseName(text, names);
}
// The numbers are compared with the event's game mode by ModeOk, so they have to stay equal to the
// enum's values, and "Any" has to stay 0 because ModeOk treats 0 as no restriction.
int32_t ParseGameModeName(const std::string& text) {
    static constexpr std::pair<std::string_view, int32_t> names[] = {
        {"Any", 0}, {"PvP", 1}, {"PvE", 2}, {"PvAI", 3}};
    return ParseName(text, names);
}
// Same contract as the game mode table: ConditionOk compares these numbers with the event's enum
// after a cast, and 0 means no restriction.
int32_t ParseWinningConditionName(const std::string& text) {
    static constexpr std::pair<std::string_view, int32_t> names[] = {
        {"Any", 0},  {"FindAndCollect", 1}, {"Destroy", 2},   {"Escort", 3}, {"Catch", 4},
        {"Race", 5}, {"Survival", 6},       {"BossFight", 7}, {"Puzzle", 8}, {"PvE", 9}};
    return ParseName(text, names);
}
// The values are written out because they are not consecutive: 4 is skipped, so a position in the
// list does not give the number. CountOf compares them with the card types of the match record.
int32_t ParseCardTypeName(const std::string& text) {
    static constexpr std::pair<std::string_view, int32_t> names[] = {
        {"Movement", 0}, {"Projectile", 1}, {"Trap", 2}, {"Vigilance", 3},
        {"Summon", 5},   {"Any", 6},        {"Hero", 7}, {"Switch", 8}};
    return ParseName(text, names);
}
// The numbers are matched against the currency type of a CurrencyEvent and also serve as filter
// keys, so a changed value must change in the enum too. 0 is the wildcard.
int32_t ParseResourcesTypeName(const std::string& text) {
    static constexpr std::pair<std::string_view, int32_t> names[] = {{"Any", 0},
                                                                     {"SoftCurrency", 1},
                                                                     {"HardCurrency", 2},
                                                                     {"AnyCraftsMaterial", 3},
                                                                     {"CardCraftsMaterialTier1", 4},
                                                                     {"CardCraftsMaterialTier2", 5},
                                                                     {"CardCraftsMaterialTier3", 6},
                                                                     {"CardDuplicate", 7},
                                                                     {"HeroDuplicate", 8},
                                                                     {"PvPTrophies", 9},
                                                                     {"HeroCraftsMaterialTier1", 10},
                                                                     {"HeroCraftsMaterialTier2", 11},
                                                                     {"HeroCraftsMaterialTier3", 12},
                                                                     {"PlayerXP", 13}};
    return ParseName(text, names);
}

// Empty: no card, any category; a key the asset manager knows names that card; otherwise a category text.
CardParameter KeyOrCategory(const std::string& text) {
    CardParameter p;
    if (text.empty()) return p;
    // The asset lookup comes before the category parse, so a text that is both a known
    // localization key and a category name selects the single card. The category then keeps its
    // default.
    if (std::string id = UniqueIdByLocalizationKey(text); !id.empty()) {
        p.id = std::move(id);
        return p;
    }
    p.category = VT(T::CardType, text);
    return p;
}

// Empty: no id, any category; a category text; otherwise the text is the id itself.
CardParameter IdOrCategory(const std::string& text) {
    CardParameter p;
    if (text.empty()) return p;
    p.category = VT(T::CardType, text);
    // A result of -1 means the text is no category name. The text is then kept as an id and the
    // category is set back to Any, so a parameter narrows by category or by id but not by both,
    // and later code never sees -1 from here.
    if (p.category == -1) {
        p.id = text;
        p.category = static_cast<int32_t>(CardType::Any);
    }
    return p;
}

// MORE and LESS include the parameter itself: with parameter 5, MORE accepts 5 and 6, and LESS
// accepts 5 and 4. Values are 64 bits wide so that a summed deck cost can be passed without
// narrowing.
bool Compare(Comparison comparison, int64_t value, int64_t parameter) {
    switch (comparison) {
        case Comparison::MORE:
            return value >= parameter;
        case Comparison::LESS:
            return value <= parameter;
        case Comparison::EQUAL:
            return value == parameter;
    }
    return false;
}

// The deck rule over `count` of `size` entries having the value.
bool DeckRule(Condition condition, size_t count, size_t size, int32_t target) {
    // ONLY compares the count with the deck size, so an empty deck satisfies it (0 == 0), as it
    // does WITHOUT. For a deck of 8 with 3 matching cards, WITH holds, ONLY fails, AT_LEAST 3
    // holds and AT_MOST 2 fails.
    switch (condition) {
        case Condition::WITH:
            return count > 0;
        case Condition::WITHOUT:
            return count == 0;
        case Condition::ONLY:
            return count == size;
        case Condition::AT_LEAST:
            // The count is cast to a signed type before the comparison; against an unsigned count,
            // a negative target would convert to a huge number and invert the result.
            return static_cast<int64_t>(count) >= target;
        case Condition::AT_MOST:
            return static_cast<int64_t>(count) <= target;
    }
    return false;
}

// The deck rule for a named card (ids): only WITH and WITHOUT test anything.
bool DeckIdRule(Condition condition, const std::vector<std::string>& ids, const std::string& id) {
    // An empty id counts as not in the deck, so WITH then fails and WITHOUT passes, whatever cards
    // the deck holds.
    bool holds = !id.empty() && std::find(ids.begin(), ids.end(), id) != ids.end();
    if (condition == Condition::WITH) return holds;
    if (condition == Condition::WITHOUT) return !holds;
    return true;
}

// Works for any enum list by comparing numeric values, so a parameter that matches no enum value
// simply gives a count of 0.
template <class E>
size_t CountOf(const std::vector<E>& values, int32_t value) {
    return static_cast<size_t>(
        std::count_if(values.begin(), values.end(), [&](E v) { return static_cast<int32_t>(v) == value; }));
}

constexpr int32_t kHero = static_cast<int32_t>(CardType::Hero);
constexpr int32_t kPvE = static_cast<int32_t>(GE::GameMode::PvE);
// One past PlayerXP, used as the end of the loop over resource types in ResourceEarnObjective. It
// relies on PlayerXP being the highest value; a type added after it would fall outside the loop.
constexpr int32_t kResourcesTypes = static_cast<int32_t>(GE::ResourcesType::PlayerXP) + 1;

// The comparison rule as a check of the field against the parameter.
void ComparisonCheck(EventFilter& filter, EventField field, Comparison comparison, int32_t parameter) {
    // Has to agree with Compare case by case, including the inclusive bounds: MORE becomes AtLeast
    // and LESS becomes AtMost. If only one of the two changed, the filter and the handler would
    // disagree about events exactly on the bound.
    switch (comparison) {
        case Comparison::MORE:
            filter.Check(field, FieldTest::AtLeast, parameter);
            break;
        case Comparison::LESS:
            filter.Check(field, FieldTest::AtMost, parameter);
            break;
        case Comparison::EQUAL:
            filter.Check(field, FieldTest::Equal, parameter);
            break;
    }
}

// For these two conditions the required amount is a card count within one deck, not a number of
// matches. Handlers therefore report the whole required amount after one passing match instead of
// adding 1.
bool IsPerMatchCondition(Condition c) {
    return c == Condition::AT_LEAST || c == Condition::AT_MOST;
}

// Entries of m_collectedIds that count for the pick-up id.
int32_t PickUps(const std::string& pickUpId, const MatchResultEvent& e) {
    const auto& ids = e.m_collectedIds;
    // With a specific parameter, the collected id is searched for inside the parameter text, not
    // the other way round. A parameter "GemRed" counts a collected "Gem", but a parameter "Gem"
    // does not count a collected "GemRed".
    if (!pickUpId.empty() && pickUpId != "ANY")
        return static_cast<int32_t>(std::count_if(ids.begin(), ids.end(), [&](const std::string& id) {
            return pickUpId.find(id) != std::string::npos;
        }));
    // Without a specific id, a FindAndCollect match leaves out the entries named "Collectible";
    // under the other winning conditions the whole list counts, those entries included.
    if (e.m_winningCondition == GE::WinningCondition::FindAndCollect)
        return static_cast<int32_t>(
            std::count_if(ids.begin(), ids.end(), [](const std::string& id) { return id != "Collectible"; }));
    return static_cast<int32_t>(ids.size());
}

// Defeated enemies matching the enemy (and card) parameters; the four lists are read only as far as all
// of them reach.
int32_t Defeated(const CardParameter& enemy, const CardParameter* card, const MatchResultEvent& e) {
    // The lists run in parallel: index i describes one defeat in each of them. Cutting to the
    // shortest keeps the loop from reading past the end when their lengths differ.
    size_t n = std::min({e.m_defeatedEnemies.size(), e.m_enemiesTypes.size(), e.m_defeatedCards.size(),
                         e.m_cardsTypes.size()});
    // Without a card parameter the two card lists are not read, so their length must not shorten
    // the count. With 5 enemies, 5 enemy types and 3 cards, the loop covers 5 entries here but 3
    // when a card is given.
    if (!card) n = std::min(e.m_defeatedEnemies.size(), e.m_enemiesTypes.size());
    int32_t count = 0;
    for (size_t i = 0; i < n; ++i) {
        // A category and an id are each tested only when set, and a defeat has to pass each set
        // test at the same index. An enemy from one defeat and a card from another never combine
        // into a match.
        if (!enemy.AnyCategory() && enemy.category != static_cast<int32_t>(e.m_enemiesTypes[i])) continue;
        if (!enemy.id.empty() && enemy.id != e.m_defeatedEnemies[i]) continue;
        if (card) {
            if (!card->AnyCategory() && card->category != static_cast<int32_t>(e.m_cardsTypes[i])) continue;
            if (!card->id.empty() && card->id != e.m_defeatedCards[i]) continue;
        }
        ++count;
    }
    return count;
}

}  // namespace

// The amount column is ignored and the base class gets a fixed "0"; the event carries no quantity,
// so its arrival alone reports a total of 1.
AccountRegisterObjective::AccountRegisterObjective(Definition d, std::string_view, const Variables&)
    : QuestObjective(std::move(d), "0") {}
void AccountRegisterObjective::EventHandler(const GameplayEventData&) {
    CheckObjectiveForTotalAmount(1);
}

// Same scheme as AccountRegisterObjective: a one-time event with a fixed requirement, so a number
// in the table's amount column has no effect.
AllianceJoinObjective::AllianceJoinObjective(Definition d, std::string_view, const Variables&)
    : QuestObjective(std::move(d), "0") {}
void AllianceJoinObjective::EventHandler(const GameplayEventData&) {
    CheckObjectiveForTotalAmount(1);
}

ArenaReachedObjective::ArenaReachedObjective(Definition d, std::string_view amount, const Variables&)
    : QuestObjective(std::move(d), amount) {}
void ArenaReachedObjective::EventHandler(const GameplayEventData& e) {
    // The league id itself is the reported total, so the table's amount is read as a league number
    // and not as a number of promotions.
    CheckObjectiveForTotalAmount(As<GE::LeagueReachedEvent>(e).m_leagueId);
}

CardHeroIndividualLevelObjective::CardHeroIndividualLevelObjective(Definition d, std::string_view amount,
                                                                   const Variables& v)
    : QuestObjective(std::move(d), amount), _cardLocalizationKey(v[0]) {}
// The localization key is resolved on each event rather than in the constructor. An unresolved key
// gives an empty id, and the event is ignored instead of hashing an empty string. The event
// carries only a hash, so the id is hashed to compare.
void CardHeroIndividualLevelObjective::EventHandler(const GameplayEventData& e) {
    const auto& levelUp = As<GE::LevelUpEvent>(e);
    std::string id = UniqueIdByLocalizationKey(_cardLocalizationKey);
    if (id.empty() || rt::StringHash(id) != levelUp.m_idHashCode) return;
    // The level is reported as an absolute value, not an increment: reaching level 4 after level 3
    // reports 4, not 7.
    UpdateAndCheckForTotalAmount(levelUp.m_level);
}

CardHeroLevelObjective::CardHeroLevelObjective(Definition d, std::string_view amount, const Variables& v)
    : QuestObjective(std::move(d), amount), m_cardType(VT(T::CardType, v[0])), m_level(ParseInt(v[1])) {}
// Counts how many cards or heroes reach one exact level. The comparison is for equality, so with
// level 5 a level-up to 6 adds nothing; each item counts when the event reports exactly 5.
void CardHeroLevelObjective::EventHandler(const GameplayEventData& e) {
    const auto& levelUp = As<GE::LevelUpEvent>(e);
    if (m_cardType != static_cast<int32_t>(CardType::Any) &&
        m_cardType != static_cast<int32_t>(levelUp.m_category))
        return;
    if (levelUp.m_level != m_level) return;
    IncrementAndCheckObjective(1);
}
// For level-up events the key is the new level, which suits the handler's equality test. The
// category check is added only when the type is narrowed, because Any is a parameter value meaning
// no restriction.
void CardHeroLevelObjective::DescribeFilter(EventFilter& filter) const {
    filter.Key(m_level);
    if (m_cardType != static_cast<int32_t>(CardType::Any))
        filter.Check(EventField::Category, FieldTest::Equal, m_cardType);
}

CardHeroRarityLevelObjective::CardHeroRarityLevelObjective(Definition d, std::string_view amount,
                                                           const Variables& v)
    : QuestObjective(std::move(d), amount) {
    // This three-way type is separate from the card categories: Card means any category except
    // Hero, so it cannot be expressed as one CardType value.
    static constexpr std::pair<std::string_view, Type> names[] = {
        {"ANY", Type::ANY}, {"Card", Type::Card}, {"Hero", Type::Hero}};
    m_type = ParseName(v[0], names);
    m_rarity = VT(T::CardRarity, v[1]);
    m_level = ParseInt(v[2]);
}
// Rarity, kind and exact level must all match before the event adds 1. The order of the tests does
// not matter, since none of them changes state.
void CardHeroRarityLevelObjective::EventHandler(const GameplayEventData& e) {
    const auto& levelUp = As<GE::LevelUpEvent>(e);
    if (m_rarity != static_cast<int32_t>(GE::CardRarity::Any) &&
        m_rarity != static_cast<int32_t>(levelUp.m_rarity))
        return;
    bool hero = levelUp.m_category == CardType::Hero;
    if ((m_type == Type::Card && hero) || (m_type == Type::Hero && !hero)) return;
    if (levelUp.m_level != m_level) return;
    IncrementAndCheckObjective(1);
}
void CardHeroRarityLevelObjective::DescribeFilter(EventFilter& filter) const {
    filter.Key(m_level);
    if (m_rarity != static_cast<int32_t>(GE::CardRarity::Any))
        filter.Check(EventField::Rarity, FieldTest::Equal, m_rarity);
    // Card becomes "category not equal to Hero" and Hero becomes "equal to Hero", the same split
    // as in the handler. ANY adds no category check.
    if (m_type == Type::Card) filter.Check(EventField::Category, FieldTest::NotEqual, kHero);
    if (m_type == Type::Hero) filter.Check(EventField::Category, FieldTest::Equal, kHero);
}

CardOwnershipObjective::CardOwnershipObjective(Definition d, std::string_view amount, const Variables&)
    : QuestObjective(std::move(d), amount) {}
void CardOwnershipObjective::EventHandler(const GameplayEventData& e) {
    // The event's amount is treated as the number now owned, so it replaces the progress instead
    // of adding to it. Adding would count earlier cards again on each event.
    UpdateAndCheckForTotalAmount(As<GE::CardOwnershipEvent>(e).m_amount);
}

// Variable order is card, match count, winning condition, game mode. The card goes through
// KeyOrCategory, so it is given as a localization key or a category name and not as a raw id.
CardDamageDealtObjective::CardDamageDealtObjective(Definition d, std::string_view amount, const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_card(KeyOrCategory(v[0])),
      m_matchCount(VT(T::MatchCount, v[1])),
      m_winningCondition(VT(T::WinningCondition, v[2])),
      m_gameMode(VT(T::GameMode, v[3])) {}
void CardDamageDealtObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    if (!Filters(m_gameMode, m_winningCondition, match)) return;
    int32_t sum = 0;
    // A named card takes precedence, then no restriction at all, then a category. The category
    // total comes from the separate per-type list, because the per-card entries are matched by id
    // only.
    if (!m_card.id.empty()) {
        for (const auto& d : match.m_cardsDamageDealt)
            if (d.m_cardId == m_card.id) sum += d.m_damage;
    } else if (m_card.AnyCategory()) {
        for (const auto& d : match.m_cardsDamageDealt) sum += d.m_damage;
    } else {
        for (const auto& d : match.m_cardsTypeDamageDealt)
            if (static_cast<int32_t>(d.m_cardType) == m_card.category) sum += d.m_damage;
    }
    // Single judges this match's damage by itself; other settings add it to the running progress.
    // For a target of 500, matches of 300 and 250 succeed together when added up, but neither is
    // enough under Single.
    if (m_matchCount == static_cast<int32_t>(GE::MatchCount::Single))
        CheckObjectiveForTotalAmount(sum);
    else
        IncrementAndCheckObjective(sum);
}
void CardDamageDealtObjective::DescribeFilter(EventFilter& filter) const {
    filter.Mode(m_gameMode).WinningCondition(m_winningCondition);
}

CardUseXTimesObjective::CardUseXTimesObjective(Definition d, std::string_view amount, const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_card(IdOrCategory(v[0])),
      m_winningCondition(VT(T::WinningCondition, v[1])),
      m_gameMode(VT(T::GameMode, v[2])) {}
void CardUseXTimesObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    if (!Filters(m_gameMode, m_winningCondition, match)) return;
    int32_t n = 0;
    // The category is tested first, which is safe with IdOrCategory because an id always comes
    // with category Any. With neither set, each card played counts, repeats included: one card
    // played three times adds 3.
    if (!m_card.AnyCategory())
        n = static_cast<int32_t>(CountOf(match.m_cardTypesPlayed, m_card.category));
    else if (!m_card.id.empty())
        n = static_cast<int32_t>(
            std::count(match.m_cardsPlayed.begin(), match.m_cardsPlayed.end(), m_card.id));
    else
        n = static_cast<int32_t>(match.m_cardsPlayed.size());
    IncrementAndCheckObjective(n);
}
void CardUseXTimesObjective::DescribeFilter(EventFilter& filter) const {
    filter.Mode(m_gameMode).WinningCondition(m_winningCondition);
}

// The amount column is ignored in favour of 15, the number of stages in a chapter that the loop in
// EventHandler also assumes. Both places have to change together.
ChapterCompleteObjective::ChapterCompleteObjective(Definition d, std::string_view, const Variables& v)
    : QuestObjective(std::move(d), "15"), m_chapterId(VTEnum::ParseChapterId(v[0])) {}
void ChapterCompleteObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    if (match.m_gameMode != GE::GameMode::PvE || !match.m_success) return;
    int32_t count = 0;
    if (m_chapterId > 0) {
        auto& lobby = OfflineLobby();
        // Chapters are blocks of 15 consecutive stages counted from 1: chapter 2 gives (2 - 1) *
        // 15 + 1 = 16 up to 30. A chapter id of 0 or less skips the loop and reports 0.
        for (int32_t stage = (m_chapterId - 1) * 15 + 1; stage <= m_chapterId * 15; ++stage)
            if (stage == match.m_stageId || lobby.IsLevelDone(stage)) ++count;
    }
    // The count is rebuilt from the lobby on each won PvE match and reported as an absolute value,
    // so replaying a finished stage does not raise it.
    UpdateAndCheckForTotalAmount(count);
}
void ChapterCompleteObjective::DescribeFilter(EventFilter& filter) const {
    // For match results the key is the game mode. The required win is left to the handler.
    filter.Key(kPvE);
}

ChestOpenObjective::ChestOpenObjective(Definition d, std::string_view amount, const Variables& v)
    : QuestObjective(std::move(d), amount), m_chestId(v[0]) {}
void ChestOpenObjective::EventHandler(const GameplayEventData& e) {
    // Either an empty variable or "ANY" accepts each chest; otherwise the id must be equal in
    // full, unlike the pick-up ids, which match by containment.
    if (!m_chestId.empty() && m_chestId != "ANY" && m_chestId != As<GE::OpenChestEvent>(e).m_chestId) return;
    IncrementAndCheckObjective(1);
}

CosmeticCollectObjective::CosmeticCollectObjective(Definition d, std::string_view amount, const Variables&)
    : QuestObjective(std::move(d), amount) {}
void CosmeticCollectObjective::EventHandler(const GameplayEventData&) {
    IncrementAndCheckObjective(1);
}

DoorsOpenObjective::DoorsOpenObjective(Definition d, std::string_view amount, const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_winningCondition(VT(T::WinningCondition, v[0])),
      m_gameMode(VT(T::GameMode, v[1])) {}
void DoorsOpenObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    // Progress grows by the number of doors, not by 1 per match, so a match without doors has
    // nothing to add and is dropped first. Success is not required: doors opened in a lost match
    // count.
    if (match.m_nbDoorsOpened == 0 || !Filters(m_gameMode, m_winningCondition, match)) return;
    IncrementAndCheckObjective(match.m_nbDoorsOpened);
}
void DoorsOpenObjective::DescribeFilter(EventFilter& filter) const {
    filter.Mode(m_gameMode)
        .WinningCondition(m_winningCondition)
        .Check(EventField::DoorsOpened, FieldTest::NotEqual, 0);
}

// Two numbers are in play: the third variable is how many enemies one match needs, while the
// amount column is how many such matches are needed. With 10 and 3, three matches of at least 10
// matching defeats each complete it.
EnemyDefeatPerMatchObjective::EnemyDefeatPerMatchObjective(Definition d, std::string_view amount,
                                                           const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_winningCondition(VT(T::WinningCondition, v[0])),
      m_gameMode(VT(T::GameMode, v[1])),
      m_enemyAmount(ParseInt(v[2])),
      m_enemy(IdOrCategory(v[3])) {}
void EnemyDefeatPerMatchObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    if (!Filters(m_gameMode, m_winningCondition, match)) return;
    if (Defeated(m_enemy, nullptr, match) < m_enemyAmount) return;
    IncrementAndCheckObjective(1);
}
void EnemyDefeatPerMatchObjective::DescribeFilter(EventFilter& filter) const {
    filter.Mode(m_gameMode).WinningCondition(m_winningCondition);
    // With a threshold of 0 or less the handler accepts a match without any matching defeat, so
    // neither check may be added. Otherwise the total of defeats is a valid bound, since the
    // matching ones are part of it.
    if (m_enemyAmount > 0) {
        filter.Check(EventField::DefeatedCount, FieldTest::AtLeast, m_enemyAmount);
        // HasBit tests whether the category occurs among the match's enemy types. It cannot tell
        // how often, so the handler still counts.
        if (!m_enemy.AnyCategory()) filter.Check(EventField::EnemyTypes, FieldTest::HasBit, m_enemy.category);
    }
}

EnemyDefeatObjective::EnemyDefeatObjective(Definition d, std::string_view amount, const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_enemy(IdOrCategory(v[0])),
      m_card(IdOrCategory(v[1])),
      m_winningCondition(VT(T::WinningCondition, v[2])),
      m_gameMode(VT(T::GameMode, v[3])) {}
void EnemyDefeatObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    if (!Filters(m_gameMode, m_winningCondition, match)) return;
    // The enemy and the card that defeated it must match in the same entry. The number of such
    // defeats is added, so progress runs across matches, won or lost.
    int32_t n = Defeated(m_enemy, &m_card, match);
    if (n == 0) return;
    IncrementAndCheckObjective(n);
}
void EnemyDefeatObjective::DescribeFilter(EventFilter& filter) const {
    filter.Mode(m_gameMode).WinningCondition(m_winningCondition);
    // The two bit checks are looser than the handler: a Trap defeat and a Hero enemy may come from
    // different entries, yet both bits are set. The filter lets that match through and Defeated
    // rejects it.
    if (!m_enemy.AnyCategory()) filter.Check(EventField::EnemyTypes, FieldTest::HasBit, m_enemy.category);
    if (!m_card.AnyCategory())
        filter.Check(EventField::DefeatedCardTypes, FieldTest::HasBit, m_card.category);
}

EnemyDefeatUnderTimePerMatchObjective::EnemyDefeatUnderTimePerMatchObjective(Definition d,
                                                                             std::string_view amount,
                                                                             const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_winningCondition(VT(T::WinningCondition, v[0])),
      m_gameMode(VT(T::GameMode, v[1])),
      m_maxTime(ParseInt(v[2])),
      m_enemyAmount(ParseInt(v[3])) {}
void EnemyDefeatUnderTimePerMatchObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    if (!Filters(m_gameMode, m_winningCondition, match)) return;
    // Exactly the maximum time still passes, as only a longer time is refused. The limit is a
    // whole number, so 60 accepts 60.0 and refuses 60.1.
    if (match.m_timeElapsed > static_cast<float>(m_maxTime)) return;
    // All defeated enemies count here, with no enemy or card parameter. The size is cast to a
    // signed type so that a negative amount is not turned into a huge unsigned one.
    if (static_cast<int64_t>(match.m_defeatedEnemies.size()) < m_enemyAmount) return;
    IncrementAndCheckObjective(1);
}
void EnemyDefeatUnderTimePerMatchObjective::DescribeFilter(EventFilter& filter) const {
    filter.Mode(m_gameMode).WinningCondition(m_winningCondition);
    // The time limit is absent from the filter, so slow matches with enough defeats still reach
    // the handler and are refused there.
    filter.Check(EventField::DefeatedCount, FieldTest::AtLeast, m_enemyAmount);
}

GetItemFromShopObjective::GetItemFromShopObjective(Definition d, std::string_view, const Variables&)
    : QuestObjective(Definition{0, "a", "a", std::move(d.questRequirement)}, "0") {}
void GetItemFromShopObjective::EventHandler(const GameplayEventData&) {}
void GetItemFromShopObjective::DescribeFilter(EventFilter& filter) const {
    filter.Never();
}

HeroOwnershipObjective::HeroOwnershipObjective(Definition d, std::string_view amount, const Variables&)
    : QuestObjective(std::move(d), amount) {}
void HeroOwnershipObjective::EventHandler(const GameplayEventData& e) {
    // As with card ownership, the event gives the number of heroes now owned, which is an absolute
    // value and not an increment.
    UpdateAndCheckForTotalAmount(As<GE::HeroOwnershipEvent>(e).m_amount);
}

LogInAmountObjective::LogInAmountObjective(Definition d, std::string_view amount, const Variables&)
    : QuestObjective(std::move(d), amount) {}
void LogInAmountObjective::EventHandler(const GameplayEventData&) {
    IncrementAndCheckObjective(1);
}

ManaSpentCareerObjective::ManaSpentCareerObjective(Definition d, std::string_view amount, const Variables&)
    : QuestObjective(std::move(d), amount) {}
void ManaSpentCareerObjective::EventHandler(const GameplayEventData& e) {
    // Mana of each match is added regardless of mode, winning condition or result, so there is
    // nothing to describe in a filter.
    IncrementAndCheckObjective(As<MatchResultEvent>(e).m_totalManaSpent);
}

MatchPlayObjective::MatchPlayObjective(Definition d, std::string_view amount, const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_winningCondition(VT(T::WinningCondition, v[0])),
      m_gameMode(VT(T::GameMode, v[1])),
      m_succesRequired(ParseBool(v[2])) {}
void MatchPlayObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    // Success matters only when the third variable asks for it; otherwise defeats count as matches
    // played.
    if (m_succesRequired && !match.m_success) return;
    if (!Filters(m_gameMode, m_winningCondition, match)) return;
    IncrementAndCheckObjective(1);
}
void MatchPlayObjective::DescribeFilter(EventFilter& filter) const {
    // The success requirement is not expressed here, so lost matches may arrive even when a win is
    // needed. The test in the handler must therefore stay.
    filter.Mode(m_gameMode).WinningCondition(m_winningCondition);
}

PickUpTotalObjective::PickUpTotalObjective(Definition d, std::string_view amount, const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_pickUpId(v[0]),
      m_winningCondition(VT(T::WinningCondition, v[1])),
      m_gameMode(VT(T::GameMode, v[2])) {}
// Adds up pick-ups over matches, and unlike PickUpPerMatchObjective it also takes those from lost
// matches.
void PickUpTotalObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    if (!Filters(m_gameMode, m_winningCondition, match)) return;
    IncrementAndCheckObjective(PickUps(m_pickUpId, match));
}
void PickUpTotalObjective::DescribeFilter(EventFilter& filter) const {
    filter.Mode(m_gameMode).WinningCondition(m_winningCondition);
}

PickUpPerMatchObjective::PickUpPerMatchObjective(Definition d, std::string_view amount, const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_winningCondition(VT(T::WinningCondition, v[0])),
      m_gameMode(VT(T::GameMode, v[1])),
      m_pickUpAmount(ParseInt(v[2])),
      m_pickUpId(v[3]) {}
// Counts won matches in which enough was picked up, not the pick-ups themselves. With a threshold
// of 5, a win with 12 pick-ups adds 1, and a win with 4 adds nothing.
void PickUpPerMatchObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    if (!match.m_success || !Filters(m_gameMode, m_winningCondition, match)) return;
    if (PickUps(m_pickUpId, match) < m_pickUpAmount) return;
    IncrementAndCheckObjective(1);
}
void PickUpPerMatchObjective::DescribeFilter(EventFilter& filter) const {
    filter.Mode(m_gameMode).WinningCondition(m_winningCondition);
}

PlayThisPvEStageObjective::PlayThisPvEStageObjective(Definition d, std::string_view amount,
                                                     const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_stageId(VTEnum::ParseStageId(v[0])),
      m_succesRequired(ParseBool(v[1])) {}
void PlayThisPvEStageObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    if (match.m_gameMode != GE::GameMode::PvE) return;
    if (m_succesRequired && !match.m_success) return;
    // A stage id of 0 or less stands for any PvE stage. Replays of the same stage count again,
    // since nothing records which matches were already seen.
    if (m_stageId > 0 && m_stageId != match.m_stageId) return;
    IncrementAndCheckObjective(1);
}
void PlayThisPvEStageObjective::DescribeFilter(EventFilter& filter) const {
    // The mode is fixed by the class and not read from the table, so the key is set directly. The
    // stage check is added under the same condition as in the handler, or the any-stage case would
    // match nothing.
    filter.Key(kPvE);
    if (m_stageId > 0) filter.Check(EventField::StageId, FieldTest::Equal, m_stageId);
}

PlayThisTutorialStageObjective::PlayThisTutorialStageObjective(Definition d, std::string_view amount,
                                                               const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_stageId(VTEnum::ParseStageId(v[0])),
      m_succesRequired(ParseBool(v[1])) {}
void PlayThisTutorialStageObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    if (!match.m_isTutorial) return;
    if (m_succesRequired && !match.m_success) return;
    // Unlike the PvE stage objective, there is no any-stage value here: the id is compared even
    // when it is 0 or less. The filter therefore checks the stage unconditionally too.
    if (m_stageId != match.m_stageId) return;
    IncrementAndCheckObjective(1);
}
void PlayThisTutorialStageObjective::DescribeFilter(EventFilter& filter) const {
    filter.Check(EventField::Tutorial, FieldTest::Equal, 1)
        .Check(EventField::StageId, FieldTest::Equal, m_stageId);
}

PlayerLevelObjective::PlayerLevelObjective(Definition d, std::string_view amount, const Variables&)
    : QuestObjective(std::move(d), amount) {}
void PlayerLevelObjective::EventHandler(const GameplayEventData& e) {
    // The player's level is reported as it stands, so an event that jumps several levels at once
    // still gives the right progress.
    UpdateAndCheckForTotalAmount(As<GE::PlayerLevelEvent>(e).m_level);
}

QuestTypeCompleteObjective::QuestTypeCompleteObjective(Definition d, std::string_view amount,
                                                       const Variables& v)
    : QuestObjective(std::move(d), amount), m_questType(VT(T::QuestType, v[0])) {}
void QuestTypeCompleteObjective::EventHandler(const GameplayEventData& e) {
    // Type 0 accepts each completed quest. The filter sets no key in that case, because a key of 0
    // would restrict the events instead of opening them up.
    if (m_questType != 0 && m_questType != static_cast<int32_t>(As<GE::QuestCompletedEvent>(e).m_questType))
        return;
    IncrementAndCheckObjective(1);
}
void QuestTypeCompleteObjective::DescribeFilter(EventFilter& filter) const {
    if (m_questType != 0) filter.Key(m_questType);
}

ResourceEarnObjective::ResourceEarnObjective(Definition d, std::string_view amount, const Variables& v)
    : QuestObjective(std::move(d), amount), m_resourceType(VT(T::ResourcesType, v[0])) {}
// Lists the concrete tiers for cards and heroes. The wildcard AnyCraftsMaterial is not among them,
// nor are duplicates; a new tier must be added here to reach both the handler and the filter.
bool ResourceEarnObjective::IsCraftsMaterial(GE::ResourcesType type) {
    switch (type) {
        case GE::ResourcesType::CardCraftsMaterialTier1:
        case GE::ResourcesType::CardCraftsMaterialTier2:
        case GE::ResourcesType::CardCraftsMaterialTier3:
        case GE::ResourcesType::HeroCraftsMaterialTier1:
        case GE::ResourcesType::HeroCraftsMaterialTier2:
        case GE::ResourcesType::HeroCraftsMaterialTier3:
            return true;
        default:
            return false;
    }
}
void ResourceEarnObjective::EventHandler(const GameplayEventData& e) {
    const auto& currency = As<GE::CurrencyEvent>(e);
    // Currency events carry gains as positive and spending as negative amounts. Negative ones are
    // refused so that spending cannot lower earned progress; an amount of 0 passes and adds
    // nothing.
    if (currency.m_amount < 0) return;
    // Three ways to match: no restriction, the crafting wildcard covering each tier, or the exact
    // type. With AnyCraftsMaterial, a HeroCraftsMaterialTier2 gain counts and a SoftCurrency gain
    // does not.
    bool matches = m_resourceType == 0 ||
                   (m_resourceType == static_cast<int32_t>(GE::ResourcesType::AnyCraftsMaterial) &&
                    IsCraftsMaterial(currency.m_currencyType)) ||
                   m_resourceType == static_cast<int32_t>(currency.m_currencyType);
    if (!matches) return;
    IncrementAndCheckObjective(currency.m_amount);
}
void ResourceEarnObjective::DescribeFilter(EventFilter& filter) const {
    filter.Check(EventField::CurrencyAmount, FieldTest::AtLeast, 0);
    if (m_resourceType == 0) return;
    // The currency type is the key here. The parameter's own type is set first because the handler
    // also accepts an event whose type equals it, even for the wildcard.
    filter.Key(m_resourceType);
    if (m_resourceType != static_cast<int32_t>(GE::ResourcesType::AnyCraftsMaterial)) return;
    // Expands the wildcard into one key per concrete tier, using the handler's own
    // IsCraftsMaterial so that the two cannot drift apart.
    for (int32_t type = 0; type < kResourcesTypes; ++type)
        if (IsCraftsMaterial(static_cast<GE::ResourcesType>(type))) filter.Key(type);
}

ResourceSpendObjective::ResourceSpendObjective(Definition d, std::string_view amount, const Variables& v)
    : QuestObjective(std::move(d), amount), m_resourceType(VT(T::ResourcesType, v[0])) {}
void ResourceSpendObjective::EventHandler(const GameplayEventData& e) {
    const auto& currency = As<GE::CurrencyEvent>(e);
    if (currency.m_amount > 0) return;
    if (m_resourceType != 0 && m_resourceType != static_cast<int32_t>(currency.m_currencyType)) return;
    // Spending arrives as a negative amount and is negated, so an event of -30 adds 30 to the
    // progress. Positive amounts were refused above.
    IncrementAndCheckObjective(-currency.m_amount);
}
void ResourceSpendObjective::DescribeFilter(EventFilter& filter) const {
    filter.Check(EventField::CurrencyAmount, FieldTest::AtMost, 0);
    if (m_resourceType != 0) filter.Key(m_resourceType);
}

SeasonPrizeCollectObjective::SeasonPrizeCollectObjective(Definition d, std::string_view amount,
                                                         const Variables&)
    : QuestObjective(std::move(d), amount) {}
void SeasonPrizeCollectObjective::EventHandler(const GameplayEventData&) {
    IncrementAndCheckObjective(1);
}

StageOptionalCompleteObjective::StageOptionalCompleteObjective(Definition d, std::string_view amount,
                                                               const Variables&)
    : QuestObjective(std::move(d), amount) {}
void StageOptionalCompleteObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    // Only won PvE stages with an id above LAST_RELEASE_STAGE_ID count; that id itself does not.
    if (!match.m_success || match.m_gameMode != GE::GameMode::PvE || match.m_stageId <= LAST_RELEASE_STAGE_ID)
        return;
    IncrementAndCheckObjective(1);
}
void StageOptionalCompleteObjective::DescribeFilter(EventFilter& filter) const {
    // The handler's strict "greater than" is written as AtLeast with 1 added, which is the same
    // test for whole numbers.
    filter.Key(kPvE).Check(EventField::StageId, FieldTest::AtLeast, LAST_RELEASE_STAGE_ID + 1);
}

WinCardCategoryInDeckObjective::WinCardCategoryInDeckObjective(Definition d, std::string_view amount,
                                                               const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_winningCondition(VT(T::WinningCondition, v[0])),
      m_gameMode(VT(T::GameMode, v[1])),
      m_condition(ParseCondition(v[2])),
      m_card(KeyOrCategory(v[3])) {}
void WinCardCategoryInDeckObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    if (!match.m_success || !Filters(m_gameMode, m_winningCondition, match)) return;
    // An unrestricted card also takes the id path with an empty id. DeckIdRule then fails WITH and
    // passes the other conditions without looking at the deck.
    bool byIds = !m_card.id.empty() || m_card.AnyCategory();
    if (byIds) {
        if (!DeckIdRule(m_condition, match.m_deckCardIds, m_card.id)) return;
        IncrementAndCheckObjective(1);
        return;
    }
    const auto& types = match.m_deckCardTypes;
    // The required amount doubles as the card count for AT_LEAST and AT_MOST. The other conditions
    // ignore it here and use it only as the number of wins needed.
    if (!DeckRule(m_condition, CountOf(types, m_card.category), types.size(), m_requiredAmount)) return;
    // For a deck count condition, one win reports the full amount and so meets the target at once.
    // With AT_LEAST and 4, a winning deck with 4 matching cards adds 4; WITH would add 1 and need
    // four wins.
    IncrementAndCheckObjective(IsPerMatchCondition(m_condition) ? m_requiredAmount : 1);
}
void WinCardCategoryInDeckObjective::DescribeFilter(EventFilter& filter) const {
    // Neither the win nor the deck rule is described, so the handler has to test both for each
    // match that passes mode and winning condition.
    filter.Mode(m_gameMode).WinningCondition(m_winningCondition);
}

WinCardRarityInDeckObjective::WinCardRarityInDeckObjective(Definition d, std::string_view amount,
                                                           const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_winningCondition(VT(T::WinningCondition, v[0])),
      m_gameMode(VT(T::GameMode, v[1])),
      m_condition(ParseCondition(v[2])),
      m_rarity(VT(T::CardRarity, v[3])) {}
void WinCardRarityInDeckObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    if (!match.m_success || !Filters(m_gameMode, m_winningCondition, match)) return;
    const auto& rarities = match.m_deckCardRarities;
    // Same deck rule as for categories, applied to the list of rarities. An empty list passes
    // ONLY, WITHOUT and AT_MOST with a non-negative amount.
    if (!DeckRule(m_condition, CountOf(rarities, m_rarity), rarities.size(), m_requiredAmount)) return;
    // A deck count condition is settled within this match and reports the full amount as a total;
    // the other conditions count wins one by one.
    if (IsPerMatchCondition(m_condition))
        CheckObjectiveForTotalAmount(m_requiredAmount);
    else
        IncrementAndCheckObjective(1);
}
void WinCardRarityInDeckObjective::DescribeFilter(EventFilter& filter) const {
    filter.Mode(m_gameMode).WinningCondition(m_winningCondition);
}

WinCardsManaCostInDeckObjective::WinCardsManaCostInDeckObjective(Definition d, std::string_view amount,
                                                                 const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_gameMode(VT(T::GameMode, v[0])),
      m_condition(ParseCondition(v[1])),
      m_comparison(ParseComparison(v[2])),
      m_manaCost(ParseInt(v[3])) {}
void WinCardsManaCostInDeckObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    if (!match.m_success || !ModeOk(m_gameMode, match)) return;
    const auto& costs = match.m_deckCardCosts;
    const int32_t m = m_manaCost;
    // WITH and ONLY use the inclusive comparison, so a cost equal to m meets MORE as well as LESS.
    auto meets = [&](int32_t cost) { return Compare(m_comparison, cost, m); };
    // WITHOUT forbids the strict side: no cost above m for MORE, none below for LESS, none equal for EQUAL.
    auto forbidden = [&](int32_t cost) {
        switch (m_comparison) {
            case Comparison::MORE:
                return cost > m;
            case Comparison::LESS:
                return cost < m;
            case Comparison::EQUAL:
                return cost == m;
        }
        return false;
    };
    bool passes = false;
    // For MORE and m = 4, the deck 2, 4, 6 passes WITH because of the 4 or the 6, fails WITHOUT
    // because of the 6, and fails ONLY because of the 2. An empty deck fails WITH and passes the
    // other two.
    switch (m_condition) {
        case Condition::WITH:
            passes = std::any_of(costs.begin(), costs.end(), meets);
            break;
        case Condition::WITHOUT:
            passes = std::none_of(costs.begin(), costs.end(), forbidden);
            break;
        case Condition::ONLY:
            passes = std::all_of(costs.begin(), costs.end(), meets);
            break;
        // Deck counts are not offered for mana costs: these conditions never pass, and the filter
        // says so with Never.
        case Condition::AT_LEAST:
        case Condition::AT_MOST:
            passes = false;
            break;
    }
    if (!passes) return;
    IncrementAndCheckObjective(1);
}
void WinCardsManaCostInDeckObjective::DescribeFilter(EventFilter& filter) const {
    filter.Mode(m_gameMode);
    const int32_t m = m_manaCost;
    auto lowest = [&](FieldTest test) { filter.Check(EventField::DeckCostMin, test, m); };
    auto highest = [&](FieldTest test) { filter.Check(EventField::DeckCostMax, test, m); };
    // Each pair of condition and comparison as a bound on the deck's lowest or highest cost.
    switch (m_condition) {
        case Condition::WITH:
            // Some card costs at least m exactly when the highest cost does, so one bound replaces
            // a search. EQUAL adds no check, because the lowest and highest cost cannot show that
            // a value in between occurs; the handler decides.
            if (m_comparison == Comparison::MORE) highest(FieldTest::AtLeast);
            if (m_comparison == Comparison::LESS) lowest(FieldTest::AtMost);
            break;
        case Condition::WITHOUT:
            // No cost above m means that the highest is at most m, and no cost below m means that
            // the lowest is at least m. The bounds include m, matching the strict tests in the
            // handler's forbidden rule.
            if (m_comparison == Comparison::MORE) highest(FieldTest::AtMost);
            if (m_comparison == Comparison::LESS) lowest(FieldTest::AtLeast);
            break;
        case Condition::ONLY:
            // The conditions are negated so that EQUAL takes both lines: lowest at least m and
            // highest at most m leave only m itself. MORE takes just the first and LESS just the
            // second.
            if (m_comparison != Comparison::LESS) lowest(FieldTest::AtLeast);
            if (m_comparison != Comparison::MORE) highest(FieldTest::AtMost);
            break;
        case Condition::AT_LEAST:
        case Condition::AT_MOST:
            filter.Never();
            break;
    }
}

WinCardsManaCostTotalInDeckObjective::WinCardsManaCostTotalInDeckObjective(Definition d,
                                                                           std::string_view amount,
                                                                           const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_gameMode(VT(T::GameMode, v[0])),
      m_comparison(ParseComparison(v[1])),
      m_manaCostTotal(ParseInt(v[2])) {}
void WinCardsManaCostTotalInDeckObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    if (!match.m_success || !ModeOk(m_gameMode, match)) return;
    // The type of the start value sets the type of the sum, so the int64_t zero makes the addition
    // 64 bits wide; a plain 0 would add in int.
    int64_t total = std::accumulate(match.m_deckCardCosts.begin(), match.m_deckCardCosts.end(), int64_t{0});
    if (!Compare(m_comparison, total, m_manaCostTotal)) return;
    IncrementAndCheckObjective(1);
}
void WinCardsManaCostTotalInDeckObjective::DescribeFilter(EventFilter& filter) const {
    filter.Mode(m_gameMode);
    // Apart from the win, the filter is as exact as the handler, since a sum needs only one
    // comparison.
    ComparisonCheck(filter, EventField::DeckCostSum, m_comparison, m_manaCostTotal);
}

WinConsecutivesObjective::WinConsecutivesObjective(Definition d, std::string_view amount, const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_winningCondition(VT(T::WinningCondition, v[0])),
      m_gameMode(VT(T::GameMode, v[1])) {}
void WinConsecutivesObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    // Matches outside the mode or winning condition are ignored entirely: they neither extend the
    // streak nor break it. A win, a loss in another mode and a second win still make 2.
    if (!Filters(m_gameMode, m_winningCondition, match)) return;
    if (match.m_success)
        IncrementAndCheckObjective(1);
    else
        ResetProgress();
}
void WinConsecutivesObjective::DescribeFilter(EventFilter& filter) const {
    // Success must not be added as a check here. Lost matches have to reach the handler, because
    // they are what resets the streak.
    filter.Mode(m_gameMode).WinningCondition(m_winningCondition);
}

// The hero key is resolved once, during construction, so the asset lookup has to work by then. A
// key that gives no id leaves the objective unable to progress.
WinHeroDeckCombo::WinHeroDeckCombo(Definition d, std::string_view amount, const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_gameMode(VT(T::GameMode, v[0])),
      m_heroGuid(UniqueIdByLocalizationKey(v[1])),
      m_condition(ParseCondition(v[2])),
      m_card(KeyOrCategory(v[3])) {}
void WinHeroDeckCombo::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    if (!match.m_success || !ModeOk(m_gameMode, match)) return;
    if (m_heroGuid.empty() || match.m_heroId != m_heroGuid) return;
    // A named card is tested by id, a category by the deck rule, and with neither set the hero
    // alone decides. In that last case the condition is not consulted, so WITH does not fail as it
    // does in WinCardCategoryInDeckObjective.
    if (!m_card.id.empty()) {
        if (!DeckIdRule(m_condition, match.m_deckCardIds, m_card.id)) return;
    } else if (!m_card.AnyCategory()) {
        const auto& types = match.m_deckCardTypes;
        if (!DeckRule(m_condition, CountOf(types, m_card.category), types.size(), m_requiredAmount)) return;
        if (IsPerMatchCondition(m_condition)) {
            // A deck count condition is complete after one win, so the full amount is reported and
            // the increment below must be skipped.
            CheckObjectiveForTotalAmount(m_requiredAmount);
            return;
        }
    }
    IncrementAndCheckObjective(1);
}
void WinHeroDeckCombo::DescribeFilter(EventFilter& filter) const {
    filter.Mode(m_gameMode);
    // An empty hero id makes the handler refuse each match, so the filter rules all events out
    // instead of letting them through for nothing.
    if (m_heroGuid.empty()) filter.Never();
}

WinReceiveDamageObjective::WinReceiveDamageObjective(Definition d, std::string_view amount,
                                                     const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_winningCondition(VT(T::WinningCondition, v[0])),
      m_gameMode(VT(T::GameMode, v[1])),
      m_comparison(ParseComparison(v[2])),
      m_totalDamage(ParseInt(v[3])) {}
void WinReceiveDamageObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    if (!match.m_success || !Filters(m_gameMode, m_winningCondition, match)) return;
    // The bound is inclusive: LESS with 100 accepts a win with exactly 100 damage taken, and LESS
    // with 0 asks for a win without damage.
    if (!Compare(m_comparison, match.m_damageTaken, m_totalDamage)) return;
    IncrementAndCheckObjective(1);
}
void WinReceiveDamageObjective::DescribeFilter(EventFilter& filter) const {
    filter.Mode(m_gameMode).WinningCondition(m_winningCondition);
    ComparisonCheck(filter, EventField::DamageTaken, m_comparison, m_totalDamage);
}

WinUnderTimeObjective::WinUnderTimeObjective(Definition d, std::string_view amount, const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_winningCondition(VT(T::WinningCondition, v[0])),
      m_gameMode(VT(T::GameMode, v[1])),
      m_stageId(VTEnum::ParseStageId(v[2])),
      m_maxTime(ParseInt(v[3])) {}
void WinUnderTimeObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    if (!match.m_success || !Filters(m_gameMode, m_winningCondition, match)) return;
    // A stage id of 0 or less means any stage. The stage is compared independently of the game
    // mode, which has its own variable.
    if (m_stageId > 0 && m_stageId != match.m_stageId) return;
    if (match.m_timeElapsed > static_cast<float>(m_maxTime)) return;
    IncrementAndCheckObjective(1);
}
void WinUnderTimeObjective::DescribeFilter(EventFilter& filter) const {
    // The time limit and the win stay with the handler; only mode, winning condition and a set
    // stage are described in advance.
    filter.Mode(m_gameMode).WinningCondition(m_winningCondition);
    if (m_stageId > 0) filter.Check(EventField::StageId, FieldTest::Equal, m_stageId);
}

WinWithManaObjective::WinWithManaObjective(Definition d, std::string_view amount, const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_winningCondition(VT(T::WinningCondition, v[0])),
      m_gameMode(VT(T::GameMode, v[1])),
      m_comparison(ParseComparison(v[2])),
      m_manaAmount(ParseInt(v[3])) {}
void WinWithManaObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    if (!match.m_success || !Filters(m_gameMode, m_winningCondition, match)) return;
    // Compares the mana spent in this one match, not a running total; each win that passes adds 1.
    if (!Compare(m_comparison, match.m_totalManaSpent, m_manaAmount)) return;
    IncrementAndCheckObjective(1);
}
void WinWithManaObjective::DescribeFilter(EventFilter& filter) const {
    filter.Mode(m_gameMode).WinningCondition(m_winningCondition);
    ComparisonCheck(filter, EventField::ManaSpent, m_comparison, m_manaAmount);
}

WinWithXCardsObjective::WinWithXCardsObjective(Definition d, std::string_view amount, const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_winningCondition(VT(T::WinningCondition, v[0])),
      m_gameMode(VT(T::GameMode, v[1])),
      m_comparison(ParseComparison(v[2])),
      m_cardAmount(ParseInt(v[3])) {}
void WinWithXCardsObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    if (!match.m_success || !Filters(m_gameMode, m_winningCondition, match)) return;
    // Uses the match's own total of cards played instead of the length of the played-cards list
    // that CardUseXTimesObjective counts.
    if (!Compare(m_comparison, match.m_totalCardsPlayed, m_cardAmount)) return;
    IncrementAndCheckObjective(1);
}
void WinWithXCardsObjective::DescribeFilter(EventFilter& filter) const {
    filter.Mode(m_gameMode).WinningCondition(m_winningCondition);
    ComparisonCheck(filter, EventField::CardsPlayed, m_comparison, m_cardAmount);
}

// Reads the mode, winning condition and card type through the name tables at the top of the file
// and not through VTEnum, so a new name must be added there to be understood here.
CardCategoryDontUseObjective::CardCategoryDontUseObjective(Definition d, std::string_view amount,
                                                           const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_gameMode(ParseGameModeName(v[0])),
      m_winningCondition(ParseWinningConditionName(v[1])),
      m_cardType(ParseCardTypeName(v[2])) {}
void CardCategoryDontUseObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    if (!Filters(m_gameMode, m_winningCondition, match)) return;
    // A single card of the given type disqualifies the match. The result is not examined, so a
    // lost match without that type counts too.
    if (CountOf(match.m_cardTypesPlayed, m_cardType) != 0) return;
    IncrementAndCheckObjective(1);
}
void CardCategoryDontUseObjective::DescribeFilter(EventFilter& filter) const {
    filter.Mode(m_gameMode).WinningCondition(m_winningCondition);
}

CurrencyCareerTotalObjective::CurrencyCareerTotalObjective(Definition d, std::string_view amount,
                                                           const Variables& v)
    : QuestObjective(std::move(d), amount), m_currencyType(ParseResourcesTypeName(v[0])) {}
void CurrencyCareerTotalObjective::EventHandler(const GameplayEventData& e) {
    const auto& currency = As<GE::CurrencyEvent>(e);
    // Keeps only gains, as spending is negative; the sum is thus everything earned, not the
    // current balance. Earning 50, spending 20 and earning 10 gives 60.
    if (currency.m_amount < 0) return;
    if (m_currencyType != 0 && m_currencyType != static_cast<int32_t>(currency.m_currencyType)) return;
    IncrementAndCheckObjective(currency.m_amount);
}
void CurrencyCareerTotalObjective::DescribeFilter(EventFilter& filter) const {
    filter.Check(EventField::CurrencyAmount, FieldTest::AtLeast, 0);
    // The key is set only for a concrete type, mirroring the handler, where 0 accepts each
    // currency.
    if (m_currencyType != 0) filter.Key(m_currencyType);
}

DailyQuestsCompleteAllObjective::DailyQuestsCompleteAllObjective(Definition d, std::string_view,
                                                                 const Variables&)
    : QuestObjective(std::move(d), "0") {}
void DailyQuestsCompleteAllObjective::EventHandler(const GameplayEventData&) {
    // The event only prompts the check. Whether the daily quests are all done is asked of the
    // lobby at that moment, so the lobby must be up to date before this runs.
    if (!OfflineLobby().IsAllDailyQuestCompleted()) return;
    CheckObjectiveForTotalAmount(1);
}

WinUntouchedObjective::WinUntouchedObjective(Definition d, std::string_view amount, const Variables& v)
    : QuestObjective(std::move(d), amount),
      m_gameMode(ParseGameModeName(v[0])),
      m_winningCondition(ParseWinningConditionName(v[1])) {}
void WinUntouchedObjective::EventHandler(const GameplayEventData& e) {
    const auto& match = As<MatchResultEvent>(e);
    if (!match.m_success || !Filters(m_gameMode, m_winningCondition, match)) return;
    IncrementAndCheckObjective(1);
}
void WinUntouchedObjective::DescribeFilter(EventFilter& filter) const {
    // Only the mode and winning condition are described; the required win is tested by the
    // handler.
    filter.Mode(m_gameMode).WinningCondition(m_winningCondition);
}

}  // namespace ProjectVantor::Quests
