// The game-server family against fixed bytes: its id table, golden frames, caps, record layouts and
// dispatch. Round trips, truncations and over-cap input of every message and record run in the generic
// family tests (tests/net/messaging), which list this family through MessageCatalog.h.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "LogCapture.h"
#include "net/messaging/ClientGameServer.h"

namespace {

using namespace Kyr::Mobile::Core;
using namespace Kyr::Mobile::Messaging::ClientGameServer;
using Bytes = std::vector<uint8_t>;

// Gives the whole frame: a four-byte length, the two-byte type id and the fields. The length
// counts the type id and the fields but not itself.
Bytes FrameOf(const KyMessage& message) {
    KyBinaryWriter writer;
    message.Serialize(writer);
    return Bytes(writer.Data().begin(), writer.Data().end());
}

// Gives a record's bytes alone, with neither length nor type id, so that tests can check a
// record's layout or splice it into a larger expected frame.
template <class R>
Bytes RecordBytes(const R& record) {
    KyBinaryWriter writer;
    Serialize(writer, record);
    return Bytes(writer.Data().begin(), writer.Data().end());
}

// A frame without its length prefix, as the receive path hands it to the factory.
DecodedMessage Decode(const Bytes& frame) {
    // The frame must hold at least four bytes. The span only views them, and callers such as
    // Decode(FrameOf(linear)) read the message after that temporary is gone, so the message has to
    // hold its own values.
    std::span<const uint8_t> body = std::span<const uint8_t>(frame).subspan(4);
    KyBinaryReader reader(body);
    return ClientGameServerMessageHandler::HandleBuffer(reader);
}

// Casting to a reference throws std::bad_cast when the message is of another type, which fails the
// test. Check that decoded holds a message first; the returned reference lasts no longer than
// decoded does.
template <class M>
const M& As(const DecodedMessage& decoded) {
    return dynamic_cast<const M&>(*decoded.message);
}

// Joins the parts in the order given, which lets an expected frame mix literal bytes with the
// output of RecordBytes.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The family's id table: every id, its message name and whether the server sends it.
struct IdRow {
    const char* name;
    // Compared with M::MessageDirection: true stands for Direction::FromPeer, since this side is
    // the client.
    bool fromServer;
};
// The ids are hexadecimal, but no digit from A to F occurs: 0x609 is followed by 0x610. There are
// further gaps, such as 0x612 to 0x617, 0x620 and 0x622, and the factory has to refuse those ids
// too.
const std::map<uint16_t, IdRow> kIds = {
    {0x601, {"Connect", false}},
    {0x602, {"Acknowledge", true}},
    {0x603, {"AcceptClient", true}},
    {0x604, {"RefuseClient", true}},
    {0x605, {"DisconnectClient", true}},
    {0x606, {"Ready", false}},
    {0x607, {"Tutorial", false}},
    {0x608, {"PreGameTutorialComplete", false}},
    {0x609, {"SetAIDisabled", false}},
    {0x610, {"PlayCard", false}},
    {0x611, {"PlayPower", false}},
    {0x618, {"Disconnect", false}},
    {0x619, {"BundlesForGame", true}},
    {0x621, {"GameResult", true}},
    {0x623, {"SimulationEventBatchBegin", true}},
    {0x624, {"SimulationEventBatchEnd", true}},
    {0x625, {"HomingTrajectoryEventMessage", true}},
    {0x626, {"ConstrainedHomingTrajectoryEventMessage", true}},
    {0x627, {"LinearTrajectoryEventMessage", true}},
    {0x628, {"PhysicsTrajectoryEventMessage", true}},
    {0x629, {"QuadraticBezierTrajectoryEventMessage", true}},
    {0x630, {"RotateAroundTrajectoryEventMessage", true}},
    {0x631, {"StickToObjectEventMessage", true}},
    {0x632, {"TeleportEventMessage", true}},
    {0x633, {"CardPlayedEventMessage", true}},
    {0x634, {"ToggleStreamEventMessage", true}},
    {0x635, {"CardPlayedVisualEventMessage", true}},
    {0x636, {"ObjectLifetimeEventMessage", true}},
    {0x637, {"InterruptActionEventMessage", true}},
    {0x638, {"LinearScaleEventMessage", true}},
    {0x639, {"ScaleStartToEndEventMessage", true}},
    {0x640, {"AnimationEventMessage", true}},
    {0x641, {"ArmorEventMessage", true}},
    {0x642, {"BossCh3WeaponActionEventMessage", true}},
    {0x643, {"Ch3BossPartDamagingEventMessage", true}},
    {0x644, {"EnableCannonTriggerAreasEventMessage", true}},
    {0x645, {"EnableNoActionAreasEventMessage", true}},
    {0x646, {"EnablePlatforms2DEventMessage", true}},
    {0x647, {"FillEventMessage", true}},
    {0x648, {"FlipEventMessage", true}},
    {0x649, {"GameOverEventMessage", true}},
    {0x650, {"GameStartEventMessage", true}},
    {0x651, {"HealthEventMessage", true}},
    {0x652, {"IkEventMessage", true}},
    {0x653, {"IsObjectiveEventMessage", true}},
    {0x654, {"LockZoneEventMessage", true}},
    {0x655, {"LookAtEventMessage", true}},
    {0x656, {"ManaEventMessage", true}},
    {0x657, {"ObjectSpawnedEventMessage", true}},
    {0x658, {"PlayerHandEventMessage", true}},
    {0x659, {"PlayerPowerEventMessage", true}},
    {0x660, {"PointCollectedEventMessage", true}},
    {0x661, {"QuadSwitchEventMessage", true}},
    {0x662, {"RemoveCannonTriggerAreasEventMessage", true}},
    {0x663, {"RemoveColliderAreasEventMessage", true}},
    {0x664, {"RemoveFogBlockerEventMessage", true}},
    {0x665, {"RemoveNoActionAreasEventMessage", true}},
    {0x666, {"RemovePlatforms2DEventMessage", true}},
    {0x667, {"SpineEventMessage", true}},
    {0x668, {"StartCatchUpCannonModeEventMessage", true}},
    {0x669, {"StopCatchUpCannonModeEventMessage", true}},
    {0x670, {"StunEventMessage", true}},
    {0x671, {"VisibilityEventMessage", true}},
    {0x672, {"EnableGoalZonesEventMessage", true}},
    {0x673, {"RemoveGoalZonesEventMessage", true}},
    {0x674, {"FxBehaviourEventMessage", true}},
    {0x675, {"NetworkRoundtripMeasurementResponse", false}},
};

// Runs through the whole range from 0x600 to 0x6FF, so an id that decodes without being listed
// fails just like a listed one that does not decode.
TEST(ClientGameServer, FactoryDecodesExactlyTheListedIds) {
    ASSERT_EQ(kIds.size(), 67u);
    // Table and type list are counted separately. A message added to one of them alone is caught
    // here.
    EXPECT_EQ(Messages::Count, 67u);
    for (uint32_t id = 0x600; id <= 0x6FF; ++id) {
        auto row = kIds.find(static_cast<uint16_t>(id));
        // The length bytes say 2 whatever follows. That does no harm, because Decode drops them
        // before reading.
        Bytes frame{0, 0, 0, 2, static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id)};
        frame.resize(frame.size() + 200, 0);  // enough zero fields for any message of the family
        DecodedMessage decoded = Decode(frame);
        if (row == kIds.end()) {
            // An unlisted id yields no message at all, so there is nothing further to check.
            EXPECT_FALSE(decoded) << std::hex << id;
            continue;
        }
        ASSERT_TRUE(decoded) << std::hex << id;
        // The two checks differ: decoded tells whether a message was created, decoded.result
        // whether its fields were read. Bytes left over after the last field do not make the
        // result fail, which is why one zero tail suits messages of different sizes.
        EXPECT_TRUE(decoded.result) << decoded.result.ToString();
        EXPECT_EQ(decoded.message->GetUShortMsgType(), id);
        EXPECT_EQ(decoded.message->MessageName(), row->second.name);
        EXPECT_EQ(decoded.message->FamilyName(), "CliGamSer");
        EXPECT_EQ(decoded.message->ToString(), row->second.name);
    }
    // The server sends 58 of them; the other nine are the client's.
    int fromServer = 0;
    // Calls the lambda once per message type. An ASSERT that fails in it ends that one call, and
    // the walk goes on.
    Messages::ForEach([&]<class M>() {
        ASSERT_TRUE(kIds.contains(M::TypeId));
        EXPECT_EQ(M::MessageDirection == Direction::FromPeer, kIds.at(M::TypeId).fromServer) << M::Name();
        // The comparison adds 1 for a message from the server and 0 for one of the client's.
        fromServer += M::MessageDirection == Direction::FromPeer;
    });
    EXPECT_EQ(fromServer, 58);
}

TEST(ClientGameServer, StunEventGoldenFrame) {
    MsgStunEventMessage stun;
    stun.simulationType = SimulationType::Prediction;
    stun.simulationEventFields.target = 0x1005;
    stun.simulationEventFields.startTimestamp = 1.5f;
    stun.simulationEventFields.endTimestamp = -1.0f;
    stun.simulationEventFields.serverSimulatedAt = 1.25f;
    // Integers travel with the high byte first, floats with the low byte first: 1.5f is 0x3FC00000
    // and goes out as 00 00 C0 3F. A string is a two-byte length, its characters and a closing
    // zero, so "" takes three bytes. The length adds up as 2 + 4 + 3 + 4 + 12 = 25.
    const Bytes golden{0x00, 0x00, 0x00, 0x19,   // length 25
                       0x06, 0x70,               // type id
                       0x00, 0x00, 0x00, 0x01,   // simulationType Prediction
                       0x00, 0x00, 0x00,         // eventType ""
                       0x00, 0x00, 0x10, 0x05,   // target: index 5, generation 1
                       0x00, 0x00, 0xC0, 0x3F,   // startTimestamp 1.5
                       0x00, 0x00, 0x80, 0xBF,   // endTimestamp -1
                       0x00, 0x00, 0xA0, 0x3F};  // serverSimulatedAt 1.25
    // Writing and reading are each held against the fixed bytes. A round trip alone would miss an
    // error made the same way in both directions.
    EXPECT_EQ(FrameOf(stun), golden);

    DecodedMessage decoded = Decode(golden);
    ASSERT_TRUE(decoded);
    ASSERT_TRUE(decoded.result);
    EXPECT_EQ(As<MsgStunEventMessage>(decoded), stun);
    EXPECT_EQ(decoded.message->ToString(), "StunEventMessage");
    EXPECT_EQ(TypeName<SimulationEventFields>(), "SimulationEventFields");

    // The other messages that carry the base record alone differ only in their type id.
    for (uint16_t id :
         {MsgStartCatchUpCannonModeEventMessage::TypeId, MsgStopCatchUpCannonModeEventMessage::TypeId,
          MsgGameStartEventMessage::TypeId, MsgObjectSpawnedEventMessage::TypeId}) {
        Bytes frame = golden;
        // Bytes 4 and 5 are the type id, behind the four length bytes. The length may stay as it
        // is, since the fields are the same size.
        frame[4] = static_cast<uint8_t>(id >> 8);
        frame[5] = static_cast<uint8_t>(id);
        DecodedMessage other = Decode(frame);
        ASSERT_TRUE(other && other.result) << id;
        // Writing the decoded message again must give the same bytes, which shows that the right
        // type was created and that no field was lost.
        EXPECT_EQ(FrameOf(*other.message), frame);
    }
}

TEST(ClientGameServer, SessionMessagesFieldByField) {
    // Unset ids go out as empty strings.
    MsgConnect connect;
    connect.isPvp = true;
    connect.levelId = 7;
    connect.chapterId = -2;
    connect.tutorialId = 0x01020304;
    // 2 + 3 + 3 + 1 + 4 + 4 + 4 = 21. Here chapterId and levelId take four bytes apiece, unlike in
    // the accept message below, where they take two.
    EXPECT_EQ(FrameOf(connect), (Bytes{0,    0,    0,    0x15, 0x06, 0x01,  // length 21
                                       0,    0,    0,                       // playerId ""
                                       0,    0,    0,                       // sessionId ""
                                       1,                                   // isPvp
                                       0,    0,    0,    7,                 // levelId
                                       0xFF, 0xFF, 0xFF, 0xFE,              // chapterId -2
                                       1,    2,    3,    4}));              // tutorialId
    EXPECT_EQ(connect.playerId, "");

    // chapterId is an int16 and levelId a uint16: 0xFFFF reads as -1 and as 65,535.
    DecodedMessage accept = Decode({0, 0, 0, 8, 0x06, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0});
    ASSERT_TRUE(accept && accept.result);
    EXPECT_EQ(As<MsgAcceptClient>(accept).chapterId, -1);
    EXPECT_EQ(As<MsgAcceptClient>(accept).levelId, 65535);
    // The last two bytes differ, 1 and 0, so swapping the two flags would be noticed.
    EXPECT_TRUE(As<MsgAcceptClient>(accept).isPvP);
    EXPECT_FALSE(As<MsgAcceptClient>(accept).isPvAi);

    MsgPlayCard play;
    play.cardIndex = -1;
    play.playPosition = {1.0f, -2.0f};
    EXPECT_EQ(FrameOf(play), (Bytes{0, 0, 0, 0x0E, 0x06, 0x10,  //
                                    0xFF, 0xFF, 0xFF, 0xFF,     // cardIndex -1: move the hero
                                    0, 0, 0x80, 0x3F,           // x 1.0
                                    0, 0, 0, 0xC0}));           // y -2.0

    MsgSimulationEventBatchBegin begin;
    begin.simulationType = SimulationType::Prediction;
    begin.currentServerSimulationTime = 1.5f;
    begin.currentServerSimulationTimeScale = 1.0f;
    // The length of 14 is the two-byte type id plus three four-byte fields.
    EXPECT_EQ(FrameOf(begin), (Bytes{0, 0, 0, 0x0E, 0x06, 0x23,  // twelve bytes of fields
                                     0, 0, 0, 1, 0, 0, 0xC0, 0x3F, 0, 0, 0x80, 0x3F}));
    MsgSimulationEventBatchEnd end;
    end.simulationType = SimulationType::Prediction;
    EXPECT_EQ(FrameOf(end), (Bytes{0, 0, 0, 6, 0x06, 0x24, 0, 0, 0, 1}));  // four bytes of fields

    MsgNetworkRoundtripMeasurementResponse answer;
    answer.serverSentAtSimulationTime = 1.5f;
    answer.clientTime = -1.0f;
    // The server's time comes first, then the client's. The two values differ, so an exchange of
    // the fields would show.
    EXPECT_EQ(FrameOf(answer), (Bytes{0, 0, 0, 0x0A, 0x06, 0x75, 0, 0, 0xC0, 0x3F, 0, 0, 0x80, 0xBF}));

    // Messages without fields are the type id alone.
    EXPECT_EQ(FrameOf(MsgAcknowledge{}), (Bytes{0, 0, 0, 2, 0x06, 0x02}));
    EXPECT_EQ(FrameOf(MsgRefuseClient{}), (Bytes{0, 0, 0, 2, 0x06, 0x04}));
    EXPECT_EQ(FrameOf(MsgDisconnectClient{}), (Bytes{0, 0, 0, 2, 0x06, 0x05}));
    EXPECT_EQ(FrameOf(MsgPreGameTutorialComplete{}), (Bytes{0, 0, 0, 2, 0x06, 0x08}));
    EXPECT_EQ(FrameOf(MsgDisconnect{}), (Bytes{0, 0, 0, 2, 0x06, 0x18}));
    EXPECT_EQ(FrameOf(MsgGameResult{}), (Bytes{0, 0, 0, 2, 0x06, 0x21}));
}

TEST(ClientGameServer, ReadyCardArraysAreCappedAtEight) {
    MsgReady ready;
    ready.heroGUIDHash = 1;
    // Eight entries in both arrays is the largest size that is still accepted.
    ready.gadgetsGUIDHash = {1, 2, 3, 4, 5, 6, 7, 8};
    ready.gadgetsLevel = {1, 1, 1, 1, 1, 1, 1, 1};
    ready.displayName = "Player Name";
    Bytes frame = FrameOf(ready);
    EXPECT_EQ(frame[6 + 12], 8);       // gadgetsGUIDHash count after three int32
    // The first array takes 33 bytes: one byte of count and eight hashes of four bytes. The second
    // count therefore sits at 6 + 12 + 33 = 51.
    EXPECT_EQ(frame[6 + 12 + 33], 8);  // gadgetsLevel count
    DecodedMessage decoded = Decode(frame);
    ASSERT_TRUE(decoded && decoded.result);
    EXPECT_EQ(As<MsgReady>(decoded), ready);

    // Nine cards: refused before any of the arrays is written.
    ready.gadgetsGUIDHash.push_back(9);
    KyBinaryWriter writer;
    EXPECT_THROW(ready.Serialize(writer), std::out_of_range);
    // What was written before the exception stays in the writer: six bytes of header and three
    // int32, 18 in all. The count of the refused array is not among them.
    EXPECT_EQ(writer.Length(), 6u + 12u);
    // Back to eight hashes, so that the level array is now the one over its cap.
    ready.gadgetsGUIDHash.pop_back();
    ready.gadgetsLevel.push_back(1);
    // The writer still holds the partial message, and without clearing it the next length would
    // include those 18 bytes.
    writer.Clear();
    EXPECT_THROW(ready.Serialize(writer), std::out_of_range);
    // The hash array is complete this time, and the writer stops in front of the level count: 18 +
    // 33 = 51.
    EXPECT_EQ(writer.Length(), 6u + 12u + 33u);
}

TEST(ClientGameServer, BundleListsAcceptTenThousandAndStopAboveIt) {
    // Builds a frame whose first list has the given count. The length bytes stay 0 because Decode
    // skips them.
    auto frameWithCount = [](uint32_t count) {
        Bytes frame{0, 0, 0, 0, 0x06, 0x19};
        KyBinaryWriter writer;
        // The count of these lists is four bytes wide, where the card arrays of the ready message
        // use one byte.
        writer.WriteUInt32(count);
        for (uint32_t i = 0; i < count; ++i) writer.WriteInt32(static_cast<int32_t>(i));
        writer.WriteUInt32(1);  // objectConfigIdHashCodes: one hash
        writer.WriteInt32(42);
        writer.WriteUInt32(0);  // cardConfigIdHashCodes: none
        frame.insert(frame.end(), writer.Data().begin(), writer.Data().end());
        return frame;
    };
    DecodedMessage full = Decode(frameWithCount(10000));
    ASSERT_TRUE(full && full.result) << full.result.ToString();
    EXPECT_EQ(As<MsgBundlesForGame>(full).heroesIdHashCodes.size(), 10000u);
    // Finding 42 in the second list shows that the reader stood at the right place after 10,000
    // entries.
    EXPECT_EQ(As<MsgBundlesForGame>(full).objectConfigIdHashCodes, std::vector<int32_t>{42});

    DecodedMessage over = Decode(frameWithCount(10001));
    // Going over the cap still leaves a message behind. The failure is reported in the result,
    // together with the name of the field.
    ASSERT_TRUE(over);
    EXPECT_EQ(over.result.status, ReadStatus::OverCap);
    EXPECT_EQ(over.result.field, "heroesIdHashCodes");
    const auto& bundles = As<MsgBundlesForGame>(over);
    // No entry of the refused list is kept. The frame does carry a 42 for the second list, so its
    // being empty shows that reading stopped and did not skip ahead.
    EXPECT_TRUE(bundles.heroesIdHashCodes.empty());
    EXPECT_TRUE(bundles.objectConfigIdHashCodes.empty());
    EXPECT_TRUE(bundles.cardConfigIdHashCodes.empty());
}

TEST(ClientGameServer, PlayerHandArrayAndItsCap) {
    PlayerHandEventFields hand;
    hand.handSize = 4;
    hand.cardGUIDHashes = {1, 2, 3, 4};
    hand.nextCardGUIDHash = 5;
    Bytes bytes = RecordBytes(hand);
    // One byte of hand size, one byte of count, four hashes and the next card make 22 bytes. The
    // empty base record adds 19.
    const Bytes head{0x04, 0x04, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5};
    ASSERT_EQ(bytes.size(), head.size() + 19);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));

    PlayerHandEventFields empty;
    empty.nextCardGUIDHash = 5;
    // Hand size 0 and count 0 are followed directly by the next card: an empty array costs its
    // count byte and no more.
    EXPECT_EQ(RecordBytes(empty), Concat({{0, 0, 0, 0, 0, 5}, RecordBytes(SimulationEventFields{})}));

    // The array now has five entries while handSize still says 4. The cap applies to the array's
    // own length, not to what handSize claims.
    hand.cardGUIDHashes.push_back(6);
    KyBinaryWriter writer;
    EXPECT_THROW(Serialize(writer, hand), std::out_of_range);

    // A received count of 5 stops the record there: the rest keeps its defaults.
    Bytes over = Concat({{0x06, 0x58, 0, 0, 0, 1, 0x02, 0x05},
                         Bytes(5 * 4, 0x11),
                         {0, 0, 0, 9},
                         {0, 1, 'x', 0, 0, 0, 0, 7, 0, 0, 0x80, 0x3F, 0, 0, 0x80, 0x3F, 0, 0, 0x80, 0x3F}});
    // These bytes begin at the type id. They go straight to HandleBuffer, because Decode would cut
    // off the first four.
    KyBinaryReader reader(over);
    DecodedMessage decoded = ClientGameServerMessageHandler::HandleBuffer(reader);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.result.status, ReadStatus::OverCap);
    // The name is a path from the message down through its record to the field that failed.
    EXPECT_EQ(decoded.result.field, "playerHandEventFields.cardGUIDHashes");
    const auto& message = As<MsgPlayerHandEventMessage>(decoded);
    EXPECT_EQ(message.simulationType, SimulationType::Prediction);
    // Hand size comes before the array, so it keeps the value received. The next card and the base
    // record come after it and stay at their defaults, although the bytes hold 9 and an event type
    // of "x" for them.
    EXPECT_EQ(message.playerHandEventFields.handSize, 2);
    EXPECT_TRUE(message.playerHandEventFields.cardGUIDHashes.empty());
    EXPECT_EQ(message.playerHandEventFields.nextCardGUIDHash, 0);
    EXPECT_EQ(message.playerHandEventFields.simulationEventFields, SimulationEventFields{});
}

// Own fields first, the extended record last, down to the base fields.
TEST(ClientGameServer, NestedRecordsWriteTheirOwnFieldsFirst) {
    MsgConstrainedHomingTrajectoryEventMessage homing;
    // The short references f, t and s point into the messages, so assigning through them fills the
    // nested records in place.
    auto& f = homing.constrainedHomingTrajectoryEventFields;
    f.constraintDirection = {1.0f, 0.0f};
    f.homingTrajectoryEventFields.homingTarget = 0x2003;
    f.homingTrajectoryEventFields.moveObjectCenter = true;
    f.homingTrajectoryEventFields.speed = -1.0f;
    f.homingTrajectoryEventFields.offset = {0.0f, 1.5f};
    auto& t = f.homingTrajectoryEventFields.trajectoryEventFields;
    t.startPosition = {1.25f, 0.0f};
    t.trajectoryType = "Jump";
    t.cardEventFields.cardPlayCount = 0x0102;
    t.cardEventFields.simulationEventFields.eventType = "H";
    t.cardEventFields.simulationEventFields.target = 7;
    // Each record level puts its own fields before the record it extends: constraint, homing,
    // trajectory, card and finally the base. The sum is 75 bytes, of which five are the characters
    // of "Jump" and "H".
    const Bytes fields = {0,    0,    0,    0,                           // simulationType Instant
                          0,    0,    0x80, 0x3F, 0,   0,   0,    0,     // constraintDirection
                          0,    0,    0x20, 0x03,                        // homingTarget
                          1,    0,                                       // moveObjectCenter, aimTargetCenter
                          0,    0,    0x80, 0xBF,                        // speed -1
                          0,    0,    0,    0,    0,   0,   0xC0, 0x3F,  // offset
                          0,    0,    0xA0, 0x3F, 0,   0,   0,    0,     // startPosition
                          0,    0,    0,    0,    0,   0,   0,    0,     // endPosition
                          0,    4,    'J',  'u',  'm', 'p', 0,           // trajectoryType
                          0x01, 0x02,                                    // cardPlayCount
                          0,    1,    'H',  0,                           // eventType
                          0,    0,    0,    7,                           // target
                          0,    0,    0,    0,    0,   0,   0,    0,    0, 0, 0, 0};  // the three timestamps
    // The length is 75 + 2 = 77. It is written as a single byte behind three zeros, which holds as
    // long as the fields stay below 254 bytes.
    EXPECT_EQ(FrameOf(homing),
              Concat({{0, 0, 0, static_cast<uint8_t>(fields.size() + 2), 0x06, 0x26}, fields}));

    MsgLinearScaleEventMessage scale;
    auto& s = scale.linearScaleEventFields;
    s.speed = {1.0f, 0.0f};
    s.pivotX = 1;
    s.pivotY = 0;
    // Scales travel as two-byte integers in thousandths: 1000 is 0x03E8 and stands for 1.0.
    s.scaleEventFields.serverStartScaleX = 1000;
    s.scaleEventFields.serverStartScaleY = 1000;
    s.scaleEventFields.scalingAxis = "XY";
    EXPECT_EQ(RecordBytes(s), Concat({{0, 0, 0x80, 0x3F, 0, 0, 0, 0,  // speed
                                       1, 0,                          // pivotX, pivotY
                                       0x03, 0xE8, 0x03, 0xE8,        // start scale 1.0 on both axes
                                       0, 2, 'X', 'Y', 0},            // scalingAxis
                                      RecordBytes(SimulationEventFields{})}));

    ScaleStartToEndEventFields toEnd;
    toEnd.serverEndScale = 2000;
    // The end scale of 2000, 0x07D0, precedes the extended scale record, following the same order
    // as the other records.
    EXPECT_EQ(RecordBytes(toEnd), Concat({{0x07, 0xD0}, RecordBytes(ScaleEventFields{})}));

    Ch3BossPartDamagingEventFields part;
    part.state = "Damaged";
    part.quad = "NONE";
    Bytes partBytes = RecordBytes(part);
    // "Damaged" takes 2 + 7 + 1 bytes and "NONE" 2 + 4 + 1, together 17. What follows them is not
    // compared here.
    EXPECT_EQ(Bytes(partBytes.begin(), partBytes.begin() + 17),
              (Bytes{0, 7, 'D', 'a', 'm', 'a', 'g', 'e', 'd', 0, 0, 4, 'N', 'O', 'N', 'E', 0}));
}

// Sets the base record nested anywhere in a record.
struct BaseMarker {
    // Held by reference, like the flag below, so both must outlive the marker. The flag is how the
    // caller learns that a base record was reached.
    const SimulationEventFields& base;
    bool& set;
    // For a base record this plain overload is preferred to the template below. It replaces the
    // record as a whole and does not descend into its fields.
    void operator()(const char*, SimulationEventFields& f) {
        f = base;
        set = true;
    }
    // Descends into nested records and leaves plain values as they are, which is how the base
    // record is reached at whatever depth it lies.
    template <class T>
    void operator()(const char*, T& value) {
        if constexpr (KyRecord<T>) value.Fields(*this);
    }
    // Takes the fields that a record visits with a third argument and leaves them unchanged.
    // Without this overload, calling Fields on such a record would not compile.
    template <class T, class C>
    void operator()(const char*, T&, C) {}
};

// The size of each record with its strings empty: a lost, extra or mistyped field shows here.
TEST(ClientGameServer, RecordSizesWithEmptyStrings) {
    // The sizes build on one another. The base is 3 + 4 + 12 = 19, the card record adds 2 for 21,
    // the trajectory record adds two points and an empty string (8 + 8 + 3) for 40, homing adds 18
    // for 58, and its constrained form adds 8 for 66.
    const std::map<std::string_view, size_t> sizes = {
        {"SimulationEventFields", 19},
        {"CardEventFields", 21},
        {"TrajectoryEventFields", 40},
        {"LinearTrajectoryEventFields", 48},
        {"PhysicsTrajectoryEventFields", 57},
        {"HomingTrajectoryEventFields", 58},
        {"ConstrainedHomingTrajectoryEventFields", 66},
        {"QuadraticBezierTrajectoryEventFields", 64},
        {"RotateAroundTrajectoryEventFields", 60},
        {"StickToObjectEventFields", 52},
        {"GameOverEventFields", 21},
        {"CardPlayedEventFields", 37},
        {"ObjectLifetimeEventFields", 51},
        {"HealthEventFields", 24},
        {"ArmorEventFields", 27},
        {"ManaEventFields", 31},
        {"IsObjectiveEventFields", 22},
        {"PlayerHandEventFields", 25},
        {"PlayerPowerEventFields", 23},
        {"PointCollectedEventFields", 21},
        {"FillEventFields", 26},
        {"EnablePlatforms2DEventFields", 20},
        {"RemovePlatforms2DEventFields", 20},
        {"EnableNoActionAreasEventFields", 21},
        {"RemoveNoActionAreasEventFields", 21},
        {"EnableGoalZonesEventFields", 35},
        {"RemoveGoalZonesEventFields", 27},
        {"RemoveColliderAreasEventFields", 21},
        {"RemoveFogBlockerEventFields", 20},
        {"LockZoneEventFields", 20},
        {"ToggleStreamEventFields", 40},
        {"ScaleEventFields", 26},
        {"LinearScaleEventFields", 36},
        {"ScaleStartToEndEventFields", 28},
        {"AnimationEventFields", 22},
        {"IkEventFields", 30},
        {"LookAtEventFields", 27},
        {"SpineEventFields", 22},
        {"FlipEventFields", 22},
        {"VisibilityEventFields", 22},
        {"FxBehaviourEventFields", 22},
        {"CardPlayedVisualEventFields", 23},
        {"Ch3BossPartDamagingEventFields", 25},
        {"BossCh3WeaponActionEventFields", 22},
        {"QuadSwitchEventFields", 22},
        {"EnableCannonTriggerAreasEventFields", 20},
        {"RemoveCannonTriggerAreasEventFields", 20},
    };
    // The map has 47 entries as well, so together with the lookup below each record type needs its
    // own row. A new event record has to be entered in the map and in this count.
    ASSERT_EQ(EventRecords::Count, 47u);
    EventRecords::ForEach([&]<class R>() {
        SCOPED_TRACE(std::string(TypeName<R>()));
        ASSERT_TRUE(sizes.contains(TypeName<R>()));
        EXPECT_EQ(RecordBytes(R{}).size(), sizes.at(TypeName<R>()));
        // Every event record ends with the base record.
        Bytes bytes = RecordBytes(R{});
        SimulationEventFields base;
        // A text and a target of four different bytes make the tail recognisable. With a default
        // base, zeros belonging to other fields could match it by chance.
        base.eventType = "e";
        base.target = 0xABCDEF01;
        R marked{};
        bool set = false;
        BaseMarker marker{base, set};
        // The base record contains no other base to find, so it is assigned directly. The branch
        // must be if constexpr, because that assignment would not compile for the other record
        // types.
        if constexpr (std::is_same_v<R, SimulationEventFields>) {
            marked = base;
            set = true;
        } else {
            marked.Fields(marker);
        }
        // If the marker met no base record, the comparison below would have nothing to prove, so
        // the check stops here.
        ASSERT_TRUE(set);
        Bytes markedBytes = RecordBytes(marked);
        Bytes tail = RecordBytes(base);
        // Guards the subtraction below: a record shorter than the tail would move the iterator in
        // front of the buffer.
        ASSERT_GE(markedBytes.size(), tail.size());
        // Compares the last bytes of the marked record with the base record on its own. A field
        // written after the base would shift the tail and fail the check.
        EXPECT_TRUE(std::equal(tail.begin(), tail.end(), markedBytes.end() - tail.size()));
    });
}

TEST(ClientGameServer, FloatsTravelBitForBit) {
    MsgLinearTrajectoryEventMessage linear;
    // Negative zero compares equal to zero, so a lost sign would pass an ordinary comparison. The
    // check further down therefore looks at the bits.
    linear.linearTrajectoryEventFields.velocity = {-0.0f, std::numeric_limits<float>::infinity()};
    auto& base =
        linear.linearTrajectoryEventFields.trajectoryEventFields.cardEventFields.simulationEventFields;
    base.startTimestamp = std::bit_cast<float>(0x7FC00123u);  // a not-a-number with a payload
    base.endTimestamp = -std::numeric_limits<float>::infinity();
    DecodedMessage decoded = Decode(FrameOf(linear));
    ASSERT_TRUE(decoded && decoded.result);
    const auto& back = As<MsgLinearTrajectoryEventMessage>(decoded).linearTrajectoryEventFields;
    EXPECT_EQ(std::bit_cast<uint32_t>(back.velocity.x), 0x80000000u);
    EXPECT_TRUE(std::isinf(back.velocity.y));
    const auto& backBase = back.trajectoryEventFields.cardEventFields.simulationEventFields;
    // A not-a-number is unequal even to itself, so the bits are compared. This also shows that the
    // payload 0x123 survived and was not replaced by a standard pattern.
    EXPECT_EQ(std::bit_cast<uint32_t>(backBase.startTimestamp), 0x7FC00123u);
    // Infinity compares equal to itself, so an ordinary comparison is enough here, and it covers
    // the sign too.
    EXPECT_EQ(backBase.endTimestamp, -std::numeric_limits<float>::infinity());
}

TEST(ClientGameServer, ServerMessagesRaiseTheirEventsAndClientMessagesAreDropped) {
    int accepted = 0;
    auto token = MessageHandlers::OnMsgAcceptClientReceived().Subscribe([&](const MsgAcceptClient& m) {
        EXPECT_EQ(m.levelId, 3);
        ++accepted;
    });
    MsgAcceptClient accept;
    accept.levelId = 3;
    // A message built by hand reaches the subscriber just as a decoded one does: CallHandler uses
    // the message's type and fields, not the way it was made.
    accept.CallHandler();
    EXPECT_EQ(accepted, 1);

    int health = 0;
    auto healthToken = MessageHandlers::OnMsgHealthEventMessageReceived().Subscribe(
        [&](const MsgHealthEventMessage&) { ++health; });
    DecodedMessage decoded = Decode(FrameOf(MsgHealthEventMessage{}));
    ASSERT_TRUE(decoded && decoded.result);
    decoded.message->CallHandler();
    // The subscriber was there before decoding, and the count is still 1. Decoding raises no event
    // by itself; CallHandler does.
    EXPECT_EQ(health, 1);

    // A message only the client sends, received from the server: decoded, logged, reaches no subscriber.
    int played = 0;
    auto playToken =
        MessageHandlers::OnMsgPlayCardReceived().Subscribe([&](const MsgPlayCard&) { ++played; });
    DecodedMessage echoed = Decode(FrameOf(MsgPlayCard{}));
    // Decoding succeeds for a client message too, so the direction is not checked by the factory
    // but when the handler is called.
    ASSERT_TRUE(echoed && echoed.result);
    // The capture starts before CallHandler, since that call is what writes the expected line.
    rt::LogCapture log;
    echoed.message->CallHandler();
    EXPECT_EQ(played, 0);
    EXPECT_TRUE(log.Has(
        "[KyMessage] PlayCard 0x0610 (CliGamSer) is only sent from this side; received one is dropped"));
}

}  // namespace
