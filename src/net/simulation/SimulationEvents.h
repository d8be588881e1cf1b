// The event kinds that are neither motions, scalings, mana changes nor hands: match start and end, card
// plays, health and armour, object lifetimes, the level's areas, zones and streams, animation cues, the boss
// and the catch-up cannon. Each is its record's values behind properties, converted as SimulationEvent.h
// says; the match controller plays each kind back from them.
#pragma once

#include <cstdint>

#include "Vector2.h"
#include "net/simulation/SimulationEvent.h"

namespace ProjectVantor::Messages {

// The engine's integer 2D vector, as a stream's size is given.
using Vector2Int = rt::Vector2Int;

// The start timestamp tells the phase: -1000 the intro, another negative value the countdown (its magnitude
// in whole seconds is shown), 0 the start of the match clock, with the match's duration as end timestamp.
class GameStartEvent final : public SimulationEvent {
public:
    // Takes the bare common record, because the phase and the duration both travel in the
    // timestamps. A reader has to test for -1000 before the general negative case, since -1000 is
    // below zero too and would otherwise count as a countdown.
    explicit GameStartEvent(const Records::SimulationEventFields& fields) : SimulationEvent(fields) {}
    // Inside the class the name EventType means this method, which hides the enum of the same
    // name, so the return type and the enumerator both need the Messages:: prefix. The overrides
    // further down are qualified for the same reason.
    Messages::EventType EventType() const override { return Messages::EventType::GameStarted; }
};

// How the match ended. Both values stay raw bytes, so 255 and a reason that the enum doesn't name
// come through unchanged.
class GameOverEvent final : public SimulationEvent {
public:
    // The factory passes the message's EventRecord() straight to this constructor through
    // allocate_shared, so the parameter has to accept what that message returns. The common part
    // of the record goes to the base and the rest is copied, so the members here don't refer back
    // to the record.
    explicit GameOverEvent(const Records::GameOverEventFields& fields)
        : SimulationEvent(fields.simulationEventFields),
          winnerId_(fields.winnerId),
          lossReason_(fields.lossReason) {}
    Messages::EventType EventType() const override { return Messages::EventType::GameOver; }

    // Compare with 255 before using the id as an index.
    uint8_t WinnerId() const { return winnerId_; }      // 255: no winner
    // Not cast here, unlike AnimationType() in HealthEvent; a reader converts it or compares it as
    // a number.
    uint8_t LossReason() const { return lossReason_; }  // a LossReason value, kept as sent

private:
    uint8_t winnerId_;
    uint8_t lossReason_;
};

// A card play. It extends CardEvent, so the constructor passes on the record's card part instead
// of the common part. The factory still returns it as a SimulationEvent, so CardEvent has to stay
// publicly derived from that class.
class CardPlayedEvent final : public CardEvent {
public:
    explicit CardPlayedEvent(const Records::CardPlayedEventFields& fields)
        : CardEvent(fields.cardEventFields),
          cardGUIDHash_(fields.cardGUIDHash),
          position_(ToVector2(fields.position)),
          isPower_(fields.isPower),
          displayCardPlayedVisual_(fields.displayCardPlayedVisual),
          displayCardSpawnFillDelay_(fields.displayCardSpawnFillDelay),
          playerId_(fields.playerId) {}
    Messages::EventType EventType() const override { return Messages::EventType::CardPlayed; }

    // Identifies the card by equality; the order of two hashes means nothing, and the signed type
    // allows negative values.
    int32_t CardGUIDHash() const { return cardGUIDHash_; }
    Vector2 Position() const { return position_; }
    // This class neither derives the three flags from one another nor checks them against one
    // another, so a reader has to look at each.
    bool IsPower() const { return isPower_; }
    bool DisplayCardPlayedVisual() const { return displayCardPlayedVisual_; }
    bool DisplayCardSpawnFillDelay() const { return displayCardSpawnFillDelay_; }
    uint8_t PlayerId() const { return playerId_; }

private:
    int32_t cardGUIDHash_;
    Vector2 position_;
    bool isPower_;
    bool displayCardPlayedVisual_;
    bool displayCardSpawnFillDelay_;
    uint8_t playerId_;
};

// Carries the new ratios themselves and not the change, so applying the same event twice leaves
// the same result.
class HealthEvent final : public SimulationEvent {
public:
    explicit HealthEvent(const Records::HealthEventFields& fields)
        : SimulationEvent(fields.simulationEventFields),
          newHealthRatio_(fields.newHealthRatio),
          newArmorRatio_(fields.newArmorRatio),
          animationType_(fields.newAnimationDamageType) {}
    Messages::EventType EventType() const override { return Messages::EventType::Health; }

    // The ratio is carried as thousandths in 16 bits: 750 reads back as 0.75. The cast makes this
    // a float division whatever the constant's type is; an integer division would give 0 for every
    // ratio below 1.
    float NewHealthRatio() const { return static_cast<float>(newHealthRatio_) / FLOAT_TO_USHORT; }
    // Not clamped: the 16 bits allow up to 65535, which reads as 65.535, so a reader that needs 0
    // to 1 has to limit the value itself.
    float NewArmorRatio() const { return static_cast<float>(newArmorRatio_) / FLOAT_TO_USHORT; }
    // The byte taken as the member of that value, also when it names none.
    DamageAnimationType AnimationType() const { return static_cast<DamageAnimationType>(animationType_); }

private:
    uint16_t newHealthRatio_;
    uint16_t newArmorRatio_;
    // Any byte value can be here, so a switch over AnimationType() needs a default branch.
    uint8_t animationType_;
};

// The two floats have different scales: the rate is carried in thousandths, the time in plain
// seconds.
class ArmorEvent final : public SimulationEvent {
public:
    explicit ArmorEvent(const Records::ArmorEventFields& fields)
        : SimulationEvent(fields.simulationEventFields),
          armorRegenRatioPerSecond_(fields.armorRegenRatioPerSecond),
          armorRefreshTime_(fields.armorRefreshTime) {}
    Messages::EventType EventType() const override { return Messages::EventType::Armor; }

    // The field is a float already, so the division needs no cast, and rates finer than a
    // thousandth survive. A carried 250 gives 0.25 a second, which fills an empty bar in 4
    // seconds.
    float ArmorRegenRatioPerSecond() const { return armorRegenRatioPerSecond_ / FLOAT_TO_USHORT; }
    float ArmorRefreshTime() const { return armorRefreshTime_; }  // seconds; 0 or less: no refresh gauge

private:
    float armorRegenRatioPerSecond_;  // times 1000, as carried
    float armorRefreshTime_;
};

// The target is stunned from the start to the end timestamp.
class StunEvent final : public SimulationEvent {
public:
    // Has no fields of its own: the length of the stun is the end minus the start timestamp, and
    // both are in the common fields, as is the target.
    explicit StunEvent(const Records::SimulationEventFields& fields) : SimulationEvent(fields) {}
    Messages::EventType EventType() const override { return Messages::EventType::Stun; }
};

// The target object exists from the start to the end timestamp.
class ObjectLifetimeEvent final : public CardEvent {
public:
    // The object type arrives as a member name and is parsed once here, so readers compare enum
    // values and not names. The two life rates stay in their carried form until they are read.
    explicit ObjectLifetimeEvent(const Records::ObjectLifetimeEventFields& fields)
        : CardEvent(fields.cardEventFields),
          objectType_(ParseMemberName<Messages::ObjectType>(fields.objectType)),
          configGUIDHash_(fields.configGUIDHash),
          startPosition_(ToVector2(fields.startPosition)),
          playerID_(fields.playerID),
          level_(fields.level),
          lifeRatioLostPerSecond_(fields.lifeRatioLostPerSecond),
          lifeRegenRatioPerSecond_(fields.lifeRegenRatioPerSecond),
          hasCustomCollider_(fields.hasCustomCollider),
          customColliderSize_(ToVector2(fields.customColliderSize)) {}
    Messages::EventType EventType() const override { return Messages::EventType::ObjectLifetime; }

    // This method hides the enum ObjectType within the class, which is why the type is written
    // with Messages:: here, in the constructor's parse and on the field.
    Messages::ObjectType ObjectType() const { return objectType_; }
    int32_t ConfigGUIDHash() const { return configGUIDHash_; }
    Vector2 StartPosition() const { return startPosition_; }
    uint8_t PlayerID() const { return playerID_; }
    uint8_t Level() const { return level_; }
    // Carried in thousandths: 50 gives 0.05 a second, so without regeneration a full life runs out
    // in 20 seconds. The smallest rate above zero is 0.001, which takes 1000 seconds.
    float LifeRatioLostPerSecond() const {
        return static_cast<float>(lifeRatioLostPerSecond_) / FLOAT_TO_USHORT;
    }
    // Loss and regeneration are separate unsigned values, so neither can be negative. The net
    // change a second is this rate minus LifeRatioLostPerSecond(), for example 0.02 - 0.05 =
    // -0.03.
    float LifeRegenRatioPerSecond() const {
        return static_cast<float>(lifeRegenRatioPerSecond_) / FLOAT_TO_USHORT;
    }
    // Check this before using the size: the constructor converts the record's size even when the
    // flag is false, so the size alone doesn't tell whether it applies.
    bool HasCustomCollider() const { return hasCustomCollider_; }
    Vector2 CustomColliderSize() const { return customColliderSize_; }  // meaningful with HasCustomCollider

private:
    Messages::ObjectType objectType_;
    int32_t configGUIDHash_;
    Vector2 startPosition_;
    uint8_t playerID_;
    uint8_t level_;
    uint16_t lifeRatioLostPerSecond_;
    uint16_t lifeRegenRatioPerSecond_;
    bool hasCustomCollider_;
    Vector2 customColliderSize_;
};

// Carries nothing beyond the common fields. The object's type, configuration and start position
// come with ObjectLifetimeEvent instead.
class ObjectSpawnedEvent final : public SimulationEvent {
public:
    explicit ObjectSpawnedEvent(const Records::SimulationEventFields& fields) : SimulationEvent(fields) {}
    Messages::EventType EventType() const override { return Messages::EventType::ObjectSpawned; }
};

// Gives an objective category, which is parsed from its member name when the event is built.
class IsObjectiveEvent final : public SimulationEvent {
public:
    explicit IsObjectiveEvent(const Records::IsObjectiveEventFields& fields)
        : SimulationEvent(fields.simulationEventFields),
          objectiveCategory_(ParseMemberName<Messages::ObjectiveCategory>(fields.objectiveCategory)) {}
    Messages::EventType EventType() const override { return Messages::EventType::IsObjective; }

    Messages::ObjectiveCategory ObjectiveCategory() const { return objectiveCategory_; }

private:
    Messages::ObjectiveCategory objectiveCategory_;
};

// The target's index is the receiving player's own id.
class PlayerPowerEvent final : public SimulationEvent {
public:
    // The power is the one value added to the common fields; whose power it is follows from the
    // target there.
    explicit PlayerPowerEvent(const Records::PlayerPowerEventFields& fields)
        : SimulationEvent(fields.simulationEventFields), powerGUIDHash_(fields.powerGUIDHash) {}
    Messages::EventType EventType() const override { return Messages::EventType::PlayerPower; }

    int32_t PowerGUIDHash() const { return powerGUIDHash_; }

private:
    int32_t powerGUIDHash_;
};

// Names a group, so one event covers the platforms of that group. The payload has the same form as
// that of EnablePlatforms2DEvent, so EventType() is what tells the two apart once they are held as
// SimulationEvent.
class RemovePlatforms2DEvent final : public SimulationEvent {
public:
    explicit RemovePlatforms2DEvent(const Records::RemovePlatforms2DEventFields& fields)
        : SimulationEvent(fields.simulationEventFields), platformsGroupID_(fields.platformsGroupID) {}
    Messages::EventType EventType() const override { return Messages::EventType::RemovePlatforms2D; }

    uint8_t PlatformsGroupID() const { return platformsGroupID_; }

private:
    uint8_t platformsGroupID_;
};

// Counterpart of RemovePlatforms2DEvent. The two are separate classes because each override
// returns one fixed kind; there is no flag in the payload that says which way the platforms go.
class EnablePlatforms2DEvent final : public SimulationEvent {
public:
    explicit EnablePlatforms2DEvent(const Records::EnablePlatforms2DEventFields& fields)
        : SimulationEvent(fields.simulationEventFields), platformsGroupID_(fields.platformsGroupID) {}
    Messages::EventType EventType() const override { return Messages::EventType::EnablePlatforms2D; }

    uint8_t PlatformsGroupID() const { return platformsGroupID_; }

private:
    uint8_t platformsGroupID_;
};

// Areas are given by a group id together with a type; matching on the id alone would ignore half
// of what was sent.
class RemoveNoActionAreasEvent final : public SimulationEvent {
public:
    explicit RemoveNoActionAreasEvent(const Records::RemoveNoActionAreasEventFields& fields)
        : SimulationEvent(fields.simulationEventFields),
          noActionAreasGroupID_(fields.noActionAreasGroupID),
          noActionAreasType_(fields.noActionAreasType) {}
    Messages::EventType EventType() const override { return Messages::EventType::RemoveNoActionAreas; }

    uint8_t NoActionAreasGroupID() const { return noActionAreasGroupID_; }
    // Stays a byte, because this value is sent as a number and not as a member name like the enums
    // that are parsed in other constructors. A value that the enum doesn't name passes through.
    uint8_t NoActionAreasType() const { return noActionAreasType_; }  // a NoActionArea.Type value

private:
    uint8_t noActionAreasGroupID_;
    uint8_t noActionAreasType_;
};

// Holds the same two values as RemoveNoActionAreasEvent with the opposite meaning, so code that
// handles both has to look at the kind first.
class EnableNoActionAreasEvent final : public SimulationEvent {
public:
    explicit EnableNoActionAreasEvent(const Records::EnableNoActionAreasEventFields& fields)
        : SimulationEvent(fields.simulationEventFields),
          noActionAreasGroupID_(fields.noActionAreasGroupID),
          noActionAreasType_(fields.noActionAreasType) {}
    Messages::EventType EventType() const override { return Messages::EventType::EnableNoActionAreas; }

    uint8_t NoActionAreasGroupID() const { return noActionAreasGroupID_; }
    uint8_t NoActionAreasType() const { return noActionAreasType_; }  // a NoActionArea.Type value

private:
    uint8_t noActionAreasGroupID_;
    uint8_t noActionAreasType_;
};

// Beyond the common fields the position is all there is to find the zones by: no size and no group
// id come with it.
class RemoveGoalZonesEvent final : public SimulationEvent {
public:
    explicit RemoveGoalZonesEvent(const Records::RemoveGoalZonesEventFields& fields)
        : SimulationEvent(fields.simulationEventFields), position_(ToVector2(fields.position)) {}
    Messages::EventType EventType() const override { return Messages::EventType::RemoveGoalZones; }

    Vector2 Position() const { return position_; }

private:
    Vector2 position_;
};

class EnableGoalZonesEvent final : public SimulationEvent {
public:
    explicit EnableGoalZonesEvent(const Records::EnableGoalZonesEventFields& fields)
        : SimulationEvent(fields.simulationEventFields),
          position_(ToVector2(fields.position)),
          size_(ToVector2(fields.size)) {}
    Messages::EventType EventType() const override { return Messages::EventType::EnableGoalZones; }

    // Together with Size() this spans the zone: corner (2, 3) and size (4, 2) reach to (6, 5),
    // with the centre at (4, 4). ToggleStreamEvent gives a centre instead, so shared placement
    // code has to shift one of them by half the size.
    Vector2 Position() const { return position_; }  // lower-left corner
    Vector2 Size() const { return size_; }

private:
    Vector2 position_;
    Vector2 size_;
};

// Trigger areas are addressed by the group id alone; no type byte goes with it as it does for the
// no-action areas.
class EnableCannonTriggerAreasEvent final : public SimulationEvent {
public:
    explicit EnableCannonTriggerAreasEvent(const Records::EnableCannonTriggerAreasEventFields& fields)
        : SimulationEvent(fields.simulationEventFields),
          cannonTriggerAreasGroupID_(fields.cannonTriggerAreasGroupID) {}
    Messages::EventType EventType() const override { return Messages::EventType::EnableCannonTriggerAreas; }

    uint8_t CannonTriggerAreasGroupID() const { return cannonTriggerAreasGroupID_; }

private:
    uint8_t cannonTriggerAreasGroupID_;
};

// Mirrors EnableCannonTriggerAreasEvent: the same single id, told apart by the kind.
class RemoveCannonTriggerAreasEvent final : public SimulationEvent {
public:
    explicit RemoveCannonTriggerAreasEvent(const Records::RemoveCannonTriggerAreasEventFields& fields)
        : SimulationEvent(fields.simulationEventFields),
          cannonTriggerAreasGroupID_(fields.cannonTriggerAreasGroupID) {}
    Messages::EventType EventType() const override { return Messages::EventType::RemoveCannonTriggerAreas; }

    uint8_t CannonTriggerAreasGroupID() const { return cannonTriggerAreasGroupID_; }

private:
    uint8_t cannonTriggerAreasGroupID_;
};

// The list of kinds has no event that enables a fog blocker group, so unlike platforms and trigger
// areas this removal has no counterpart.
class RemoveFogBlockerEvent final : public SimulationEvent {
public:
    explicit RemoveFogBlockerEvent(const Records::RemoveFogBlockerEventFields& fields)
        : SimulationEvent(fields.simulationEventFields), fogBlockerGroupID_(fields.fogBlockerGroupID) {}
    Messages::EventType EventType() const override { return Messages::EventType::RemoveFogBlocker; }

    uint8_t FogBlockerGroupID() const { return fogBlockerGroupID_; }

private:
    uint8_t fogBlockerGroupID_;
};

class LockZoneEvent final : public SimulationEvent {
public:
    explicit LockZoneEvent(const Records::LockZoneEventFields& fields)
        : SimulationEvent(fields.simulationEventFields), autoLockZonesNumber_(fields.autoLockZonesNumber) {}
    Messages::EventType EventType() const override { return Messages::EventType::LockZone; }

    // Automatic lock zones still unlocked before this lock.
    uint8_t AutoLockZonesNumber() const { return autoLockZonesNumber_; }

private:
    // Includes the zone being locked when that is an automatic one: a 3 here then leaves 2
    // unlocked afterwards.
    uint8_t autoLockZonesNumber_;
};

// Describes the fill as a straight line in time, a start value and a rate, so a reader can work
// out the fill at a given moment without further events. From 0.25 at 0.5 a second it reaches 1
// after 1.5 seconds.
class FillEvent final : public SimulationEvent {
public:
    explicit FillEvent(const Records::FillEventFields& fields)
        : SimulationEvent(fields.simulationEventFields),
          playerId_(fields.playerId),
          startFill_(fields.startFill),
          fillSpeed_(fields.fillSpeed) {}
    Messages::EventType EventType() const override { return Messages::EventType::Fill; }

    uint8_t PlayerId() const { return playerId_; }
    // Carried in thousandths, so 250 gives 0.25, while the speed is a plain float. Dividing the
    // speed in the same way would make the fill 1000 times too slow.
    float StartFill() const { return static_cast<float>(startFill_) / FLOAT_TO_USHORT; }
    float FillSpeed() const { return fillSpeed_; }  // fill per second

private:
    uint8_t playerId_;
    uint16_t startFill_;
    float fillSpeed_;
};

// Adds nothing to the card part, so it takes the card record itself, where the other CardEvent
// kinds here take a record that contains one.
class InterruptActionEvent final : public CardEvent {
public:
    explicit InterruptActionEvent(const Records::CardEventFields& fields) : CardEvent(fields) {}
    Messages::EventType EventType() const override { return Messages::EventType::InterruptAction; }
};

// Says whether to hide the visual of a played card and how many charge visuals to take away. The
// count doesn't depend on the flag, so both have to be read.
class CardPlayedVisualEvent final : public CardEvent {
public:
    explicit CardPlayedVisualEvent(const Records::CardPlayedVisualEventFields& fields)
        : CardEvent(fields.cardEventFields),
          hideVisual_(fields.hideVisual),
          chargeVisualsToRemove_(fields.chargeVisualsToRemove) {}
    Messages::EventType EventType() const override { return Messages::EventType::CardPlayedVisual; }

    bool HideVisual() const { return hideVisual_; }
    uint8_t ChargeVisualsToRemove() const { return chargeVisualsToRemove_; }

private:
    bool hideVisual_;
    uint8_t chargeVisualsToRemove_;
};

class PointCollectedEvent final : public SimulationEvent {
public:
    explicit PointCollectedEvent(const Records::PointCollectedEventFields& fields)
        : SimulationEvent(fields.simulationEventFields),
          playerId_(fields.playerId),
          pointsNumber_(fields.pointsNumber) {}
    Messages::EventType EventType() const override { return Messages::EventType::PointCollected; }

    uint8_t PlayerId() const { return playerId_; }
    // Being a total, it is to be set and not added: a player who had 2 points and collects one is
    // sent 3, and handling that event twice still shows 3.
    uint8_t PointsNumber() const { return pointsNumber_; }  // the player's count after collecting

private:
    uint8_t playerId_;
    uint8_t pointsNumber_;
};

// The target's index is the player whose cannon mode starts.
class StartCatchUpCannonModeEvent final : public SimulationEvent {
public:
    explicit StartCatchUpCannonModeEvent(const Records::SimulationEventFields& fields)
        : SimulationEvent(fields) {}
    Messages::EventType EventType() const override { return Messages::EventType::StartCatchUpCannonMode; }
};

// Ends what StartCatchUpCannonModeEvent begins. It has no player id of its own, so whose mode
// stops has to be read from the common fields.
class StopCatchUpCannonModeEvent final : public SimulationEvent {
public:
    explicit StopCatchUpCannonModeEvent(const Records::SimulationEventFields& fields)
        : SimulationEvent(fields) {}
    Messages::EventType EventType() const override { return Messages::EventType::StopCatchUpCannonMode; }
};

// An animation cue. The name is turned into an enum value when the event is built, so the code
// that plays it has no names to compare.
class AnimationEvent final : public SimulationEvent {
public:
    explicit AnimationEvent(const Records::AnimationEventFields& fields)
        : SimulationEvent(fields.simulationEventFields),
          animation_(ParseMemberName<Messages::Animation>(fields.animation)) {}
    Messages::EventType EventType() const override { return Messages::EventType::Animation; }

    // The method and the enum share one name; without Messages:: the word would mean this method
    // inside the class.
    Messages::Animation Animation() const { return animation_; }

private:
    Messages::Animation animation_;
};

class IkEvent final : public SimulationEvent {
public:
    explicit IkEvent(const Records::IkEventFields& fields)
        : SimulationEvent(fields.simulationEventFields),
          action_(ParseMemberName<IkAction>(fields.action)),
          position_(ToVector2(fields.position)) {}
    // The kind is spelled InverseKinematic and not Ik, so a search for the class name doesn't find
    // code that switches on the kind.
    Messages::EventType EventType() const override { return Messages::EventType::InverseKinematic; }

    // IkAction needs no prefix, because no method of this class has that name and hides it.
    IkAction Action() const { return action_; }
    Vector2 Position() const { return position_; }  // the point aimed at

private:
    IkAction action_;
    Vector2 position_;
};

// Carries a fixed point and no reference to a second object, so following something that moves
// takes further events.
class LookAtEvent final : public SimulationEvent {
public:
    explicit LookAtEvent(const Records::LookAtEventFields& fields)
        : SimulationEvent(fields.simulationEventFields), position_(ToVector2(fields.position)) {}
    Messages::EventType EventType() const override { return Messages::EventType::LookAt; }

    Vector2 Position() const { return position_; }

private:
    Vector2 position_;
};

// The layer and the group id together pick the areas. As with fog blockers, the list of kinds has
// no enabling counterpart.
class RemoveColliderAreasEvent final : public SimulationEvent {
public:
    explicit RemoveColliderAreasEvent(const Records::RemoveColliderAreasEventFields& fields)
        : SimulationEvent(fields.simulationEventFields), layer_(fields.layer), groupId_(fields.groupId) {}
    Messages::EventType EventType() const override { return Messages::EventType::RemoveColliderAreas; }

    // Returned as the number that was sent, without a check that it names a known layer.
    uint8_t Layer() const { return layer_; }  // a Layers.Layer value
    uint8_t GroupId() const { return groupId_; }

private:
    uint8_t layer_;
    uint8_t groupId_;
};

class VisibilityEvent final : public SimulationEvent {
public:
    using VisibilityType = Messages::VisibilityType;

    // The alias above lets callers write VisibilityEvent::VisibilityType. It is the same enum as
    // Messages::VisibilityType, so the values need no conversion.
    explicit VisibilityEvent(const Records::VisibilityEventFields& fields)
        : SimulationEvent(fields.simulationEventFields),
          visibility_(ParseMemberName<VisibilityType>(fields.visibility)) {}
    Messages::EventType EventType() const override { return Messages::EventType::Visibility; }

    VisibilityType Visibility() const { return visibility_; }

private:
    VisibilityType visibility_;
};

class SpineEvent final : public SimulationEvent {
public:
    explicit SpineEvent(const Records::SpineEventFields& fields)
        : SimulationEvent(fields.simulationEventFields),
          event_(ParseMemberName<SpineEventType>(fields.spineEvent)) {}
    // Because it is qualified, SpineEvent means the enumerator here and not the class. What
    // exactly happened is a separate enum, returned by Event().
    Messages::EventType EventType() const override { return Messages::EventType::SpineEvent; }

    SpineEventType Event() const { return event_; }

private:
    SpineEventType event_;
};

class FlipEvent final : public SimulationEvent {
public:
    explicit FlipEvent(const Records::FlipEventFields& fields)
        : SimulationEvent(fields.simulationEventFields),
          flip_(ParseMemberName<Messages::Flip>(fields.flip)) {}
    Messages::EventType EventType() const override { return Messages::EventType::Flip; }

    // The same name clash as in AnimationEvent: this method hides the enum Flip, hence the prefix.
    Messages::Flip Flip() const { return flip_; }

private:
    Messages::Flip flip_;
};

// Gives the destination and not the origin, so a reader that needs to know where the boss came
// from has to remember its last quadrant.
class QuadSwitchEvent final : public SimulationEvent {
public:
    explicit QuadSwitchEvent(const Records::QuadSwitchEventFields& fields)
        : SimulationEvent(fields.simulationEventFields), quad_(ParseMemberName<Quadrant>(fields.quad)) {}
    // This enumerator keeps the Event suffix, as SpineEvent and Ch3BossWeaponActionEvent do, while
    // the other kinds returned in these classes drop it.
    Messages::EventType EventType() const override { return Messages::EventType::QuadSwitchEvent; }

    Quadrant Quad() const { return quad_; }  // the quadrant the boss moves to

private:
    Quadrant quad_;
};

// Pairs one quadrant with one damage state, so damage in several quadrants takes several events.
class Ch3BossPartDamagingEvent final : public SimulationEvent {
public:
    explicit Ch3BossPartDamagingEvent(const Records::Ch3BossPartDamagingEventFields& fields)
        : SimulationEvent(fields.simulationEventFields),
          quad_(ParseMemberName<Quadrant>(fields.quad)),
          stat_(ParseMemberName<PartDamageState>(fields.state)) {}
    Messages::EventType EventType() const override { return Messages::EventType::Ch3BossPartDamaging; }

    Quadrant Quad() const { return quad_; }
    // Named Stat although the record's field is called state; the value is the PartDamageState
    // parsed from that field.
    PartDamageState Stat() const { return stat_; }

private:
    Quadrant quad_;
    PartDamageState stat_;
};

class BossCh3WeaponActionEvent final : public SimulationEvent {
public:
    explicit BossCh3WeaponActionEvent(const Records::BossCh3WeaponActionEventFields& fields)
        : SimulationEvent(fields.simulationEventFields),
          action_(ParseMemberName<Ch3BossAction>(fields.action)) {}
    // The words stand in another order than in the class name: BossCh3 for the class, Ch3Boss for
    // the enumerator.
    Messages::EventType EventType() const override { return Messages::EventType::Ch3BossWeaponActionEvent; }

    Ch3BossAction Action() const { return action_; }

private:
    Ch3BossAction action_;
};

// A stream: an area that pushes objects, switched on or off.
class ToggleStreamEvent final : public CardEvent {
public:
    using StreamDirection = Messages::StreamDirection;
    using StreamType = Messages::StreamType;

    // Direction and type arrive as member names and are parsed here, while the size comes as two
    // numbers that stay separate until Size() joins them.
    explicit ToggleStreamEvent(const Records::ToggleStreamEventFields& fields)
        : CardEvent(fields.cardEventFields),
          enable_(fields.enable),
          position_(ToVector2(fields.position)),
          direction_(ParseMemberName<StreamDirection>(fields.streamDirection)),
          type_(ParseMemberName<StreamType>(fields.streamType)),
          sizeX_(fields.serverSizeX),
          sizeY_(fields.serverSizeY) {}
    Messages::EventType EventType() const override { return Messages::EventType::ToggleStream; }

    // When this is false the other values are still filled from the record, so a filled position
    // or size doesn't mean that the stream is on.
    bool Enable() const { return enable_; }
    Vector2 Position() const { return position_; }  // centre of the area
    StreamDirection Direction() const { return direction_; }
    StreamType Type() const { return type_; }
    // Built on each call from two unsigned 16-bit values, so each side is between 0 and 65535.
    // Around a centre at x = 10 a width of 5 spans 7.5 to 12.5; halve it as a float, since the
    // integer 5 / 2 gives 2.
    Vector2Int Size() const { return {sizeX_, sizeY_}; }  // whole level units

private:
    bool enable_;
    Vector2 position_;
    StreamDirection direction_;
    StreamType type_;
    uint16_t sizeX_;
    uint16_t sizeY_;
};

// The kind that SubscribeToEventMessages can leave out. With withFxBehaviour false no subscription
// is made for its message, but the factory's general Create still builds this event when it is
// handed one.
class FxBehaviourEvent final : public SimulationEvent {
public:
    explicit FxBehaviourEvent(const Records::FxBehaviourEventFields& fields)
        : SimulationEvent(fields.simulationEventFields),
          fxBehaviour_(ParseMemberName<Messages::FxBehaviour>(fields.fxBehaviour)) {}
    Messages::EventType EventType() const override { return Messages::EventType::FxBehaviour; }

    Messages::FxBehaviour FxBehaviour() const { return fxBehaviour_; }

private:
    // The prefix is needed on the field as well, since the method FxBehaviour hides the enum
    // throughout the class.
    Messages::FxBehaviour fxBehaviour_;
};

}  // namespace ProjectVantor::Messages
