// The records that the game server's simulation event messages carry. Each record but
// SimulationEventFields holds the record it extends as its last field, so on the wire a record's own fields
// come first and every event ends with SimulationEventFields. Enumeration members travel as their names
// (the text is kept as received; the simulation events parse it), ratios as uint16 with 1000 for 1.0,
// object handles as the packed uint32. The text form of a record is its type name (Core::TypeName).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/core/KyFields.h"
#include "net/shared/UlmMessageStructs.h"

namespace Kyr::Mobile::Messaging::ClientGameServer {

using Vector = Ulm::Messaging::UlmMessageStructs::Vector;

// The base of every event, written last.
struct SimulationEventFields {
    // Text on the wire, so it can hold a name that no receiver knows. Code that acts on an event
    // should choose by message type and leave this string as it came.
    std::string eventType;  // carried unread: the kind of an event is its message type
    uint32_t target = 0;    // packed object handle
    float startTimestamp = 0;
    // The default is 0, not -1, so a record built by hand for an open-ended event has to set this
    // field. Test for -1 before taking a duration: with startTimestamp 12.5 and no end, end minus
    // start gives -13.5.
    float endTimestamp = 0;  // -1: no end
    // The times are 32-bit floats, so their steps grow with their size: from 16384 up to 32768
    // neighbouring values are 1/512 apart. Compare times with a tolerance unless both came from
    // the same field.
    float serverSimulatedAt = 0;

    // The one list of this record's members for a visitor of any type. The visitor receives each
    // name with a reference to the member, and the function is not const, so a visitor may fill
    // the members as well as read them. The order of the calls is the wire order, so moving,
    // adding or dropping a call changes the format for both ends. A new member also needs a call
    // here, since nothing ties the two lists together.
    template <class V>
    void Fields(V& v) {
        v("eventType", eventType);
        v("target", target);
        v("startTimestamp", startTimestamp);
        v("endTimestamp", endTimestamp);
        v("serverSimulatedAt", serverSimulatedAt);
    }
    // Compares the members themselves, not what they mean: enumeration names must match letter for
    // letter and floats exactly. A record that holds a NaN is therefore unequal even to itself.
    bool operator==(const SimulationEventFields&) const = default;
};

// Events that a card play can cause; cardPlayCount 0 means no card play.
struct CardEventFields {
    // Only records that reach SimulationEventFields through this one carry the count. The
    // trajectory records do so by way of TrajectoryEventFields; records that hold
    // SimulationEventFields directly have no place for it.
    uint16_t cardPlayCount = 0;
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("cardPlayCount", cardPlayCount);
        // Handing over the nested record as a member of its own is what builds the chain: the
        // visitor meets a record type here and goes on to that record's own Fields. It has to stay
        // the last call, or the base would no longer end the event.
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const CardEventFields&) const = default;
};

// Motion records.

struct TrajectoryEventFields {
    // Both ends of the path are written for every kind of trajectory, also when the event has no
    // end time, so a reader must look at endTimestamp in the base before it relies on endPosition.
    Vector startPosition;
    Vector endPosition;
    // Travels beside the message type and is not checked against it here. The derived record that
    // is read follows from its own type, not from this text.
    std::string trajectoryType;  // name of TrajectoryType
    CardEventFields cardEventFields;

    template <class V>
    void Fields(V& v) {
        v("startPosition", startPosition);
        v("endPosition", endPosition);
        v("trajectoryType", trajectoryType);
        v("cardEventFields", cardEventFields);
    }
    bool operator==(const TrajectoryEventFields&) const = default;
};

// Flattened, the wire order is velocity, startPosition, endPosition, trajectoryType,
// cardPlayCount, eventType, target, startTimestamp, endTimestamp, serverSimulatedAt. Every step
// outward puts its fields in front of those of the record it extends.
struct LinearTrajectoryEventFields {
    // The case without an end is endTimestamp -1 in the innermost record, reached through
    // trajectoryEventFields.cardEventFields.simulationEventFields. The velocity is sent in both
    // cases, so the layout does not depend on it.
    Vector velocity;  // used when the event has no end
    TrajectoryEventFields trajectoryEventFields;

    template <class V>
    void Fields(V& v) {
        v("velocity", velocity);
        v("trajectoryEventFields", trajectoryEventFields);
    }
    bool operator==(const LinearTrajectoryEventFields&) const = default;
};

struct PhysicsTrajectoryEventFields {
    Vector initialVelocity;
    // Gravity and friction are plain floats with no scale of 1000, unlike the uint16 ratios in
    // other records. Both have the same type, so swapping their calls in Fields would still
    // compile and would silently exchange the values.
    float gravity = 0;
    float friction = 0;
    bool grounded = false;
    TrajectoryEventFields trajectoryEventFields;

    template <class V>
    void Fields(V& v) {
        v("initialVelocity", initialVelocity);
        v("gravity", gravity);
        v("friction", friction);
        v("grounded", grounded);
        v("trajectoryEventFields", trajectoryEventFields);
    }
    bool operator==(const PhysicsTrajectoryEventFields&) const = default;
};

struct HomingTrajectoryEventFields {
    // A second handle next to target in SimulationEventFields. The two are separate fields under
    // separate names, so code that looks up objects has to pick the one it means.
    uint32_t homingTarget = 0;  // packed object handle
    // The two flags sit side by side with the same type. Their order in Fields is all that tells
    // them apart on a wire that is read by position.
    bool moveObjectCenter = false;
    bool aimTargetCenter = false;
    float speed = 0;
    Vector offset;
    TrajectoryEventFields trajectoryEventFields;

    template <class V>
    void Fields(V& v) {
        v("homingTarget", homingTarget);
        v("moveObjectCenter", moveObjectCenter);
        v("aimTargetCenter", aimTargetCenter);
        v("speed", speed);
        v("offset", offset);
        v("trajectoryEventFields", trajectoryEventFields);
    }
    bool operator==(const HomingTrajectoryEventFields&) const = default;
};

// The deepest chain here, five records long: this one, HomingTrajectoryEventFields,
// TrajectoryEventFields, CardEventFields and SimulationEventFields. A change to the fields of any
// of them changes the layout of this event as well.
struct ConstrainedHomingTrajectoryEventFields {
    Vector constraintDirection;
    // Extends the homing record rather than TrajectoryEventFields, so homingTarget, speed and
    // offset come from there and follow constraintDirection on the wire.
    HomingTrajectoryEventFields homingTrajectoryEventFields;

    template <class V>
    void Fields(V& v) {
        v("constraintDirection", constraintDirection);
        v("homingTrajectoryEventFields", homingTrajectoryEventFields);
    }
    bool operator==(const ConstrainedHomingTrajectoryEventFields&) const = default;
};

struct QuadraticBezierTrajectoryEventFields {
    // The numbering starts at 2, and there is no controlPoint1 in this record. The path's
    // startPosition and endPosition come with the nested TrajectoryEventFields.
    Vector controlPoint2;
    Vector controlPoint3;
    float speed = 0;
    float moveFactor = 0;
    TrajectoryEventFields trajectoryEventFields;

    template <class V>
    void Fields(V& v) {
        v("controlPoint2", controlPoint2);
        v("controlPoint3", controlPoint3);
        v("speed", speed);
        v("moveFactor", moveFactor);
        v("trajectoryEventFields", trajectoryEventFields);
    }
    bool operator==(const QuadraticBezierTrajectoryEventFields&) const = default;
};

struct RotateAroundTrajectoryEventFields {
    // A handle and not a position: the centre is given relative to an object, with centerOffset
    // beside it. As in the homing record, it is separate from target in the base.
    uint32_t centerTarget = 0;  // packed object handle
    Vector centerOffset;
    float speedInRadians = 0;
    float followSpeed = 0;
    TrajectoryEventFields trajectoryEventFields;

    template <class V>
    void Fields(V& v) {
        v("centerTarget", centerTarget);
        v("centerOffset", centerOffset);
        v("speedInRadians", speedInRadians);
        v("followSpeed", followSpeed);
        v("trajectoryEventFields", trajectoryEventFields);
    }
    bool operator==(const RotateAroundTrajectoryEventFields&) const = default;
};

struct StickToObjectEventFields {
    // The object that is stuck to, as opposed to target in the base. The nested trajectory still
    // brings startPosition, endPosition and trajectoryType, so these are on the wire here too.
    uint32_t objectToStickTo = 0;  // packed object handle
    Vector stickOffset;
    TrajectoryEventFields trajectoryEventFields;

    template <class V>
    void Fields(V& v) {
        v("objectToStickTo", objectToStickTo);
        v("stickOffset", stickOffset);
        v("trajectoryEventFields", trajectoryEventFields);
    }
    bool operator==(const StickToObjectEventFields&) const = default;
};

// Card, object-state and player records.

struct GameOverEventFields {
    // The default 0 is not the mark for a missing winner. A record built for a game without one
    // must set 255 explicitly, and a reader must test for 255 before using the value as a player
    // id.
    uint8_t winnerId = 0;    // 255: no winner
    // Sent as a number, unlike the enumerations that travel as names. Renumbering the enumeration
    // would therefore change the meaning of the message without any error in reading it.
    uint8_t lossReason = 0;  // a LossReason value
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("winnerId", winnerId);
        v("lossReason", lossReason);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const GameOverEventFields&) const = default;
};

struct CardPlayedEventFields {
    // Signed, so a negative value is an ordinary hash and must not be taken for a missing card.
    int32_t cardGUIDHash = 0;
    Vector position;
    // Three flags in a row share one type. Keep their calls in Fields in this order, since an
    // exchange would compile and only show as wrong behaviour at the receiver.
    bool isPower = false;
    bool displayCardPlayedVisual = false;
    bool displayCardSpawnFillDelay = false;
    uint8_t playerId = 0;
    CardEventFields cardEventFields;

    template <class V>
    void Fields(V& v) {
        v("cardGUIDHash", cardGUIDHash);
        v("position", position);
        v("isPower", isPower);
        v("displayCardPlayedVisual", displayCardPlayedVisual);
        v("displayCardSpawnFillDelay", displayCardSpawnFillDelay);
        v("playerId", playerId);
        v("cardEventFields", cardEventFields);
    }
    bool operator==(const CardPlayedEventFields&) const = default;
};

struct ObjectLifetimeEventFields {
    std::string objectType;  // name of ObjectType
    int32_t configGUIDHash = 0;
    Vector startPosition;
    uint8_t playerID = 0;
    uint8_t level = 0;
    // Thousandths of the life per second: 50 means 0.05, so without regeneration a full life would
    // be gone after 1000 / 50 = 20 seconds. Being unsigned, loss and regeneration each need a
    // field of their own, and a rate below 0.001 cannot be expressed.
    uint16_t lifeRatioLostPerSecond = 0;   // ratio x1000
    uint16_t lifeRegenRatioPerSecond = 0;  // ratio x1000
    bool hasCustomCollider = false;
    // Sending the size in every case keeps the layout the same whatever the flag says. The
    // comparison below knows nothing of the flag either: two records without a custom collider are
    // still unequal when their unused sizes differ.
    Vector customColliderSize;  // always present; meaningful when hasCustomCollider
    CardEventFields cardEventFields;

    template <class V>
    void Fields(V& v) {
        v("objectType", objectType);
        v("configGUIDHash", configGUIDHash);
        v("startPosition", startPosition);
        v("playerID", playerID);
        v("level", level);
        v("lifeRatioLostPerSecond", lifeRatioLostPerSecond);
        v("lifeRegenRatioPerSecond", lifeRegenRatioPerSecond);
        v("hasCustomCollider", hasCustomCollider);
        v("customColliderSize", customColliderSize);
        v("cardEventFields", cardEventFields);
    }
    bool operator==(const ObjectLifetimeEventFields&) const = default;
};

struct HealthEventFields {
    // Divide by 1000 to get the ratio: 750 is 0.75. The type reaches 65535, or 65.535, so the
    // field itself does not hold the ratio to 1.0.
    uint16_t newHealthRatio = 0;         // ratio x1000
    uint16_t newArmorRatio = 0;          // ratio x1000
    // A number on the wire and not a name, so the values of the enumeration are part of the
    // format.
    uint8_t newAnimationDamageType = 0;  // a DamageAnimationType value
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("newHealthRatio", newHealthRatio);
        v("newArmorRatio", newArmorRatio);
        v("newAnimationDamageType", newAnimationDamageType);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const HealthEventFields&) const = default;
};

struct ArmorEventFields {
    // Scaled by 1000 like the uint16 ratios but sent as a float, so it can carry parts of a
    // thousandth: 12.5 stands for 0.0125 per second. It still has to be divided by 1000, which the
    // type alone does not suggest.
    float armorRegenRatioPerSecond = 0;  // the ratio times 1000
    float armorRefreshTime = 0;          // seconds
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("armorRegenRatioPerSecond", armorRegenRatioPerSecond);
        v("armorRefreshTime", armorRefreshTime);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const ArmorEventFields&) const = default;
};

struct ManaEventFields {
    // The three amounts are plain floats without the factor of 1000. Nothing in the record checks
    // that startMana, mana and manaSpent agree with one another.
    float startMana = 0;
    float mana = 0;
    float manaSpent = 0;
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("startMana", startMana);
        v("mana", mana);
        v("manaSpent", manaSpent);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const ManaEventFields&) const = default;
};

struct IsObjectiveEventFields {
    std::string objectiveCategory;  // name of ObjectiveCategory
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("objectiveCategory", objectiveCategory);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const IsObjectiveEventFields&) const = default;
};

// The receiving player's hand. A count over the cap ends the reading of the record.
struct PlayerHandEventFields {
    // The cap is handed to the visitor with the vector in Fields. It limits the number of hashes,
    // not handSize, and both ends need the same value: raising it on the sender alone would make
    // the receiver stop at a fifth hash.
    static constexpr uint32_t cCardGUIDHashes = 4;

    // A loop over the slots needs both limits, handSize and cardGUIDHashes.size(): the record can
    // hold handSize 3 with only two hashes.
    uint8_t handSize = 0;  // occupied slots, filled from the first hashes; not checked against them
    std::vector<int32_t> cardGUIDHashes;
    int32_t nextCardGUIDHash = 0;
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("handSize", handSize);
        // The one call in these records with a third argument, so a visitor for them must also
        // accept a vector with a cap. With a count of 5 the reading ends here, and
        // nextCardGUIDHash and the base that follow are not read.
        v("cardGUIDHashes", cardGUIDHashes, cCardGUIDHashes);
        v("nextCardGUIDHash", nextCardGUIDHash);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const PlayerHandEventFields&) const = default;
};

struct PlayerPowerEventFields {
    int32_t powerGUIDHash = 0;
    // The target is packed, so take its index out before comparing it with a player id; the raw
    // uint32 is not the id.
    SimulationEventFields simulationEventFields;  // target index: the receiving player's id

    template <class V>
    void Fields(V& v) {
        v("powerGUIDHash", powerGUIDHash);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const PlayerPowerEventFields&) const = default;
};

struct PointCollectedEventFields {
    uint8_t playerId = 0;
    uint8_t pointsNumber = 0;
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("playerId", playerId);
        v("pointsNumber", pointsNumber);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const PointCollectedEventFields&) const = default;
};

struct FillEventFields {
    uint8_t playerId = 0;
    // The two fill values use different scales. With startFill 250 and fillSpeed 0.5, the fill one
    // second later is 250 / 1000 + 0.5 = 0.75; adding the raw numbers would give 250.5.
    uint16_t startFill = 0;  // ratio x1000
    float fillSpeed = 0;     // fill per second
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("playerId", playerId);
        v("startFill", startFill);
        v("fillSpeed", fillSpeed);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const FillEventFields&) const = default;
};

// Level area, platform and zone records. Group ids name the level's groups.

struct EnablePlatforms2DEventFields {
    uint8_t platformsGroupID = 0;
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("platformsGroupID", platformsGroupID);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const EnablePlatforms2DEventFields&) const = default;
};

// Has the same members as the enabling record and remains a type of its own, because the type name
// is part of a record's text form. Merging the two into one struct would lose that difference.
struct RemovePlatforms2DEventFields {
    uint8_t platformsGroupID = 0;
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("platformsGroupID", platformsGroupID);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const RemovePlatforms2DEventFields&) const = default;
};

struct EnableNoActionAreasEventFields {
    uint8_t noActionAreasGroupID = 0;
    uint8_t noActionAreasType = 0;  // a NoActionArea.Type value
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("noActionAreasGroupID", noActionAreasGroupID);
        v("noActionAreasType", noActionAreasType);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const EnableNoActionAreasEventFields&) const = default;
};

struct RemoveNoActionAreasEventFields {
    uint8_t noActionAreasGroupID = 0;
    // Removal names the type as well as the group, as enabling does, so a receiver can match on
    // the pair and not on the group id alone.
    uint8_t noActionAreasType = 0;  // a NoActionArea.Type value
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("noActionAreasGroupID", noActionAreasGroupID);
        v("noActionAreasType", noActionAreasType);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const RemoveNoActionAreasEventFields&) const = default;
};

struct EnableGoalZonesEventFields {
    // With a lower-left corner of x 10 and a size of x 4, the zone spans 10 to 14. Do not share
    // this arithmetic with ToggleStreamEventFields, whose position is a centre.
    Vector position;  // lower-left corner
    Vector size;
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("position", position);
        v("size", size);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const EnableGoalZonesEventFields&) const = default;
};

struct RemoveGoalZonesEventFields {
    // There is no group id or size here, so apart from the base fields the position is all that
    // says which zone is meant. It has to be the same corner that the enabling event gave.
    Vector position;
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("position", position);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const RemoveGoalZonesEventFields&) const = default;
};

struct RemoveColliderAreasEventFields {
    // A layer number and not a name, so the numbering of the layers is part of the message format.
    // The group id stands beside it in a separate byte.
    uint8_t layer = 0;  // a Layers.Layer value
    uint8_t groupId = 0;
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("layer", layer);
        v("groupId", groupId);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const RemoveColliderAreasEventFields&) const = default;
};

struct RemoveFogBlockerEventFields {
    uint8_t fogBlockerGroupID = 0;
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("fogBlockerGroupID", fogBlockerGroupID);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const RemoveFogBlockerEventFields&) const = default;
};

struct LockZoneEventFields {
    // The number describes the state before the event, not after it: 2 means that two automatic
    // zones were still unlocked when this lock came.
    uint8_t autoLockZonesNumber = 0;  // automatic lock zones still unlocked before this lock
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("autoLockZonesNumber", autoLockZonesNumber);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const LockZoneEventFields&) const = default;
};

struct ToggleStreamEventFields {
    bool enable = false;
    Vector position;              // centre of the stream's area
    std::string streamDirection;  // name of ToggleStreamEvent.StreamDirection
    std::string streamType;       // name of ToggleStreamEvent.StreamType
    // Measured around the centre: position x 10 with serverSizeX 4 covers 8 to 12. As whole
    // numbers the sizes cannot carry a fraction of a level unit, while position can.
    uint16_t serverSizeX = 0;     // whole level units
    uint16_t serverSizeY = 0;
    CardEventFields cardEventFields;

    template <class V>
    void Fields(V& v) {
        v("enable", enable);
        v("position", position);
        v("streamDirection", streamDirection);
        v("streamType", streamType);
        v("serverSizeX", serverSizeX);
        v("serverSizeY", serverSizeY);
        v("cardEventFields", cardEventFields);
    }
    bool operator==(const ToggleStreamEventFields&) const = default;
};

// Visual records.

struct ScaleEventFields {
    // 1500 stands for a scale of 1.5. The unsigned type cannot hold a negative scale, and 65.535
    // is the largest it can express.
    uint16_t serverStartScaleX = 0;  // ratio x1000
    uint16_t serverStartScaleY = 0;  // ratio x1000
    std::string scalingAxis;         // name of ScaleEvent.ScalingAxis
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("serverStartScaleX", serverStartScaleX);
        v("serverStartScaleY", serverStartScaleY);
        v("scalingAxis", scalingAxis);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const ScaleEventFields&) const = default;
};

struct LinearScaleEventFields {
    // Not in thousandths, unlike the start scales in the nested record. From serverStartScaleX
    // 1500 with speed x 0.5, the scale after two seconds is 1500 / 1000 + 0.5 * 2 = 2.5.
    Vector speed;        // scale change per second, plain floats
    // The shift by one lets an unsigned byte carry -1, so subtract 1 in a signed type after
    // reading. The default 0 therefore means pivot -1; a centred pivot has to be set to 1.
    uint8_t pivotX = 0;  // pivot plus 1: 0, 1, 2 for -1, 0, +1
    uint8_t pivotY = 0;
    ScaleEventFields scaleEventFields;

    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("pivotX", pivotX);
        v("pivotY", pivotY);
        v("scaleEventFields", scaleEventFields);
    }
    bool operator==(const LinearScaleEventFields&) const = default;
};

struct ScaleStartToEndEventFields {
    // The start scales are separate for each axis but the end is shared: starts of 1000 and 500
    // with an end of 2000 go from 1.0 and 0.5 to 2.0 on both axes.
    uint16_t serverEndScale = 0;  // ratio x1000, both axes
    ScaleEventFields scaleEventFields;

    template <class V>
    void Fields(V& v) {
        v("serverEndScale", serverEndScale);
        v("scaleEventFields", scaleEventFields);
    }
    bool operator==(const ScaleStartToEndEventFields&) const = default;
};

struct AnimationEventFields {
    std::string animation;  // name of Messages.Animation
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("animation", animation);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const AnimationEventFields&) const = default;
};

struct IkEventFields {
    std::string action;  // name of IkAction
    Vector position;
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("action", action);
        v("position", position);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const IkEventFields&) const = default;
};

struct LookAtEventFields {
    Vector position;
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("position", position);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const LookAtEventFields&) const = default;
};

struct SpineEventFields {
    std::string spineEvent;  // name of SpineEventType
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("spineEvent", spineEvent);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const SpineEventFields&) const = default;
};

struct FlipEventFields {
    // The text stays as received, so a comparison has to use the exact spelling, including the
    // lower-case "none"; "None" would not match it.
    std::string flip;  // name of Flip ("none" is lower-case)
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("flip", flip);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const FlipEventFields&) const = default;
};

struct VisibilityEventFields {
    std::string visibility;  // name of VisibilityEvent.VisibilityType
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("visibility", visibility);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const VisibilityEventFields&) const = default;
};

struct FxBehaviourEventFields {
    std::string fxBehaviour;  // name of FxBehaviour
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("fxBehaviour", fxBehaviour);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const FxBehaviourEventFields&) const = default;
};

struct CardPlayedVisualEventFields {
    bool hideVisual = false;
    // A count of visuals, not an id or a flag; the byte limits it to 255 for one event.
    uint8_t chargeVisualsToRemove = 0;
    CardEventFields cardEventFields;

    template <class V>
    void Fields(V& v) {
        v("hideVisual", hideVisual);
        v("chargeVisualsToRemove", chargeVisualsToRemove);
        v("cardEventFields", cardEventFields);
    }
    bool operator==(const CardPlayedVisualEventFields&) const = default;
};

// Boss and catch-up cannon records.

struct Ch3BossPartDamagingEventFields {
    // Both members are strings, so exchanging their calls in Fields would compile and would put a
    // state name where the receiver expects a quadrant.
    std::string state;  // name of PartDamageState; written before the quadrant
    std::string quad;   // name of Quadrant
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("state", state);
        v("quad", quad);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const Ch3BossPartDamagingEventFields&) const = default;
};

struct BossCh3WeaponActionEventFields {
    std::string action;  // name of Ch3BossAction
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("action", action);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const BossCh3WeaponActionEventFields&) const = default;
};

struct QuadSwitchEventFields {
    std::string quad;  // name of Quadrant
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("quad", quad);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const QuadSwitchEventFields&) const = default;
};

struct EnableCannonTriggerAreasEventFields {
    uint8_t cannonTriggerAreasGroupID = 0;
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("cannonTriggerAreasGroupID", cannonTriggerAreasGroupID);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const EnableCannonTriggerAreasEventFields&) const = default;
};

// EventRecords below lists every record struct of this namespace, the nested bases included. A
// record that is added, renamed or removed has to be changed there as well, since the list is kept
// by hand.
struct RemoveCannonTriggerAreasEventFields {
    uint8_t cannonTriggerAreasGroupID = 0;
    SimulationEventFields simulationEventFields;

    template <class V>
    void Fields(V& v) {
        v("cannonTriggerAreasGroupID", cannonTriggerAreasGroupID);
        v("simulationEventFields", simulationEventFields);
    }
    bool operator==(const RemoveCannonTriggerAreasEventFields&) const = default;
};

using EventRecords = Core::KyRecordList<
    SimulationEventFields, CardEventFields, TrajectoryEventFields, LinearTrajectoryEventFields,
    PhysicsTrajectoryEventFields, HomingTrajectoryEventFields, ConstrainedHomingTrajectoryEventFields,
    QuadraticBezierTrajectoryEventFields, RotateAroundTrajectoryEventFields, StickToObjectEventFields,
    GameOverEventFields, CardPlayedEventFields, ObjectLifetimeEventFields, HealthEventFields,
    ArmorEventFields, ManaEventFields, IsObjectiveEventFields, PlayerHandEventFields, PlayerPowerEventFields,
    PointCollectedEventFields, FillEventFields, EnablePlatforms2DEventFields, RemovePlatforms2DEventFields,
    EnableNoActionAreasEventFields, RemoveNoActionAreasEventFields, EnableGoalZonesEventFields,
    RemoveGoalZonesEventFields, RemoveColliderAreasEventFields, RemoveFogBlockerEventFields,
    LockZoneEventFields, ToggleStreamEventFields, ScaleEventFields, LinearScaleEventFields,
    ScaleStartToEndEventFields, AnimationEventFields, IkEventFields, LookAtEventFields, SpineEventFields,
    FlipEventFields, VisibilityEventFields, FxBehaviourEventFields, CardPlayedVisualEventFields,
    Ch3BossPartDamagingEventFields, BossCh3WeaponActionEventFields, QuadSwitchEventFields,
    EnableCannonTriggerAreasEventFields, RemoveCannonTriggerAreasEventFields>;

}  // namespace Kyr::Mobile::Messaging::ClientGameServer
