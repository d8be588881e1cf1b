// The lobby-game-server family (0x05, "VanLobGamSer"), its game-server end: writers for what a game server
// sends the lobby (results, game-over and flag notices, log events, heartbeats, local-game acceptance, its
// static-data request), readers for what the lobby sends it (player info, static data, local-game requests,
// developer requests), the factory of the six received ids and their registry. Nothing in the client sends,
// receives or subscribes to this family, and its factory is attached to no connection.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/core/KyMessageFactory.h"
#include "net/shared/UlmMessageEnums.h"
#include "net/shared/UlmMessageStructs.h"
#include "net/shared/UlmPlayerRecordFields.h"

namespace Kyr::Mobile::Messaging::VantorLobbyGameServer {

namespace Structs = Ulm::Messaging::UlmMessageStructs;
namespace Enums = Ulm::UlmMessageEnums;

// clang-format off
#define KY_VANTOR_LOBBY_GAME_SERVER_MESSAGE_TYPE(X) \
    X(MSG_GameOver, 0x500) X(MSG_PlayerDisconnect, 0x501) X(MSG_PlayerInfo, 0x502) \
    X(MSG_RequestStaticData, 0x503) X(MSG_GenericStaticDataPayload, 0x504) X(MSG_LocalGameRequest, 0x505) \
    X(MSG_LocalGameAccept, 0x506) X(MSG_LogEvent, 0x508) X(MSG_Heartbeat, 0x509) X(MSG_MatchResult, 0x510) \
    X(MSG_CollectFlag, 0x511) X(MSG_DevUseCheatCard, 0x516) X(MSG_DevUseCheatCode, 0x517)
// The 13 ids leave 0x507, 0x50A to 0x50F and 0x512 to 0x515 unused, so the enum is not a dense
// index. The family's source file walks the same list to instantiate the messages, which is why an
// id added here also needs a message class in Messages below.
KY_ENUM(MessageType, int32_t, KY_VANTOR_LOBBY_GAME_SERVER_MESSAGE_TYPE)
// clang-format on

struct Family {
    // The high byte of each type id above: 0x517 >> 8 gives 0x05.
    static constexpr uint8_t Id = 0x05;
    static constexpr std::string_view Name = "VantorLobbyGameServer";
    static constexpr std::string_view Tag = "VanLobGamSer";
};

// Fixes the family so that a message names just itself, its id and its direction. Directions are
// seen from the game server: ToPeer goes to the lobby, FromPeer comes from it, so a FromPeer or
// Both message also belongs in the factory's list at the end.
template <class Derived, MessageType Type, Core::Direction Flow>
using Message = Core::KyMessageOf<Derived, Family, Type, Flow>;
using Core::Direction;

// One destination of a logged event.
struct EventLogTargetInfo {
    Enums::EventLogDestinationFlag destination = Enums::EventLogDestinationFlag::NONE;
    std::string eventType;
    std::string payload;

    template <class V>
    void Fields(V& v) {
        v("destination", destination);
        v("eventType", eventType);
        v("payload", payload);
    }
    bool operator==(const EventLogTargetInfo&) const = default;
};

using Records = Core::KyRecordList<EventLogTargetInfo>;

// Names the session and nothing about its outcome; the per-player result travels separately in
// MsgMatchResult.
struct MsgGameOver final : Message<MsgGameOver, MessageType::MSG_GameOver, Direction::ToPeer> {
    std::string sessionId;

    template <class V>
    void Fields(V& v) {
        v("sessionId", sessionId);
    }
    bool operator==(const MsgGameOver&) const = default;
};

// The one message declared for both directions: the game server can send it, and the factory below
// decodes it when the lobby does.
struct MsgPlayerDisconnect final
    : Message<MsgPlayerDisconnect, MessageType::MSG_PlayerDisconnect, Direction::Both> {
    std::string playerId;

    template <class V>
    void Fields(V& v) {
        v("playerId", playerId);
    }
    bool operator==(const MsgPlayerDisconnect&) const = default;
};

// The player's record for the game server: the lobby's player record between fields of its own, with
// currentHeroIndex after the head and without the client-only trailing fields.
struct MsgPlayerInfo final : Message<MsgPlayerInfo, MessageType::MSG_PlayerInfo, Direction::FromPeer>,
                             Structs::PlayerRecordFields {
    std::string playerId;
    uint32_t accountAge = 0;
    uint64_t accountId = 0;
    std::string displayName;
    uint32_t currentHeroIndex = 0;
    int32_t selectedPVELevel = 0;
    int32_t selectedChapterId = 0;

    template <class V>
    void Fields(V& v) {
        v("playerId", playerId);
        v("accountAge", accountAge);
        v("accountId", accountId);
        v("displayName", displayName);
        // HeadFields and BodyFields come from PlayerRecordFields, and their place among the calls
        // fixes where the shared record's two parts sit: head, then currentHeroIndex, then body.
        // Moving a call changes the layout both ends must agree on.
        HeadFields(v);
        v("currentHeroIndex", currentHeroIndex);
        BodyFields(v);
        v("selectedPVELevel", selectedPVELevel);
        v("selectedChapterId", selectedChapterId);
    }
    // The defaulted comparison covers the base classes too, so the inherited player record takes
    // part along with the members declared here.
    bool operator==(const MsgPlayerInfo&) const = default;
};

// Has no fields: the type id is the whole request, and the lobby's data comes back as
// MsgGenericStaticDataPayload.
struct MsgRequestStaticData final
    : Message<MsgRequestStaticData, MessageType::MSG_RequestStaticData, Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgRequestStaticData&) const = default;
};

// The layout of the game lobby's static-data payload; the bytes are opaque here.
struct MsgGenericStaticDataPayload final
    : Message<MsgGenericStaticDataPayload, MessageType::MSG_GenericStaticDataPayload, Direction::FromPeer> {
    // Cap on the element count of data; the elements are single bytes, so this is 100000 bytes.
    static constexpr uint32_t cData = 100000;

    Enums::PersistableObjectsType type = Enums::PersistableObjectsType::KYPOT_UnitTestObject;
    std::vector<uint8_t> data;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("data", data, cData);
    }
    bool operator==(const MsgGenericStaticDataPayload&) const = default;
};

// Answered by MsgLocalGameAccept. Neither message carries a request number, so playerId, the one
// field they share, is what ties an acceptance to its request.
struct MsgLocalGameRequest final
    : Message<MsgLocalGameRequest, MessageType::MSG_LocalGameRequest, Direction::FromPeer> {
    std::string playerId;
    bool pvp = false;

    template <class V>
    void Fields(V& v) {
        v("playerId", playerId);
        v("pvp", pvp);
    }
    bool operator==(const MsgLocalGameRequest&) const = default;
};

struct MsgLocalGameAccept final
    : Message<MsgLocalGameAccept, MessageType::MSG_LocalGameAccept, Direction::ToPeer> {
    std::string playerId;
    std::string address;
    // Wider than a port number needs; KyConnection::Connect takes 0 to 65535 and reports anything
    // else as a failed connect.
    uint32_t port = 0;

    template <class V>
    void Fields(V& v) {
        v("playerId", playerId);
        v("address", address);
        v("port", port);
    }
    bool operator==(const MsgLocalGameAccept&) const = default;
};

// One event can go to several destinations: isPlayerEvent and timestamp are stated once, while
// each target brings its own event type and payload.
struct MsgLogEvent final : Message<MsgLogEvent, MessageType::MSG_LogEvent, Direction::ToPeer> {
    // Cap on the targets of one event, so an event for three destinations has to be split over two
    // messages.
    static constexpr uint32_t cDestinationTargetInfos = 2;

    bool isPlayerEvent = false;
    uint64_t timestamp = 0;
    std::vector<EventLogTargetInfo> destinationTargetInfos;

    template <class V>
    void Fields(V& v) {
        v("isPlayerEvent", isPlayerEvent);
        v("timestamp", timestamp);
        v("destinationTargetInfos", destinationTargetInfos, cDestinationTargetInfos);
    }
    bool operator==(const MsgLogEvent&) const = default;
};

struct MsgHeartbeat final : Message<MsgHeartbeat, MessageType::MSG_Heartbeat, Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgHeartbeat&) const = default;
};

// The outcome and statistics of a match for one player; unrelated to the game lobby's match result.
struct MsgMatchResult final : Message<MsgMatchResult, MessageType::MSG_MatchResult, Direction::ToPeer> {
    // These caps count entries, not bytes, and apply to each list by itself: 5000 defeated enemies
    // leave room for another 5000 defeated cards. The length of the strings inside is not limited
    // by them.
    static constexpr uint32_t cCardsDamageDealt = 5000;
    static constexpr uint32_t cDefeatedEnemies = 5000;
    static constexpr uint32_t cDefeatedCards = 5000;
    static constexpr uint32_t cCardsTypes = 5000;
    static constexpr uint32_t cEnemiesTypes = 5000;
    static constexpr uint32_t cCollectedIds = 5000;
    static constexpr uint32_t cDeckCardIds = 5000;
    static constexpr uint32_t cDeckCardTypes = 5000;
    static constexpr uint32_t cDeckCardRarities = 5000;
    static constexpr uint32_t cDeckCardCosts = 5000;
    static constexpr uint32_t cCardsPlayed = 5000;
    static constexpr uint32_t cCardTypesPlayed = 5000;

    Structs::MSPlayerResult player;
    float timeElapsed = 0;
    Enums::MSGameMode gameMode = Enums::MSGameMode::Any;
    int32_t levelId = 0;
    uint32_t stageId = 0;
    Enums::MSWinningCondition winningCondition = Enums::MSWinningCondition::Any;
    std::vector<Structs::MSCardDamage> cardsDamageDealt;
    uint32_t doorsOpened = 0;
    std::vector<std::string> defeatedEnemies;
    std::vector<std::string> defeatedCards;
    std::vector<Enums::MSCardType> cardsTypes;
    std::vector<Enums::MSCardType> enemiesTypes;
    uint32_t totalManaSpent = 0;
    bool success = false;
    std::vector<std::string> collectedIds;
    // The four deck lists are separate vectors with counts of their own, and nothing here ties
    // their lengths together. Code that pairs them by index has to compare their sizes first.
    std::vector<std::string> deckCardIds;
    std::vector<Enums::MSCardType> deckCardTypes;
    std::vector<Enums::MSCardRarity> deckCardRarities;
    std::vector<int32_t> deckCardCosts;
    int32_t damageTaken = 0;
    std::vector<std::string> cardsPlayed;
    std::vector<Enums::MSCardType> cardTypesPlayed;
    std::string heroId;
    int32_t totalCardsPlayed = 0;
    // Starts as Won while success starts as false, so a sender has to set both and cannot derive
    // one default from the other.
    Enums::MSGameOverResult gameOverResult = Enums::MSGameOverResult::Won;
    bool isTutorial = false;
    bool isPvAi = false;

    template <class V>
    void Fields(V& v) {
        v("player", player);
        v("timeElapsed", timeElapsed);
        v("gameMode", gameMode);
        v("levelId", levelId);
        v("stageId", stageId);
        v("winningCondition", winningCondition);
        // Each list is passed with the cap of the same name; a new list needs a constant above, a
        // member and a call here at the place the peer expects it.
        v("cardsDamageDealt", cardsDamageDealt, cCardsDamageDealt);
        v("doorsOpened", doorsOpened);
        v("defeatedEnemies", defeatedEnemies, cDefeatedEnemies);
        v("defeatedCards", defeatedCards, cDefeatedCards);
        v("cardsTypes", cardsTypes, cCardsTypes);
        v("enemiesTypes", enemiesTypes, cEnemiesTypes);
        v("totalManaSpent", totalManaSpent);
        v("success", success);
        v("collectedIds", collectedIds, cCollectedIds);
        v("deckCardIds", deckCardIds, cDeckCardIds);
        v("deckCardTypes", deckCardTypes, cDeckCardTypes);
        v("deckCardRarities", deckCardRarities, cDeckCardRarities);
        v("deckCardCosts", deckCardCosts, cDeckCardCosts);
        v("damageTaken", damageTaken);
        v("cardsPlayed", cardsPlayed, cCardsPlayed);
        v("cardTypesPlayed", cardTypesPlayed, cCardTypesPlayed);
        v("heroId", heroId);
        v("totalCardsPlayed", totalCardsPlayed);
        v("gameOverResult", gameOverResult);
        v("isTutorial", isTutorial);
        v("isPvAi", isPvAi);
    }
    // timeElapsed is compared as an exact float, so two results that differ in its last bit are
    // unequal, and a NaN there makes a message unequal to its own copy.
    bool operator==(const MsgMatchResult&) const = default;
};

struct MsgCollectFlag final : Message<MsgCollectFlag, MessageType::MSG_CollectFlag, Direction::ToPeer> {
    std::string playerId;

    template <class V>
    void Fields(V& v) {
        v("playerId", playerId);
    }
    bool operator==(const MsgCollectFlag&) const = default;
};

// The game lobby's developer request of the same name, for one player.
struct MsgDevUseCheatCard final
    : Message<MsgDevUseCheatCard, MessageType::MSG_DevUseCheatCard, Direction::FromPeer> {
    std::string playerId;
    int32_t cardId = 0;

    template <class V>
    void Fields(V& v) {
        v("playerId", playerId);
        v("cardId", cardId);
    }
    bool operator==(const MsgDevUseCheatCard&) const = default;
};

struct MsgDevUseCheatCode final
    : Message<MsgDevUseCheatCode, MessageType::MSG_DevUseCheatCode, Direction::FromPeer> {
    std::string playerId;
    // Starts as a real code, not a neutral value, so a message whose type was never set still asks
    // for Invincible.
    Enums::CheatCodeType type = Enums::CheatCodeType::Invincible;
    // One float serves whichever code is chosen. Whole numbers stay exact up to 16777216; 16777217
    // would be held as 16777216.
    float payload = 0;

    template <class V>
    void Fields(V& v) {
        v("playerId", playerId);
        v("type", type);
        v("payload", payload);
    }
    bool operator==(const MsgDevUseCheatCode&) const = default;
};

using Messages =
    Core::KyMessageList<MsgGameOver, MsgPlayerDisconnect, MsgPlayerInfo, MsgRequestStaticData,
                        MsgGenericStaticDataPayload, MsgLocalGameRequest, MsgLocalGameAccept, MsgLogEvent,
                        MsgHeartbeat, MsgMatchResult, MsgCollectFlag, MsgDevUseCheatCard, MsgDevUseCheatCode>;

// Decodes what the lobby sends a game server.
struct VantorLobbyGameServerMessageHandler
    : Core::KyMessageFactory<MsgPlayerDisconnect, MsgPlayerInfo, MsgGenericStaticDataPayload,
                             MsgLocalGameRequest, MsgDevUseCheatCard, MsgDevUseCheatCode> {
    // Compiled once, in the family's source file.
    static Core::DecodedMessage HandleBuffer(Core::KyBinaryReader& reader);
};

// One entry per type the factory above decodes, the same six in the same order. Besides its id, a
// new message from the lobby therefore has to be added in three places: Messages, the factory's
// list and here.
struct MessageHandlers {
    KY_MESSAGE_HANDLER(MsgPlayerDisconnect)
    KY_MESSAGE_HANDLER(MsgPlayerInfo)
    KY_MESSAGE_HANDLER(MsgGenericStaticDataPayload)
    KY_MESSAGE_HANDLER(MsgLocalGameRequest)
    KY_MESSAGE_HANDLER(MsgDevUseCheatCard)
    KY_MESSAGE_HANDLER(MsgDevUseCheatCode)
};

}  // namespace Kyr::Mobile::Messaging::VantorLobbyGameServer
