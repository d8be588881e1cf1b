/*
 * Turns a player record into a single JSON text and back, and checks the record's own rules.
 * Writing takes the engine's JSON and walks it beside the typed record, so that members come out
 * in declaration order. Reading parses, fills a local record, rebuilds the progress map and then
 * runs the invariant check, stopping at the first step that fails. The checks report by text: an
 * empty string means the record passed.
 */
#include "PlayerSaveFormat.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "Reflection.h"

namespace ProjectVantor::Persistence {

namespace {

// An unset time passes, a set one must exist in the calendar. With 30 February 2024 in
// m_lastLoginDate the result is "m_lastLoginDate is not a calendar date (2024-2-30 0:0:0)".
std::string CheckTime(const SerializableDateTime& t, std::string_view name) {
    if (!t.IsValid() || t.IsCalendarDate()) return {};
    return fmt::format("{} is not a calendar date ({})", name, t.ToString());
}

std::string CheckQuests(const std::vector<DailyQuestData>& quests, std::string_view name) {
    for (const auto& q : quests)
        if (auto e = CheckTime(q.m_completedTime, name); !e.empty()) return e;
    return {};
}

// The JSON members of a record in the order its fields are declared: the engine's JSON object is a sorted
// map, the save is written in declaration order (readers look members up by name, so both read the same).
nlohmann::ordered_json InOrder(const rt::Json& json) {
    // Goes through text because the two JSON types keep their members in different containers.
    // Objects nested inside a value converted here stay in sorted order.
    return nlohmann::ordered_json::parse(json.dump());
}

// Declared ahead because OrderVisitor calls it for each field, while its definition in turn needs
// OrderVisitor.
template <class T>
nlohmann::ordered_json InOrder(const T& value, const rt::Json& json);

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

struct OrderVisitor {
    const rt::Json& json;
    nlohmann::ordered_json& out;
    template <class F, class... Rest>
    void operator()(const char* name, F& field, Rest&&...) {
        if (auto it = json.find(name); it != json.end()) out[name] = InOrder(field, *it);
    }
};

template <class T>
nlohmann::ordered_json InOrder(const T& value, const rt::Json& json) {
    if constexpr (rt::Reflectable<T>) {
        if (!json.is_object()) return InOrder(json);
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        OrderVisitor visitor{json, out};
        // Reflect is not const, hence the cast; OrderVisitor itself only reads the fields.
        const_cast<T&>(value).Reflect(visitor);
        // Members that no declared field claimed follow at the end, so none is lost: fields b, a
        // with JSON members a, b, z give b, a, z.
        for (auto it = json.begin(); it != json.end(); ++it)
            if (!out.contains(it.key())) out[it.key()] = InOrder(it.value());
        return out;
    } else if constexpr (IsVector<T>::value) {
        // Elements are paired by index, so both sides need the same length; otherwise the JSON is
        // kept in the engine's order.
        if (!json.is_array() || json.size() != value.size()) return InOrder(json);
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (size_t i = 0; i < value.size(); ++i) out.push_back(InOrder(value[i], json[i]));
        return out;
    } else {
        return InOrder(json);
    }
}

}  // namespace

std::string PlayerSaveFormat::Write(Player& player) {
    // Emptied first, or a second Write would append the quest values again and Read would refuse
    // the text for its duplicate keys.
    player.m_questValues.clear();
    player.m_questValues.reserve(player.m_questValuesDictionary.size());
    for (const auto& [key, value] : player.m_questValuesDictionary)
        player.m_questValues.push_back({key, value});
    return InOrder(player, rt::ToJson(player)).dump();
}

PlayerSaveFormat::ReadResult PlayerSaveFormat::Read(std::string_view text) {
    ReadResult result;
    std::string parseError;
    auto json = rt::ParseJson(text, &parseError);
    if (!json) {
        result.error = "not JSON: " + parseError;
        return result;
    }
    if (!json->is_object()) {
        result.error = "not a JSON object";
        return result;
    }
    // Filled locally and moved into the result as the last step, so a refused text does not hand
    // out a half-read record.
    Player player;
    auto errors = rt::FromJson(*json, player);
    if (!errors.empty()) {
        result.error = errors.front();
        return result;
    }
    player.m_questValuesDictionary.clear();
    for (const auto& qv : player.m_questValues) {
        // emplace keeps the first value and reports false for a repeated key, so a list with a = 1
        // and a = 2 is refused instead of silently losing one value.
        if (!player.m_questValuesDictionary.emplace(qv.m_key, qv.m_value).second) {
            result.error = "duplicate quest key " + qv.m_key;
            return result;
        }
    }
    if (auto e = CheckInvariants(player); !e.empty()) {
        result.error = e;
        return result;
    }
    result.player = std::move(player);
    return result;
}

std::string PlayerSaveFormat::CheckInvariants(const Player& p) {
    const std::pair<const SerializableDateTime*, const char*> times[] = {
        {&p.m_extraDailyQuestPurchaseTime, "m_extraDailyQuestPurchaseTime"},
        {&p.m_lastCycleDailyQuestTime, "m_lastCycleDailyQuestTime"},
        {&p.m_lastDailyLoginTime, "m_lastDailyLoginTime"},
        {&p.m_startPvpChestTime, "m_startPvpChestTime"},
        {&p.m_nextPvpChestTime, "m_nextPvpChestTime"},
        {&p.m_nextParticipantChestTime, "m_nextParticipantChestTime"},
        {&p.m_nextFreeChestTime, "m_nextFreeChestTime"},
        {&p.m_lastParticipantChestTime, "m_lastParticipantChestTime"},
        {&p.m_lastLoginDate, "m_lastLoginDate"},
        {&p.m_lastLootCapUpdateTime, "m_lastLootCapUpdateTime"},
        {&p.m_lastTimeLootCapPopupShown, "m_lastTimeLootCapPopupShown"},
        {&p.m_lastTimeFreeChestNotifSend, "m_lastTimeFreeChestNotifSend"},
    };
    for (const auto& [t, name] : times)
        if (auto e = CheckTime(*t, name); !e.empty()) return e;
    for (const auto& s : p.m_mapSections)
        if (auto e = CheckTime(s.m_unlockTime, "m_mapSections.m_unlockTime"); !e.empty()) return e;
    if (auto e = CheckQuests(p.m_currentDailyQuests, "m_currentDailyQuests.m_completedTime"); !e.empty())
        return e;
    if (auto e = CheckQuests(p.m_extraDailyQuests, "m_extraDailyQuests.m_completedTime"); !e.empty())
        return e;
    for (const auto& q : p.m_specialEventQuests)
        if (auto e = CheckTime(q.m_completedTime, "m_specialEventQuests.m_completedTime"); !e.empty())
            return e;

    // The top value may not lie below the current one: 120 trophies with a top of 100 give
    // "trophies 120 / top 100".
    if (p.m_trophyCount < 0 || p.m_topTrophyCount < p.m_trophyCount)
        return fmt::format("trophies {} / top {}", p.m_trophyCount, p.m_topTrophyCount);
    if (p.m_currentArena < 1 || p.m_topArena < p.m_currentArena)
        return fmt::format("arena {} / top {}", p.m_currentArena, p.m_topArena);
    if (p.m_completedTutorials.size() != p.m_completedTutorialsVersions.size())
        return "completed tutorials and their versions differ in length";
    if (p.m_previousDailyQuestIds.size() != p.m_currentDailyQuests.size())
        return "previous daily quest ids and daily slots differ in length";
    if (p.m_currentPvpChests.size() != 3)
        return fmt::format("{} PvP chest slots", p.m_currentPvpChests.size());
    if (p.m_currentPvpChestsCount < 0 || p.m_currentPvpChestsCount > 3)
        return fmt::format("{} PvP chests waiting", p.m_currentPvpChestsCount);
    if (p.m_mapSections.empty()) return "no map section";
    // The size is cast to a signed type, so the comparison stays signed. With 3 decks the indexes
    // 0 to 2 pass and 3 gives "deck index 3 of 3 decks"; without decks the index is not checked.
    if (!p.m_decks.empty() &&
        (p.m_currentDeckIndex < 0 || p.m_currentDeckIndex >= static_cast<int32_t>(p.m_decks.size())))
        return fmt::format("deck index {} of {} decks", p.m_currentDeckIndex, p.m_decks.size());
    return {};
}

}  // namespace ProjectVantor::Persistence
