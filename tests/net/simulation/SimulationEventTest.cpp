// Building event objects from event messages: the kind of each message, the base values, and the
// conversions of names, ratios, pivots, sizes and the hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <type_traits>
#include <vector>

#include "LogCapture.h"
#include "net/simulation/SimulationEventFactory.h"

namespace {

using namespace ProjectVantor::Messages;
namespace Msgs = Kyr::Mobile::Messaging::ClientGameServer;

// Fills the base record that the event records nest at different depths. The type text is a
// filler: the tests using this helper check only the target and the times.
Msgs::SimulationEventFields Base(uint32_t target, float start, float end, float simulatedAt = 0.0f) {
    Msgs::SimulationEventFields fields;
    fields.eventType = "anything";
    fields.target = target;
    fields.startTimestamp = start;
    fields.endTimestamp = end;
    fields.serverSimulatedAt = simulatedAt;
    return fields;
}

// Events are immutable values: no assignment, nothing to set.
static_assert(!std::is_copy_assignable_v<SimulationEvent>);
// Checked on derived classes as well, because a derived class could declare an assignment of its
// own even though its base has none.
static_assert(!std::is_copy_assignable_v<LinearTrajectoryEvent>);
static_assert(!std::is_move_assignable_v<PlayerHandEvent>);

// Walks the whole message list with default-constructed messages and compares each result with a
// table from message id to kind number. A message whose id is not in the table must give null, so
// adding an event message without a row here fails the test.
TEST(SimulationEventFactory, EveryEventMessageBecomesItsKind) {
    // The ids are hexadecimal but use decimal digits only: 0x629 is followed by 0x630, not 0x62A.
    // The kind numbers run from 1 to 51 without 35, and none appears twice.
    const std::map<uint16_t, int> kinds = {
        {0x625, 7},  {0x626, 8},  {0x627, 4},  {0x628, 6},  {0x629, 48}, {0x630, 9},  {0x631, 10},
        {0x632, 5},  {0x633, 3},  {0x634, 50}, {0x635, 33}, {0x636, 15}, {0x637, 32}, {0x638, 49},
        {0x639, 31}, {0x640, 38}, {0x641, 12}, {0x642, 47}, {0x643, 46}, {0x644, 26}, {0x645, 23},
        {0x646, 21}, {0x647, 30}, {0x648, 44}, {0x649, 2},  {0x650, 1},  {0x651, 11}, {0x652, 39},
        {0x653, 17}, {0x654, 29}, {0x655, 40}, {0x656, 13}, {0x657, 16}, {0x658, 18}, {0x659, 19},
        {0x660, 34}, {0x661, 45}, {0x662, 27}, {0x663, 41}, {0x664, 28}, {0x665, 22}, {0x666, 20},
        {0x667, 43}, {0x668, 36}, {0x669, 37}, {0x670, 14}, {0x671, 42}, {0x672, 25}, {0x673, 24},
        {0x674, 51}};
    // A map silently drops a second entry with the same key, so a mistyped, repeated id would show
    // up here as a smaller size.
    ASSERT_EQ(kinds.size(), 50u);
    int events = 0;
    // The lambda is instantiated and called per message type. A return or a failed ASSERT inside
    // it leaves only the current type, and the walk goes on with the next one.
    Msgs::Messages::ForEach([&]<class M>() {
        M message;
        std::shared_ptr<const SimulationEvent> event = SimulationEventFactory::Create(message);
        auto kind = kinds.find(M::TypeId);
        if (kind == kinds.end()) {
            // For a message that is no event, the runtime result and the compile-time concept must
            // agree: a null pointer and an unsatisfied SimulationEventMessage.
            EXPECT_EQ(event, nullptr) << M::Name();
            EXPECT_FALSE(SimulationEventMessage<M>) << M::Name();
            return;
        }
        ASSERT_NE(event, nullptr) << M::Name();
        EXPECT_EQ(static_cast<int>(event->EventType()), kind->second) << M::Name();
        // The typed path builds the same class.
        if constexpr (SimulationEventMessage<M>) {
            std::shared_ptr<const SimulationEvent> typed = SimulationEventFactory::Create(message);
            ASSERT_NE(typed, nullptr) << M::Name();
            // Applied to a reference to a polymorphic base, typeid gives the class of the object
            // behind it, so this compares the concrete event classes and not the pointer types.
            const SimulationEvent &typedEvent = *typed, &decodedEvent = *event;
            EXPECT_EQ(typeid(typedEvent), typeid(decodedEvent));
        } else {
            ADD_FAILURE() << M::Name() << " has no event class";
        }
        ++events;
    });
    // Catches the opposite gap: a table row whose id belongs to no message in the list is never
    // visited and would leave the count below 50.
    EXPECT_EQ(events, 50);
}

// The base record lies directly in the health fields but one level deeper, inside the card fields,
// for a played card. Both must reach the same accessors. Target 0x3005 unpacks to index 5 and
// generation 3.
TEST(SimulationEventFactory, BaseValuesComeFromTheBaseRecord) {
    Msgs::MsgHealthEventMessage message;
    message.healthEventFields.simulationEventFields = Base(0x3005, 1.5f, 2.5f, 1.25f);
    auto event = SimulationEventFactory::Create(message);
    EXPECT_EQ(event->Target().m_index, 5u);
    EXPECT_EQ(event->Target().m_generation, 3u);
    EXPECT_EQ(event->StartTimestamp(), 1.5f);
    EXPECT_EQ(event->EndTimestamp(), 2.5f);
    EXPECT_EQ(event->ServerSimulatedAt(), 1.25f);

    Msgs::MsgCardPlayedEventMessage played;
    // The largest 16-bit value, which would read back as -1 if it passed through a signed 16-bit
    // type.
    played.cardPlayedEventFields.cardEventFields.cardPlayCount = 65535;
    // An end before the start does not stop the event from being built.
    played.cardPlayedEventFields.cardEventFields.simulationEventFields = Base(9, 3.0f, -1.0f);
    auto card = SimulationEventFactory::Create(played);
    EXPECT_EQ(card->CardPlayCount(), 65535);
    EXPECT_EQ(card->Target().m_handle, 9u);
}

// Relies on nothing else creating an event of this size between the release and the second Create;
// another such event could take the block first.
TEST(SimulationEventFactory, AReleasedEventsMemoryCarriesTheNextEventOfItsSize) {
    Msgs::MsgHealthEventMessage first;
    first.healthEventFields.simulationEventFields = Base(0x3005, 1.5f, 2.5f);
    auto event = SimulationEventFactory::Create(first);
    // Kept only to compare addresses; the object behind it is gone after the reset.
    const void* place = event.get();
    // This drops the only owner, which gives the block back. It has to happen before the second
    // Create, since a block still in use cannot be handed out again.
    event.reset();

    // The next event of that class lands where the last one was, with nothing of it left.
    Msgs::MsgHealthEventMessage second;
    // Target and times all differ from those of the first event, so a value left over in the
    // reused block would be noticed.
    second.healthEventFields.simulationEventFields = Base(7, 4.0f, 6.0f);
    auto next = SimulationEventFactory::Create(second);
    EXPECT_EQ(static_cast<const void*>(next.get()), place);
    EXPECT_EQ(next->Target().m_handle, 7u);
    EXPECT_EQ(next->StartTimestamp(), 4.0f);
    EXPECT_EQ(next->EndTimestamp(), 6.0f);
}

TEST(SimulationEventFactory, ABurstOfEventsLeavesABoundedNumberOfBlocksIdle) {
    using Pool = EventBlockPool<8>;
    std::vector<void*> burst;
    // Takes eight blocks more than the pool may keep, all held at the same time, so that giving
    // them back has to exceed the limit.
    for (size_t i = 0; i < Pool::kMaxIdle + 8; ++i) burst.push_back(Pool::Take());
    for (void* block : burst) Pool::Give(block);
    // Exact equality holds even if the pool had idle blocks before the test: giving back more than
    // kMaxIdle blocks fills it to the limit in either case.
    EXPECT_EQ(Pool::IdleCount(), Pool::kMaxIdle);
    // Taken again, the idle blocks come back before any new one is made.
    void* again = Pool::Take();
    EXPECT_NE(std::find(burst.begin(), burst.end(), again), burst.end());
    // Returned so that the block belongs to the pool again and does not leak.
    Pool::Give(again);
}

// The span is end minus start and is not clamped: 12 - 10 gives 2, and an end of -1 gives -1 - 10
// = -11. With target 0 the same times that gave 2 give 0.
TEST(SimulationEvent, SpanIsZeroForTargetZero) {
    EXPECT_EQ(StunEvent(Base(1, 10.0f, 12.0f)).Span(), 2.0f);
    EXPECT_EQ(StunEvent(Base(1, 10.0f, -1.0f)).Span(), -11.0f);
    EXPECT_EQ(StunEvent(Base(0, 10.0f, 12.0f)).Span(), 0.0f);
}

TEST(SimulationEvent, NamesParseCaseSensitivelyAndUnknownNamesAreLoggedOnce) {
    // The names already reported are remembered across events, and so across tests in one process.
    // Without clearing them, a name logged by an earlier test would stay silent here and the
    // counts below would be off.
    detail::ForgetReportedMemberNames();
    Msgs::TrajectoryEventFields fields;
    fields.trajectoryType = "Jump";
    // Has to exist before the first unknown name is parsed, because names are parsed while the
    // event is constructed.
    rt::LogCapture log;
    EXPECT_EQ(TeleportEvent(fields).TrajectoryType(), TrajectoryType::Jump);
    EXPECT_EQ(log.Lines().size(), 0u);

    fields.trajectoryType = "jump";
    EXPECT_EQ(TeleportEvent(fields).TrajectoryType(), TrajectoryType::Neutral);
    // The second event with the same unknown name still gets the fallback; only the log line is
    // left out, which the count of 1 below confirms.
    EXPECT_EQ(TeleportEvent(fields).TrajectoryType(), TrajectoryType::Neutral);
    EXPECT_EQ(log.Count("[SimulationEvent] \"jump\" names no member of TrajectoryType; using Neutral (0)"),
              1);
    fields.trajectoryType = "";
    EXPECT_EQ(TeleportEvent(fields).TrajectoryType(), TrajectoryType::Neutral);
    EXPECT_EQ(log.Count("[SimulationEvent] \"\" names no member of TrajectoryType; using Neutral (0)"), 1);

    struct Case {
        const char* text;
        Quadrant quad;
    };
    // The fallback is the member with value 0, whatever it is called. For Quadrant that is NE, so
    // "None", which differs from "NONE" only in case, becomes NE and not NONE.
    for (Case c : {Case{"NONE", Quadrant::NONE}, Case{"SW", Quadrant::SW}, Case{"None", Quadrant::NE}}) {
        Msgs::QuadSwitchEventFields quad;
        quad.quad = c.text;
        EXPECT_EQ(QuadSwitchEvent(quad).Quad(), c.quad) << c.text;
    }
    EXPECT_TRUE(log.Has("[SimulationEvent] \"None\" names no member of Quadrant; using NE (0)"));

    Msgs::FlipEventFields flip;
    // Here "none" is itself a member, and also the one with value 0, so the result equals the
    // fallback although the text was recognised.
    flip.flip = "none";
    EXPECT_EQ(FlipEvent(flip).Flip(), Flip::none);
    flip.flip = "Flip";
    EXPECT_EQ(FlipEvent(flip).Flip(), Flip::Flip);

    // Texts from the wire are escaped in the log line.
    Msgs::AnimationEventFields animation;
    // The line break would otherwise split the message, and the rest of the text would look like a
    // log line of its own.
    animation.animation = "Shot\nforged line";
    EXPECT_EQ(AnimationEvent(animation).Animation(), Animation::None);
    EXPECT_TRUE(
        log.Has("[SimulationEvent] \"Shot\\nforged line\" names no member of Animation; using None (0)"));
    animation.animation = "Capture_Goal_Stop";
    EXPECT_EQ(AnimationEvent(animation).Animation(), Animation::Capture_Goal_Stop);
}

// Distinct names defeat the once-per-name rule, so the number of remembered names is limited too.
// The log then holds 256 lines for names and one closing notice, 257 in all, out of 1000 names.
TEST(SimulationEvent, EndlessDistinctUnknownNamesStopBeingLogged) {
    detail::ForgetReportedMemberNames();
    rt::LogCapture log;
    Msgs::FlipEventFields flip;
    for (int i = 0; i < 1000; ++i) {
        flip.flip = "f" + std::to_string(i);
        // The fallback does not depend on logging: names past the limit still parse to none.
        EXPECT_EQ(FlipEvent(flip).Flip(), Flip::none);
    }
    EXPECT_EQ(log.Lines().size(), 257u);
    EXPECT_TRUE(log.Has("[SimulationEvent] Too many unknown member names; further ones are not logged"));
    // A long text is cut in the line.
    detail::ForgetReportedMemberNames();
    // Of these 100 characters the log line shows the first 64.
    flip.flip = std::string(100, 'a');
    // The event needs a name: the statement FlipEvent(flip); would declare a new variable called
    // flip instead of building an event from the record.
    FlipEvent cut(flip);
    EXPECT_TRUE(log.Has("[SimulationEvent] \"" + std::string(64, 'a') +
                        "\" names no member of Flip; using none (0)"));
    // Leaves an empty record behind, so that tests running later start with room for their own
    // reports.
    detail::ForgetReportedMemberNames();
}

// Gives each enumeration a text spelled exactly like one of its members. Some accessors are named
// differently from the field they read: spineEvent comes back through Event, state through Stat
// and scalingAxis through ScaleAxis.
TEST(SimulationEvent, EveryNamedFieldParsesItsEnumeration) {
    Msgs::ObjectLifetimeEventFields lifetime;
    lifetime.objectType = "Projectile";
    EXPECT_EQ(ObjectLifetimeEvent(lifetime).ObjectType(), ObjectType::Projectile);
    Msgs::IsObjectiveEventFields objective;
    objective.objectiveCategory = "SideObjective";
    EXPECT_EQ(IsObjectiveEvent(objective).ObjectiveCategory(), ObjectiveCategory::SideObjective);
    Msgs::IkEventFields ik;
    ik.action = "LookAtContinuous";
    ik.position = {1.0f, 2.0f};
    EXPECT_EQ(IkEvent(ik).Action(), IkAction::LookAtContinuous);
    EXPECT_EQ(IkEvent(ik).Position().y, 2.0f);
    Msgs::SpineEventFields spine;
    spine.spineEvent = "BackFire_Idle";
    EXPECT_EQ(SpineEvent(spine).Event(), SpineEventType::BackFire_Idle);
    Msgs::VisibilityEventFields visibility;
    visibility.visibility = "Invisible_All";
    EXPECT_EQ(VisibilityEvent(visibility).Visibility(), VisibilityEvent::VisibilityType::Invisible_All);
    Msgs::FxBehaviourEventFields fx;
    fx.fxBehaviour = "Landed";
    EXPECT_EQ(FxBehaviourEvent(fx).FxBehaviour(), FxBehaviour::Landed);
    Msgs::BossCh3WeaponActionEventFields weapon;
    weapon.action = "BeamShot";
    EXPECT_EQ(BossCh3WeaponActionEvent(weapon).Action(), Ch3BossAction::BeamShot);
    // The record carries the state before the quadrant; each is parsed from its own field.
    Msgs::Ch3BossPartDamagingEventFields part;
    part.state = "Destroyed";
    part.quad = "SE";
    EXPECT_EQ(Ch3BossPartDamagingEvent(part).Stat(), PartDamageState::Destroyed);
    EXPECT_EQ(Ch3BossPartDamagingEvent(part).Quad(), Quadrant::SE);
    Msgs::ScaleStartToEndEventFields scale;
    // The axis belongs to the nested scale record, which the start-to-end event shares with its
    // base.
    scale.scaleEventFields.scalingAxis = "XY";
    EXPECT_EQ(ScaleStartToEndEvent(scale).ScaleAxis(), ScaleEvent::ScalingAxis::XY);
}

// Stored 16-bit ratios are thousandths: 500 reads as 0.5. They are not limited to 1, so 65535
// reads as 65.535. The comparisons are exact, so a conversion that rounds differently in the last
// bit, as multiplying by 0.001f may, can fail here.
TEST(SimulationEvent, RatiosAreReadOverAThousand) {
    struct Case {
        uint16_t stored;
        float ratio;
    };
    for (Case c :
         {Case{500, 0.5f}, Case{1000, 1.0f}, Case{65535, 65.535f}, Case{250, 0.25f}, Case{0, 0.0f}}) {
        Msgs::HealthEventFields health;
        health.newHealthRatio = c.stored;
        health.newArmorRatio = c.stored;
        EXPECT_EQ(HealthEvent(health).NewHealthRatio(), c.ratio) << c.stored;
        EXPECT_EQ(HealthEvent(health).NewArmorRatio(), c.ratio) << c.stored;
        Msgs::FillEventFields fill;
        fill.startFill = c.stored;
        EXPECT_EQ(FillEvent(fill).StartFill(), c.ratio);
        Msgs::ObjectLifetimeEventFields lifetime;
        lifetime.lifeRatioLostPerSecond = c.stored;
        lifetime.lifeRegenRatioPerSecond = c.stored;
        EXPECT_EQ(ObjectLifetimeEvent(lifetime).LifeRatioLostPerSecond(), c.ratio);
        EXPECT_EQ(ObjectLifetimeEvent(lifetime).LifeRegenRatioPerSecond(), c.ratio);
    }
    Msgs::ArmorEventFields armor;
    // This ratio is a float in the record and is still divided by a thousand, 50 giving 0.05,
    // while the refresh time next to it is taken as it is.
    armor.armorRegenRatioPerSecond = 50.0f;
    armor.armorRefreshTime = 3.0f;
    EXPECT_EQ(ArmorEvent(armor).ArmorRegenRatioPerSecond(), 0.05f);
    EXPECT_EQ(ArmorEvent(armor).ArmorRefreshTime(), 3.0f);

    Msgs::ScaleStartToEndEventFields scale;
    // The end has a single scale that serves both axes, so 2000 gives (2, 2); the start has one
    // value per axis, so 1000 and 500 give (1, 0.5).
    scale.serverEndScale = 2000;
    scale.scaleEventFields.serverStartScaleX = 1000;
    scale.scaleEventFields.serverStartScaleY = 500;
    ScaleStartToEndEvent toEnd(scale);
    EXPECT_EQ(toEnd.StartScale().x, 1.0f);
    EXPECT_EQ(toEnd.StartScale().y, 0.5f);
    EXPECT_EQ(toEnd.EndScale().x, 2.0f);
    EXPECT_EQ(toEnd.EndScale().y, 2.0f);
}

TEST(SimulationEvent, BytesPivotsAndSizesKeepTheirValues) {
    Msgs::HealthEventFields health;
    health.newAnimationDamageType = 4;
    EXPECT_EQ(HealthEvent(health).AnimationType(), DamageAnimationType::HealthRegen);
    health.newAnimationDamageType = 9;  // names no member and stays 9
    EXPECT_EQ(static_cast<int>(HealthEvent(health).AnimationType()), 9);

    Msgs::GameOverEventFields over;
    // Values above 127 must stay positive; read through a signed byte, 255 would become -1.
    over.winnerId = 255;
    over.lossReason = 200;
    EXPECT_EQ(GameOverEvent(over).WinnerId(), 255);
    EXPECT_EQ(GameOverEvent(over).LossReason(), 200);

    // Pivots are stored shifted up by one, so 0, 1 and 2 mean -1, 0 and 1. Y gets the mirrored
    // value: with pivot 0, X reads -1 and Y, stored as 2, reads 1. Swapped axes would therefore
    // fail for 0 and 2.
    for (uint8_t pivot : {0, 1, 2}) {
        Msgs::LinearScaleEventFields scale;
        scale.pivotX = pivot;
        scale.pivotY = static_cast<uint8_t>(2 - pivot);
        EXPECT_EQ(LinearScaleEvent(scale).PivotX(), pivot - 1);
        EXPECT_EQ(LinearScaleEvent(scale).PivotY(), 1 - pivot);
    }

    Msgs::ToggleStreamEventFields stream;
    stream.serverSizeX = 3;
    stream.serverSizeY = 2;
    stream.streamDirection = "Left";
    stream.streamType = "ToggledBySwitch";
    stream.enable = true;
    ToggleStreamEvent toggle(stream);
    // The extra parentheses keep the macro from taking the comma inside the braces as an argument
    // separator.
    EXPECT_EQ(toggle.Size(), (Vector2Int{3, 2}));
    EXPECT_EQ(toggle.Direction(), ToggleStreamEvent::StreamDirection::Left);
    EXPECT_EQ(toggle.Type(), ToggleStreamEvent::StreamType::ToggledBySwitch);
    EXPECT_TRUE(toggle.Enable());
    // An unknown direction falls back to Up, as with the other enumerations.
    stream.streamDirection = "Sideways";
    EXPECT_EQ(ToggleStreamEvent(stream).Direction(), ToggleStreamEvent::StreamDirection::Up);
    // The size must widen to int without a sign, or 65535 would come back as -1.
    stream.serverSizeX = 65535;
    EXPECT_EQ(ToggleStreamEvent(stream).Size().x, 65535);
}

// HandSize is the smaller of the announced size and the number of hashes carried, so a loop up to
// HandSize stays inside the list.
TEST(SimulationEvent, HandNeverReachesPastItsHashes) {
    Msgs::PlayerHandEventFields empty;
    EXPECT_TRUE(PlayerHandEvent(empty).CardGUIDHashes().empty());
    EXPECT_EQ(PlayerHandEvent(empty).HandSize(), 0);

    Msgs::PlayerHandEventFields hand;
    hand.handSize = 2;
    // Announces 2 cards but carries 4 hashes: the size stays 2, all four hashes remain readable,
    // and nothing is logged.
    hand.cardGUIDHashes = {11, 22, 33, 44};
    hand.nextCardGUIDHash = 55;
    rt::LogCapture log;
    PlayerHandEvent fewer(hand);
    EXPECT_EQ(fewer.HandSize(), 2);
    // begin and end come from two separate calls, so both calls must refer to the same storage
    // inside the event.
    EXPECT_EQ(std::vector<int32_t>(fewer.CardGUIDHashes().begin(), fewer.CardGUIDHashes().end()),
              (std::vector<int32_t>{11, 22, 33, 44}));
    EXPECT_EQ(fewer.NextCardGUIDHash(), 55);
    EXPECT_EQ(log.Lines().size(), 0u);

    // The reverse case, 4 announced and 2 carried: the size drops to 2 and the mismatch is logged.
    hand.handSize = 4;
    hand.cardGUIDHashes = {11, 22};
    PlayerHandEvent more(hand);
    EXPECT_EQ(more.HandSize(), 2);
    EXPECT_EQ(more.CardGUIDHashes().size(), 2u);
    EXPECT_TRUE(log.Has("[SimulationEvent] PlayerHand event says 4 cards but carries 2; using 2"));
}

TEST(SimulationEvent, KindSpecificFieldsAreCopied) {
    Msgs::ConstrainedHomingTrajectoryEventFields constrained;
    constrained.constraintDirection = {0.0f, 1.0f};
    // A reference, so the assignments below change the nested record inside constrained, which the
    // event is then built from.
    auto& homing = constrained.homingTrajectoryEventFields;
    // Packed handle: 0x2007 is generation 2 and index 7.
    homing.homingTarget = 0x2007;
    homing.aimTargetCenter = true;
    homing.speed = -3.0f;
    homing.offset = {0.5f, -0.5f};
    // The play count lies three records down, through homing, trajectory and card fields, and must
    // still reach the event's own accessor.
    homing.trajectoryEventFields.cardEventFields.cardPlayCount = 4;
    ConstrainedHomingTrajectoryEvent event(constrained);
    EXPECT_EQ(event.EventType(), EventType::ConstrainedHomingTrajectory);
    EXPECT_EQ(event.HomingTarget().m_index, 7u);
    // Left unset while its neighbour aimTargetCenter is true, so mixing up the two flags would be
    // noticed.
    EXPECT_FALSE(event.MoveObjectCenter());
    EXPECT_TRUE(event.AimTargetCenter());
    EXPECT_EQ(event.Speed(), -3.0f);
    EXPECT_EQ(event.Offset().x, 0.5f);
    EXPECT_EQ(event.ConstraintDirection().y, 1.0f);
    EXPECT_EQ(event.CardPlayCount(), 4);

    Msgs::CardPlayedEventFields played;
    played.cardGUIDHash = -12345;
    played.position = {4.0f, 5.0f};
    played.isPower = true;
    played.displayCardSpawnFillDelay = true;
    played.playerId = 2;
    CardPlayedEvent card(played);
    EXPECT_EQ(card.CardGUIDHash(), -12345);
    EXPECT_EQ(card.Position().x, 4.0f);
    EXPECT_TRUE(card.IsPower());
    // Also left unset between two flags that are true.
    EXPECT_FALSE(card.DisplayCardPlayedVisual());
    EXPECT_TRUE(card.DisplayCardSpawnFillDelay());
    EXPECT_EQ(card.PlayerId(), 2);

    Msgs::QuadraticBezierTrajectoryEventFields bezier;
    bezier.trajectoryEventFields.startPosition = {1.0f, 1.0f};
    bezier.controlPoint3 = {3.0f, 0.0f};
    bezier.moveFactor = 0.25f;
    QuadraticBezierTrajectoryEvent curve(bezier);
    // The first control point has no field of its own: it is the start position of the trajectory
    // record.
    EXPECT_EQ(curve.ControlPoint1().x, 1.0f);
    EXPECT_EQ(curve.ControlPoint3().x, 3.0f);
    EXPECT_EQ(curve.MoveFactor(), 0.25f);

    Msgs::EnableGoalZonesEventFields goal;
    goal.position = {1.0f, 2.0f};
    goal.size = {3.0f, 4.0f};
    EXPECT_EQ(EnableGoalZonesEvent(goal).Size().y, 4.0f);
    Msgs::RemoveColliderAreasEventFields collider;
    collider.layer = 5;
    collider.groupId = 9;
    EXPECT_EQ(RemoveColliderAreasEvent(collider).Layer(), 5);
    EXPECT_EQ(RemoveColliderAreasEvent(collider).GroupId(), 9);
}

}  // namespace
