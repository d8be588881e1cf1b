// The game-server family (0x06, "CliGamSer"): the client's join messages and commands, the server's answers,
// the batch brackets of the simulation stream and its fifty event messages (0x625 to 0x674). Type ids are
// decimal message numbers written in hexadecimal digits, so a low digit is never A to F and the ids are not
// contiguous. The factory decodes every id of the family, also those only the client sends; those nine
// keep the base handler call, so one received from the server is logged and dropped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/core/KyMessageFactory.h"
#include "net/messaging/ClientGameServerEventFields.h"
#include "net/shared/UlmMessageEnums.h"
#include "net/shared/UlmMessageStructs.h"

namespace Kyr::Mobile::Messaging::ClientGameServer {

// clang-format off
#define KY_CLIENT_GAME_SERVER_MESSAGE_TYPE(X) \
    X(MSG_Connect, 0x601) X(MSG_Acknowledge, 0x602) X(MSG_AcceptClient, 0x603) X(MSG_RefuseClient, 0x604) \
    X(MSG_DisconnectClient, 0x605) X(MSG_Ready, 0x606) X(MSG_Tutorial, 0x607) \
    X(MSG_PreGameTutorialComplete, 0x608) X(MSG_SetAIDisabled, 0x609) X(MSG_PlayCard, 0x610) \
    X(MSG_PlayPower, 0x611) X(MSG_Disconnect, 0x618) X(MSG_BundlesForGame, 0x619) X(MSG_GameResult, 0x621) \
    X(MSG_SimulationEventBatchBegin, 0x623) X(MSG_SimulationEventBatchEnd, 0x624) \
    X(MSG_HomingTrajectoryEventMessage, 0x625) X(MSG_ConstrainedHomingTrajectoryEventMessage, 0x626) \
    X(MSG_LinearTrajectoryEventMessage, 0x627) X(MSG_PhysicsTrajectoryEventMessage, 0x628) \
    X(MSG_QuadraticBezierTrajectoryEventMessage, 0x629) X(MSG_RotateAroundTrajectoryEventMessage, 0x630) \
    X(MSG_StickToObjectEventMessage, 0x631) X(MSG_TeleportEventMessage, 0x632) \
    X(MSG_CardPlayedEventMessage, 0x633) X(MSG_ToggleStreamEventMessage, 0x634) \
    X(MSG_CardPlayedVisualEventMessage, 0x635) X(MSG_ObjectLifetimeEventMessage, 0x636) \
    X(MSG_InterruptActionEventMessage, 0x637) X(MSG_LinearScaleEventMessage, 0x638) \
    X(MSG_ScaleStartToEndEventMessage, 0x639) X(MSG_AnimationEventMessage, 0x640) \
    X(MSG_ArmorEventMessage, 0x641) X(MSG_BossCh3WeaponActionEventMessage, 0x642) \
    X(MSG_Ch3BossPartDamagingEventMessage, 0x643) X(MSG_EnableCannonTriggerAreasEventMessage, 0x644) \
    X(MSG_EnableNoActionAreasEventMessage, 0x645) X(MSG_EnablePlatforms2DEventMessage, 0x646) \
    X(MSG_FillEventMessage, 0x647) X(MSG_FlipEventMessage, 0x648) X(MSG_GameOverEventMessage, 0x649) \
    X(MSG_GameStartEventMessage, 0x650) X(MSG_HealthEventMessage, 0x651) X(MSG_IkEventMessage, 0x652) \
    X(MSG_IsObjectiveEventMessage, 0x653) X(MSG_LockZoneEventMessage, 0x654) \
    X(MSG_LookAtEventMessage, 0x655) X(MSG_ManaEventMessage, 0x656) \
    X(MSG_ObjectSpawnedEventMessage, 0x657) X(MSG_PlayerHandEventMessage, 0x658) \
    X(MSG_PlayerPowerEventMessage, 0x659) X(MSG_PointCollectedEventMessage, 0x660) \
    X(MSG_QuadSwitchEventMessage, 0x661) X(MSG_RemoveCannonTriggerAreasEventMessage, 0x662) \
    X(MSG_RemoveColliderAreasEventMessage, 0x663) X(MSG_RemoveFogBlockerEventMessage, 0x664) \
    X(MSG_RemoveNoActionAreasEventMessage, 0x665) X(MSG_RemovePlatforms2DEventMessage, 0x666) \
    X(MSG_SpineEventMessage, 0x667) X(MSG_StartCatchUpCannonModeEventMessage, 0x668) \
    X(MSG_StopCatchUpCannonModeEventMessage, 0x669) X(MSG_StunEventMessage, 0x670) \
    X(MSG_VisibilityEventMessage, 0x671) X(MSG_EnableGoalZonesEventMessage, 0x672) \
    X(MSG_RemoveGoalZonesEventMessage, 0x673) X(MSG_FxBehaviourEventMessage, 0x674) \
    X(MSG_NetworkRoundtripMeasurementResponse, 0x675)
// Builds the enum from the X list, which the family's source file expands a second time to
// instantiate each message. Because ids use decimal digits only, 0x609 (1545) is followed by 0x610
// (1552). Arithmetic on them misleads: 0x625 to 0x674 spans 80 numeric values but holds only 50
// ids, so never derive a table index by subtracting the first id. The numbers 0x612 to 0x617,
// 0x620 and 0x622 are also unused. A new id needs a struct and an entry in Messages, or the
// instantiation has no type to work on.
KY_ENUM(MessageType, int32_t, KY_CLIENT_GAME_SERVER_MESSAGE_TYPE)
// clang-format on

struct Family {
    // Equals the high byte of the ids in the list above: 0x675 >> 8 is 0x06. The two are written
    // separately and must be changed together.
    static constexpr uint8_t Id = 0x06;
    static constexpr std::string_view Name = "ClientGameServer";
    static constexpr std::string_view Tag = "CliGamSer";
};

// Supplies Family to the common base, leaving each struct to state its own name, id and direction.
// Directions are seen from the client: ToPeer is what it sends, FromPeer what it receives. The
// direction does not decide what is decoded, as the factory below lists messages of both kinds.
template <class Derived, MessageType Type, Core::Direction Flow>
using Message = Core::KyMessageOf<Derived, Family, Type, Flow>;
using Core::Direction;
using Ulm::UlmMessageEnums::SimulationType;

// The client's first message on a new game-server connection. The ids are empty on a developer link.
struct MsgConnect final : Message<MsgConnect, MessageType::MSG_Connect, Direction::ToPeer> {
    std::string playerId;
    // Both ids are free text to this struct: no format or length is checked here, and an empty
    // string is a legal value.
    std::string sessionId;
    // Spelled isPvp here but isPvP in MsgAcceptClient. The spelling is also the name given to the
    // visitor, so a search through printed messages has to allow for both.
    bool isPvp = false;
    // The level and chapter are 32-bit here, while MsgAcceptClient returns them as 16-bit values.
    // A level of 70000 would fit this field but could not come back in the answer.
    int32_t levelId = 0;
    int32_t chapterId = 0;
    // Unsigned, unlike the two ids before it, so a negative marker such as -1 would turn into
    // 4294967295.
    uint32_t tutorialId = 0;

    // The calls fix the order in which a visitor meets the fields. Reading and writing stay in
    // step because both can run this same list; inserting, removing or swapping a call changes the
    // sequence for the server as well, so both ends have to change together.
    template <class V>
    void Fields(V& v) {
        v("playerId", playerId);
        v("sessionId", sessionId);
        v("isPvp", isPvp);
        v("levelId", levelId);
        v("chapterId", chapterId);
        v("tutorialId", tutorialId);
    }
    // Compares the base and then the members in declaration order. Strings compare by content, so
    // two separately built messages with the same values are equal.
    bool operator==(const MsgConnect&) const = default;
};

// The server's go-ahead to initialise the match controller.
struct MsgAcknowledge final : Message<MsgAcknowledge, MessageType::MSG_Acknowledge, Direction::FromPeer> {
    // No payload: the arrival of this type is the whole signal, and a handler has nothing to check
    // beyond it.
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgAcknowledge&) const = default;
};

// The server admits the client and names the level it runs.
struct MsgAcceptClient final : Message<MsgAcceptClient, MessageType::MSG_AcceptClient, Direction::FromPeer> {
    // Signed 16 bits, so the range is -32768 to 32767, while levelId next to it is unsigned and
    // reaches 65535. Mind the difference when both are copied into wider variables: a chapter of
    // -1 stays -1, but a level can never be negative.
    int16_t chapterId = 0;
    uint16_t levelId = 0;
    // Separate from isPvAi: the struct can hold any combination of the two flags and does not
    // derive one from the other. Code that cares whether the opponent is human has to read both.
    bool isPvP = false;
    bool isPvAi = false;  // the opponent is the server's bot

    template <class V>
    void Fields(V& v) {
        // The chapter comes before the level here, the reverse of MsgConnect. With a sequential
        // visitor, copying the order from the other message would exchange the two values without
        // a compile error.
        v("chapterId", chapterId);
        v("levelId", levelId);
        v("isPvP", isPvP);
        v("isPvAi", isPvAi);
    }
    bool operator==(const MsgAcceptClient&) const = default;
};

// The server's refusal, the counterpart of MsgAcceptClient. It carries no reason code, so a
// handler can tell that the client was turned away but not why.
struct MsgRefuseClient final : Message<MsgRefuseClient, MessageType::MSG_RefuseClient, Direction::FromPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgRefuseClient&) const = default;
};

// The server drops the client.
struct MsgDisconnectClient final
    : Message<MsgDisconnectClient, MessageType::MSG_DisconnectClient, Direction::FromPeer> {
    // Empty, so no cause is given. Do not confuse this type (0x605, from the server) with
    // MsgDisconnect (0x618, sent by the client): the names are close but the directions are
    // opposite.
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgDisconnectClient&) const = default;
};

// The client's loadout, sent once its level is built. The two card arrays are parallel, in deck order.
struct MsgReady final : Message<MsgReady, MessageType::MSG_Ready, Direction::ToPeer> {
    // Kept as its own constant beside cGadgetsLevel, although both are 8. Since the two arrays
    // describe the same cards, a larger deck means raising both; raising one would let the hashes
    // and levels differ in the count they are passed with.
    static constexpr uint32_t cGadgetsGUIDHash = 8;
    static constexpr uint32_t cGadgetsLevel = 8;

    // A 32-bit hash held as a signed number, so negative values are ordinary and must not be
    // treated as missing.
    int32_t heroGUIDHash = 0;
    int32_t heroLevel = 0;
    int32_t playerLevel = 0;
    // Entry i belongs with entry i of gadgetsLevel: the third card has its hash in
    // gadgetsGUIDHash[2] and its level in gadgetsLevel[2]. The struct does not compare the two
    // sizes, so the code that fills it has to append to both for each card and must not sort just
    // one.
    std::vector<int32_t> gadgetsGUIDHash;
    std::vector<int32_t> gadgetsLevel;
    int32_t trophyCount = 0;
    std::string ouid;  // the signed-in platform user id; empty when not signed in
    // A separate value from trophyCount, and nothing here keeps it at or above that count; the
    // sender supplies both.
    int32_t topTrophyCount = 0;
    int32_t deckUUID = 0;     // the client sends 0
    std::string displayName;  // the client sends "Player Name"
    // Text, unlike the numeric tutorialId of MsgConnect, so the two cannot stand in for each
    // other.
    std::string tutorialSessionId;

    template <class V>
    void Fields(V& v) {
        v("heroGUIDHash", heroGUIDHash);
        v("heroLevel", heroLevel);
        v("playerLevel", playerLevel);
        // The lists travel in the middle of the message, between playerLevel and trophyCount. The
        // fields after them therefore have no fixed offset when the list length varies, and can
        // only be found by going through the fields in order.
        v("gadgetsGUIDHash", gadgetsGUIDHash, cGadgetsGUIDHash);
        v("gadgetsLevel", gadgetsLevel, cGadgetsLevel);
        v("trophyCount", trophyCount);
        v("ouid", ouid);
        v("topTrophyCount", topTrophyCount);
        v("deckUUID", deckUUID);
        v("displayName", displayName);
        v("tutorialSessionId", tutorialSessionId);
    }
    bool operator==(const MsgReady&) const = default;
};

// The tutorial step the client has started, for the server to run its part.
struct MsgTutorial final : Message<MsgTutorial, MessageType::MSG_Tutorial, Direction::ToPeer> {
    // Defaults to 0, which the struct does not mark as special, so a sender must set the step
    // explicitly.
    int32_t tutorialStepId = 0;

    template <class V>
    void Fields(V& v) {
        v("tutorialStepId", tutorialStepId);
    }
    bool operator==(const MsgTutorial&) const = default;
};

// A bare notification, without a tutorial or step id. Where the step matters, MsgTutorial is the
// message that carries one.
struct MsgPreGameTutorialComplete final
    : Message<MsgPreGameTutorialComplete, MessageType::MSG_PreGameTutorialComplete, Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgPreGameTutorialComplete&) const = default;
};

// Lets the client switch the AI off or on again with one message type, the flag giving the wanted
// state.
struct MsgSetAIDisabled final : Message<MsgSetAIDisabled, MessageType::MSG_SetAIDisabled, Direction::ToPeer> {
    // Phrased in the negative: true turns the AI off, and the default false asks for it to run. A
    // caller holding an "enabled" flag has to invert it.
    bool disableAI = false;

    template <class V>
    void Fields(V& v) {
        v("disableAI", disableAI);
    }
    bool operator==(const MsgSetAIDisabled&) const = default;
};

// cardIndex: the hand slot 0 to 3; negative (-1) moves the hero with no card; a catch-up cannon shot is 0.
struct MsgPlayCard final : Message<MsgPlayCard, MessageType::MSG_PlayCard, Direction::ToPeer> {
    // The default 0 is a valid hand slot, so a message left at its defaults plays the first card
    // and does not express a plain hero move; that needs an explicit negative index. As a catch-up
    // cannon shot also uses 0, the index alone does not tell it from playing the first slot.
    int32_t cardIndex = 0;
    // This is the game's Vector type, not std::vector. It has no initialiser here, so its starting
    // value is whatever its own default constructor leaves; set it before sending.
    Vector playPosition;

    template <class V>
    void Fields(V& v) {
        // Index first, then position. A hero move passes through the same two calls, so its layout
        // does not depend on the sign of the index.
        v("cardIndex", cardIndex);
        v("playPosition", playPosition);
    }
    bool operator==(const MsgPlayCard&) const = default;
};

// Like MsgPlayCard but without an index: the message gives only the target position, so it cannot
// choose between several powers.
struct MsgPlayPower final : Message<MsgPlayPower, MessageType::MSG_PlayPower, Direction::ToPeer> {
    Vector playPosition;

    template <class V>
    void Fields(V& v) {
        v("playPosition", playPosition);
    }
    bool operator==(const MsgPlayPower&) const = default;
};

// The client's last message when it closes the connection itself.
struct MsgDisconnect final : Message<MsgDisconnect, MessageType::MSG_Disconnect, Direction::ToPeer> {
    // Nothing to fill in, so it can be sent from any closing path without gathering state first.
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgDisconnect&) const = default;
};

// The content the match needs, by id hash.
struct MsgBundlesForGame final
    : Message<MsgBundlesForGame, MessageType::MSG_BundlesForGame, Direction::FromPeer> {
    // Counts hashes, not bytes. At four bytes each, 10000 entries come to 40000 bytes of values,
    // or 120000 for the three lists together, before any length information.
    static constexpr uint32_t cHeroesIdHashCodes = 10000;
    static constexpr uint32_t cObjectConfigIdHashCodes = 10000;
    static constexpr uint32_t cCardConfigIdHashCodes = 10000;

    // The three lists are independent: their lengths may differ, and the same position in two of
    // them does not mean related content, unlike the parallel arrays of MsgReady.
    std::vector<int32_t> heroesIdHashCodes;
    std::vector<int32_t> objectConfigIdHashCodes;
    std::vector<int32_t> cardConfigIdHashCodes;

    template <class V>
    void Fields(V& v) {
        // Each list is passed with its own constant. The three are equal today, so passing the
        // wrong one would go unnoticed until one of them changes.
        v("heroesIdHashCodes", heroesIdHashCodes, cHeroesIdHashCodes);
        v("objectConfigIdHashCodes", objectConfigIdHashCodes, cObjectConfigIdHashCodes);
        v("cardConfigIdHashCodes", cardConfigIdHashCodes, cCardConfigIdHashCodes);
    }
    // Vectors are equal only with the same length and order, so two messages listing the same
    // hashes in a different order compare unequal.
    bool operator==(const MsgBundlesForGame&) const = default;
};

// Received and ignored.
struct MsgGameResult final : Message<MsgGameResult, MessageType::MSG_GameResult, Direction::FromPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgGameResult&) const = default;
};

// Opens a batch of the given kind; one instant and one prediction batch may be open at once.
struct MsgSimulationEventBatchBegin final
    : Message<MsgSimulationEventBatchBegin, MessageType::MSG_SimulationEventBatchBegin, Direction::FromPeer> {
    // Tells which of the two possible open batches this begin belongs to. The event messages and
    // the batch end carry the same field, so a receiver can sort interleaved traffic by it and
    // need not assume that whatever arrives belongs to the last batch opened.
    SimulationType simulationType = SimulationType::Instant;
    // A float, so the resolution shrinks as a match goes on: from 1024 seconds the steps are about
    // 0.00012 seconds. That suits timing differences, but avoid testing two computed times for
    // equality.
    float currentServerSimulationTime = 0;       // seconds of the server's match clock
    // With a factor of 0.5, the clock advances 1 second during 2 real seconds. The default 0 would
    // mean a stopped clock, so a message built by hand, in a test for example, has to set it,
    // usually to 1.
    float currentServerSimulationTimeScale = 0;  // speed factor of that clock

    template <class V>
    void Fields(V& v) {
        // The kind is visited first, as it is in the event messages and the batch end, which gives
        // the simulation stream one common leading field.
        v("simulationType", simulationType);
        v("currentServerSimulationTime", currentServerSimulationTime);
        v("currentServerSimulationTimeScale", currentServerSimulationTimeScale);
    }
    bool operator==(const MsgSimulationEventBatchBegin&) const = default;
};

// Closes the batch opened by a MsgSimulationEventBatchBegin of the same kind. It repeats neither
// time nor time scale, so a receiver that needs them at the end of the batch has to keep them from
// the begin.
struct MsgSimulationEventBatchEnd final
    : Message<MsgSimulationEventBatchEnd, MessageType::MSG_SimulationEventBatchEnd, Direction::FromPeer> {
    // Must be matched against the open batch of that kind. With an instant and a prediction batch
    // both open, closing simply the latest one could end the wrong batch. The default is Instant,
    // so a prediction end has to set it.
    SimulationType simulationType = SimulationType::Instant;

    template <class V>
    void Fields(V& v) {
        v("simulationType", simulationType);
    }
    bool operator==(const MsgSimulationEventBatchEnd&) const = default;
};

// The answer to a batch begin: its server time echoed and the client's match clock when answering.
struct MsgNetworkRoundtripMeasurementResponse final
    : Message<MsgNetworkRoundtripMeasurementResponse, MessageType::MSG_NetworkRoundtripMeasurementResponse,
              Direction::ToPeer> {
    // Copied from currentServerSimulationTime of the batch begin, without conversion to the
    // client's clock. If a begin carried 12.5, the answer carries 12.5; should it arrive when the
    // server's clock shows 12.6, the round trip took 0.1 seconds on that clock.
    float serverSentAtSimulationTime = 0;
    // Read from a different clock than the field above, so the difference between the two is not a
    // travel time by itself: it also contains the offset between the clocks.
    float clientTime = 0;

    template <class V>
    void Fields(V& v) {
        // Both values are plain floats, so exchanging these calls would still compile and would
        // silently swap the server's time with the client's.
        v("serverSentAtSimulationTime", serverSentAtSimulationTime);
        v("clientTime", clientTime);
    }
    // Floating-point rules apply: 0.0 equals -0.0, and a message holding NaN is not equal even to
    // itself.
    bool operator==(const MsgNetworkRoundtripMeasurementResponse&) const = default;
};

// A simulation event message: the stream it belongs to, then its record. EventRecord() gives the record
// whatever its property's name, for code that handles every event message alike.
#define KY_SIMULATION_EVENT_MESSAGE(Msg, Type, Record, member)                \
    struct Msg final : Message<Msg, MessageType::Type, Direction::FromPeer> { \
        using EventRecordType = Record;                                       \
        SimulationType simulationType = SimulationType::Instant;              \
        Record member;                                                        \
                                                                              \
        template <class V>                                                    \
        void Fields(V& v) {                                                   \
            v("simulationType", simulationType);                              \
            v(#member, member);                                               \
        }                                                                     \
        bool operator==(const Msg&) const = default;                          \
        const Record& EventRecord() const { return member; }                  \
        Record& EventRecord() { return member; }                              \
    };

// clang-format off
KY_SIMULATION_EVENT_MESSAGE(MsgHomingTrajectoryEventMessage, MSG_HomingTrajectoryEventMessage, HomingTrajectoryEventFields, homingTrajectoryEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgConstrainedHomingTrajectoryEventMessage, MSG_ConstrainedHomingTrajectoryEventMessage, ConstrainedHomingTrajectoryEventFields, constrainedHomingTrajectoryEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgLinearTrajectoryEventMessage, MSG_LinearTrajectoryEventMessage, LinearTrajectoryEventFields, linearTrajectoryEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgPhysicsTrajectoryEventMessage, MSG_PhysicsTrajectoryEventMessage, PhysicsTrajectoryEventFields, physicsTrajectoryEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgQuadraticBezierTrajectoryEventMessage, MSG_QuadraticBezierTrajectoryEventMessage, QuadraticBezierTrajectoryEventFields, quadraticBezierTrajectoryEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgRotateAroundTrajectoryEventMessage, MSG_RotateAroundTrajectoryEventMessage, RotateAroundTrajectoryEventFields, rotateAroundTrajectoryEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgStickToObjectEventMessage, MSG_StickToObjectEventMessage, StickToObjectEventFields, stickToObjectEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgTeleportEventMessage, MSG_TeleportEventMessage, TrajectoryEventFields, trajectoryEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgCardPlayedEventMessage, MSG_CardPlayedEventMessage, CardPlayedEventFields, cardPlayedEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgToggleStreamEventMessage, MSG_ToggleStreamEventMessage, ToggleStreamEventFields, toggleStreamEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgCardPlayedVisualEventMessage, MSG_CardPlayedVisualEventMessage, CardPlayedVisualEventFields, cardPlayedVisualEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgObjectLifetimeEventMessage, MSG_ObjectLifetimeEventMessage, ObjectLifetimeEventFields, objectLifetimeEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgInterruptActionEventMessage, MSG_InterruptActionEventMessage, CardEventFields, cardEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgLinearScaleEventMessage, MSG_LinearScaleEventMessage, LinearScaleEventFields, linearScaleEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgScaleStartToEndEventMessage, MSG_ScaleStartToEndEventMessage, ScaleStartToEndEventFields, scaleStartToEndEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgAnimationEventMessage, MSG_AnimationEventMessage, AnimationEventFields, animationEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgArmorEventMessage, MSG_ArmorEventMessage, ArmorEventFields, armorEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgBossCh3WeaponActionEventMessage, MSG_BossCh3WeaponActionEventMessage, BossCh3WeaponActionEventFields, bossCh3WeaponActionEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgCh3BossPartDamagingEventMessage, MSG_Ch3BossPartDamagingEventMessage, Ch3BossPartDamagingEventFields, ch3BossPartDamagingEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgEnableCannonTriggerAreasEventMessage, MSG_EnableCannonTriggerAreasEventMessage, EnableCannonTriggerAreasEventFields, enableCannonTriggerAreasEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgEnableNoActionAreasEventMessage, MSG_EnableNoActionAreasEventMessage, EnableNoActionAreasEventFields, enableNoActionAreasEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgEnablePlatforms2DEventMessage, MSG_EnablePlatforms2DEventMessage, EnablePlatforms2DEventFields, enablePlatforms2DEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgFillEventMessage, MSG_FillEventMessage, FillEventFields, fillEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgFlipEventMessage, MSG_FlipEventMessage, FlipEventFields, flipEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgGameOverEventMessage, MSG_GameOverEventMessage, GameOverEventFields, gameOverEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgGameStartEventMessage, MSG_GameStartEventMessage, SimulationEventFields, simulationEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgHealthEventMessage, MSG_HealthEventMessage, HealthEventFields, healthEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgIkEventMessage, MSG_IkEventMessage, IkEventFields, ikEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgIsObjectiveEventMessage, MSG_IsObjectiveEventMessage, IsObjectiveEventFields, isObjectiveEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgLockZoneEventMessage, MSG_LockZoneEventMessage, LockZoneEventFields, lockZoneEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgLookAtEventMessage, MSG_LookAtEventMessage, LookAtEventFields, lookAtEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgManaEventMessage, MSG_ManaEventMessage, ManaEventFields, manaEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgObjectSpawnedEventMessage, MSG_ObjectSpawnedEventMessage, SimulationEventFields, simulationEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgPlayerHandEventMessage, MSG_PlayerHandEventMessage, PlayerHandEventFields, playerHandEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgPlayerPowerEventMessage, MSG_PlayerPowerEventMessage, PlayerPowerEventFields, playerPowerEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgPointCollectedEventMessage, MSG_PointCollectedEventMessage, PointCollectedEventFields, pointCollectedEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgQuadSwitchEventMessage, MSG_QuadSwitchEventMessage, QuadSwitchEventFields, quadSwitchEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgRemoveCannonTriggerAreasEventMessage, MSG_RemoveCannonTriggerAreasEventMessage, RemoveCannonTriggerAreasEventFields, removeCannonTriggerAreasEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgRemoveColliderAreasEventMessage, MSG_RemoveColliderAreasEventMessage, RemoveColliderAreasEventFields, removeColliderAreasEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgRemoveFogBlockerEventMessage, MSG_RemoveFogBlockerEventMessage, RemoveFogBlockerEventFields, removeFogBlockerEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgRemoveNoActionAreasEventMessage, MSG_RemoveNoActionAreasEventMessage, RemoveNoActionAreasEventFields, removeNoActionAreasEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgRemovePlatforms2DEventMessage, MSG_RemovePlatforms2DEventMessage, RemovePlatforms2DEventFields, removePlatforms2DEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgSpineEventMessage, MSG_SpineEventMessage, SpineEventFields, spineEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgStartCatchUpCannonModeEventMessage, MSG_StartCatchUpCannonModeEventMessage, SimulationEventFields, simulationEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgStopCatchUpCannonModeEventMessage, MSG_StopCatchUpCannonModeEventMessage, SimulationEventFields, simulationEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgStunEventMessage, MSG_StunEventMessage, SimulationEventFields, simulationEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgVisibilityEventMessage, MSG_VisibilityEventMessage, VisibilityEventFields, visibilityEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgEnableGoalZonesEventMessage, MSG_EnableGoalZonesEventMessage, EnableGoalZonesEventFields, enableGoalZonesEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgRemoveGoalZonesEventMessage, MSG_RemoveGoalZonesEventMessage, RemoveGoalZonesEventFields, removeGoalZonesEventFields)
KY_SIMULATION_EVENT_MESSAGE(MsgFxBehaviourEventMessage, MSG_FxBehaviourEventMessage, FxBehaviourEventFields, fxBehaviourEventFields)
// clang-format on

#undef KY_SIMULATION_EVENT_MESSAGE

using Messages = Core::KyMessageList<
    MsgConnect, MsgAcknowledge, MsgAcceptClient, MsgRefuseClient, MsgDisconnectClient, MsgReady, MsgTutorial,
    MsgPreGameTutorialComplete, MsgSetAIDisabled, MsgPlayCard, MsgPlayPower, MsgDisconnect, MsgBundlesForGame,
    MsgGameResult, MsgSimulationEventBatchBegin, MsgSimulationEventBatchEnd, MsgHomingTrajectoryEventMessage,
    MsgConstrainedHomingTrajectoryEventMessage, MsgLinearTrajectoryEventMessage,
    MsgPhysicsTrajectoryEventMessage, MsgQuadraticBezierTrajectoryEventMessage,
    MsgRotateAroundTrajectoryEventMessage, MsgStickToObjectEventMessage, MsgTeleportEventMessage,
    MsgCardPlayedEventMessage, MsgToggleStreamEventMessage, MsgCardPlayedVisualEventMessage,
    MsgObjectLifetimeEventMessage, MsgInterruptActionEventMessage, MsgLinearScaleEventMessage,
    MsgScaleStartToEndEventMessage, MsgAnimationEventMessage, MsgArmorEventMessage,
    MsgBossCh3WeaponActionEventMessage, MsgCh3BossPartDamagingEventMessage,
    MsgEnableCannonTriggerAreasEventMessage, MsgEnableNoActionAreasEventMessage,
    MsgEnablePlatforms2DEventMessage, MsgFillEventMessage, MsgFlipEventMessage, MsgGameOverEventMessage,
    MsgGameStartEventMessage, MsgHealthEventMessage, MsgIkEventMessage, MsgIsObjectiveEventMessage,
    MsgLockZoneEventMessage, MsgLookAtEventMessage, MsgManaEventMessage, MsgObjectSpawnedEventMessage,
    MsgPlayerHandEventMessage, MsgPlayerPowerEventMessage, MsgPointCollectedEventMessage,
    MsgQuadSwitchEventMessage, MsgRemoveCannonTriggerAreasEventMessage, MsgRemoveColliderAreasEventMessage,
    MsgRemoveFogBlockerEventMessage, MsgRemoveNoActionAreasEventMessage, MsgRemovePlatforms2DEventMessage,
    MsgSpineEventMessage, MsgStartCatchUpCannonModeEventMessage, MsgStopCatchUpCannonModeEventMessage,
    MsgStunEventMessage, MsgVisibilityEventMessage, MsgEnableGoalZonesEventMessage,
    MsgRemoveGoalZonesEventMessage, MsgFxBehaviourEventMessage, MsgNetworkRoundtripMeasurementResponse>;

// Every id of the family, both directions.
struct ClientGameServerMessageHandler
    : Core::KyMessageFactory<
          MsgConnect, MsgAcknowledge, MsgAcceptClient, MsgRefuseClient, MsgDisconnectClient, MsgReady,
          MsgTutorial, MsgPreGameTutorialComplete, MsgSetAIDisabled, MsgPlayCard, MsgPlayPower, MsgDisconnect,
          MsgBundlesForGame, MsgGameResult, MsgSimulationEventBatchBegin, MsgSimulationEventBatchEnd,
          MsgHomingTrajectoryEventMessage, MsgConstrainedHomingTrajectoryEventMessage,
          MsgLinearTrajectoryEventMessage, MsgPhysicsTrajectoryEventMessage,
          MsgQuadraticBezierTrajectoryEventMessage, MsgRotateAroundTrajectoryEventMessage,
          MsgStickToObjectEventMessage, MsgTeleportEventMessage, MsgCardPlayedEventMessage,
          MsgToggleStreamEventMessage, MsgCardPlayedVisualEventMessage, MsgObjectLifetimeEventMessage,
          MsgInterruptActionEventMessage, MsgLinearScaleEventMessage, MsgScaleStartToEndEventMessage,
          MsgAnimationEventMessage, MsgArmorEventMessage, MsgBossCh3WeaponActionEventMessage,
          MsgCh3BossPartDamagingEventMessage, MsgEnableCannonTriggerAreasEventMessage,
          MsgEnableNoActionAreasEventMessage, MsgEnablePlatforms2DEventMessage, MsgFillEventMessage,
          MsgFlipEventMessage, MsgGameOverEventMessage, MsgGameStartEventMessage, MsgHealthEventMessage,
          MsgIkEventMessage, MsgIsObjectiveEventMessage, MsgLockZoneEventMessage, MsgLookAtEventMessage,
          MsgManaEventMessage, MsgObjectSpawnedEventMessage, MsgPlayerHandEventMessage,
          MsgPlayerPowerEventMessage, MsgPointCollectedEventMessage, MsgQuadSwitchEventMessage,
          MsgRemoveCannonTriggerAreasEventMessage, MsgRemoveColliderAreasEventMessage,
          MsgRemoveFogBlockerEventMessage, MsgRemoveNoActionAreasEventMessage,
          MsgRemovePlatforms2DEventMessage, MsgSpineEventMessage, MsgStartCatchUpCannonModeEventMessage,
          MsgStopCatchUpCannonModeEventMessage, MsgStunEventMessage, MsgVisibilityEventMessage,
          MsgEnableGoalZonesEventMessage, MsgRemoveGoalZonesEventMessage, MsgFxBehaviourEventMessage,
          MsgNetworkRoundtripMeasurementResponse> {
    // Compiled once, in the family's source file.
    static Core::DecodedMessage HandleBuffer(Core::KyBinaryReader& reader);
};

// One event per message; those of the nine client messages exist but nothing raises them.
struct MessageHandlers {
    // Each line takes a message struct by name, so a new message needs its line here besides the X
    // list, its struct, Messages and the factory's list; none of these is generated from another.
    // Subscribers should choose by message type and not by record type: game start, object
    // spawned, start and stop of the catch-up cannon mode, and stun all carry a plain
    // SimulationEventFields, so only the message type tells them apart. Teleport likewise uses the
    // general TrajectoryEventFields, and interrupt action uses CardEventFields.
    KY_MESSAGE_HANDLER(MsgConnect)
    KY_MESSAGE_HANDLER(MsgAcknowledge)
    KY_MESSAGE_HANDLER(MsgAcceptClient)
    KY_MESSAGE_HANDLER(MsgRefuseClient)
    KY_MESSAGE_HANDLER(MsgDisconnectClient)
    KY_MESSAGE_HANDLER(MsgReady)
    KY_MESSAGE_HANDLER(MsgTutorial)
    KY_MESSAGE_HANDLER(MsgPreGameTutorialComplete)
    KY_MESSAGE_HANDLER(MsgSetAIDisabled)
    KY_MESSAGE_HANDLER(MsgPlayCard)
    KY_MESSAGE_HANDLER(MsgPlayPower)
    KY_MESSAGE_HANDLER(MsgDisconnect)
    KY_MESSAGE_HANDLER(MsgBundlesForGame)
    KY_MESSAGE_HANDLER(MsgGameResult)
    KY_MESSAGE_HANDLER(MsgSimulationEventBatchBegin)
    KY_MESSAGE_HANDLER(MsgSimulationEventBatchEnd)
    KY_MESSAGE_HANDLER(MsgHomingTrajectoryEventMessage)
    KY_MESSAGE_HANDLER(MsgConstrainedHomingTrajectoryEventMessage)
    KY_MESSAGE_HANDLER(MsgLinearTrajectoryEventMessage)
    KY_MESSAGE_HANDLER(MsgPhysicsTrajectoryEventMessage)
    KY_MESSAGE_HANDLER(MsgQuadraticBezierTrajectoryEventMessage)
    KY_MESSAGE_HANDLER(MsgRotateAroundTrajectoryEventMessage)
    KY_MESSAGE_HANDLER(MsgStickToObjectEventMessage)
    KY_MESSAGE_HANDLER(MsgTeleportEventMessage)
    KY_MESSAGE_HANDLER(MsgCardPlayedEventMessage)
    KY_MESSAGE_HANDLER(MsgToggleStreamEventMessage)
    KY_MESSAGE_HANDLER(MsgCardPlayedVisualEventMessage)
    KY_MESSAGE_HANDLER(MsgObjectLifetimeEventMessage)
    KY_MESSAGE_HANDLER(MsgInterruptActionEventMessage)
    KY_MESSAGE_HANDLER(MsgLinearScaleEventMessage)
    KY_MESSAGE_HANDLER(MsgScaleStartToEndEventMessage)
    KY_MESSAGE_HANDLER(MsgAnimationEventMessage)
    KY_MESSAGE_HANDLER(MsgArmorEventMessage)
    KY_MESSAGE_HANDLER(MsgBossCh3WeaponActionEventMessage)
    KY_MESSAGE_HANDLER(MsgCh3BossPartDamagingEventMessage)
    KY_MESSAGE_HANDLER(MsgEnableCannonTriggerAreasEventMessage)
    KY_MESSAGE_HANDLER(MsgEnableNoActionAreasEventMessage)
    KY_MESSAGE_HANDLER(MsgEnablePlatforms2DEventMessage)
    KY_MESSAGE_HANDLER(MsgFillEventMessage)
    KY_MESSAGE_HANDLER(MsgFlipEventMessage)
    KY_MESSAGE_HANDLER(MsgGameOverEventMessage)
    KY_MESSAGE_HANDLER(MsgGameStartEventMessage)
    KY_MESSAGE_HANDLER(MsgHealthEventMessage)
    KY_MESSAGE_HANDLER(MsgIkEventMessage)
    KY_MESSAGE_HANDLER(MsgIsObjectiveEventMessage)
    KY_MESSAGE_HANDLER(MsgLockZoneEventMessage)
    KY_MESSAGE_HANDLER(MsgLookAtEventMessage)
    KY_MESSAGE_HANDLER(MsgManaEventMessage)
    KY_MESSAGE_HANDLER(MsgObjectSpawnedEventMessage)
    KY_MESSAGE_HANDLER(MsgPlayerHandEventMessage)
    KY_MESSAGE_HANDLER(MsgPlayerPowerEventMessage)
    KY_MESSAGE_HANDLER(MsgPointCollectedEventMessage)
    KY_MESSAGE_HANDLER(MsgQuadSwitchEventMessage)
    KY_MESSAGE_HANDLER(MsgRemoveCannonTriggerAreasEventMessage)
    KY_MESSAGE_HANDLER(MsgRemoveColliderAreasEventMessage)
    KY_MESSAGE_HANDLER(MsgRemoveFogBlockerEventMessage)
    KY_MESSAGE_HANDLER(MsgRemoveNoActionAreasEventMessage)
    KY_MESSAGE_HANDLER(MsgRemovePlatforms2DEventMessage)
    KY_MESSAGE_HANDLER(MsgSpineEventMessage)
    KY_MESSAGE_HANDLER(MsgStartCatchUpCannonModeEventMessage)
    KY_MESSAGE_HANDLER(MsgStopCatchUpCannonModeEventMessage)
    KY_MESSAGE_HANDLER(MsgStunEventMessage)
    KY_MESSAGE_HANDLER(MsgVisibilityEventMessage)
    KY_MESSAGE_HANDLER(MsgEnableGoalZonesEventMessage)
    KY_MESSAGE_HANDLER(MsgRemoveGoalZonesEventMessage)
    KY_MESSAGE_HANDLER(MsgFxBehaviourEventMessage)
    KY_MESSAGE_HANDLER(MsgNetworkRoundtripMeasurementResponse)
};

}  // namespace Kyr::Mobile::Messaging::ClientGameServer
