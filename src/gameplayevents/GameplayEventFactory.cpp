/*
 * Parses the text once, then lets the event kind passed by the caller choose the record class that
 * is filled from it. Unparsable text stops the event, whereas a problem with a single member is
 * only logged and the record is still returned. A new record class needs a case in the switch, or
 * its events arrive as the plain base record without their own fields.
 */
#include "GameplayEventFactory.h"

#include <string>

#include "GameplayEventRecords.h"
#include "engine/debugging/Debug.h"

namespace ProjectVantor::MobileLobby::GameplayEvents {
namespace {

template <class T>
std::unique_ptr<GameplayEventData> Read(const rt::Json& json) {
    // The default constructor supplies the values that remain for members the text does not set.
    auto record = std::make_unique<T>();
    auto errors = rt::FromJson(json, *record);
    for (const auto& e : errors) CobbalEngine::Debug::LogWarning("[GameplayEventFactory] " + e);
    return record;
}

}  // namespace

std::unique_ptr<GameplayEventData> GameplayEventFactory::MakeGamePlayEvent(GameplayEvent gameplayEvent,
                                                                           std::string_view data) {
    std::string error;
    auto json = rt::ParseJson(data, &error);
    // Valid JSON of another kind is refused as well: for MatchResult, the text [1, 2] parses but
    // is an array, so the line reads "Event 1 is not a JSON object: wrong kind of value". The
    // parser's own message is used only when parsing failed.
    if (!json || !json->is_object()) {
        CobbalEngine::Debug::LogError(
            "[GameplayEventFactory] Event " + std::to_string(static_cast<int32_t>(gameplayEvent)) +
            " is not a JSON object: " + (json ? std::string("wrong kind of value") : error));
        return nullptr;
    }
    switch (gameplayEvent) {
        case GameplayEvent::MatchResult:
            return Read<MatchResultEvent>(*json);
        case GameplayEvent::PlayerLevel:
            return Read<PlayerLevelEvent>(*json);
        case GameplayEvent::Login:
            return Read<LoginEvent>(*json);
        case GameplayEvent::LevelUp:
            return Read<LevelUpEvent>(*json);
        case GameplayEvent::ReachLeague:
            return Read<LeagueReachedEvent>(*json);
        case GameplayEvent::AllianceJoined:
            return Read<AllianceJoinedEvent>(*json);
        case GameplayEvent::AccountRegistered:
            return Read<AccountRegisteredEvent>(*json);
        case GameplayEvent::CompleteQuest:
            return Read<QuestCompletedEvent>(*json);
        case GameplayEvent::Currency:
            return Read<CurrencyEvent>(*json);
        case GameplayEvent::OpenChest:
            return Read<OpenChestEvent>(*json);
        case GameplayEvent::CollectCosmeticItem:
            return Read<CollectCosmeticEvent>(*json);
        case GameplayEvent::CollectSeasonPrize:
            return Read<CollectSeasonPrizeEvent>(*json);
        case GameplayEvent::QuestProgress:
            return Read<QuestProgressEvent>(*json);
        case GameplayEvent::CardOwnership:
            return Read<CardOwnershipEvent>(*json);
        case GameplayEvent::HeroOwnership:
            return Read<HeroOwnershipEvent>(*json);
        case GameplayEvent::PvEStagePlayed:
        case GameplayEvent::Unknown:
        default:
            // The base record starts with the kind Unknown and takes another only from
            // m_gameplayEvent in the text; the kind passed in is not written into it.
            return Read<GameplayEventData>(*json);
    }
}

}  // namespace ProjectVantor::MobileLobby::GameplayEvents
