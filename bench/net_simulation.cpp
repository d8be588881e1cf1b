// The simulation stream's hot paths: turning a prediction batch of received event frames into event
// objects, and placing every moving object at one time of the match clock. Allocations are counted by
// replacing the global operator new, so "allocs/event" is what one event costs the heap.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "net/messaging/ClientGameServer.h"
#include "net/simulation/SimulationEventFactory.h"

#include "CountingAllocator.h"

namespace {

using namespace ProjectVantor::Messages;
namespace Msgs = Kyr::Mobile::Messaging::ClientGameServer;
using Kyr::Mobile::Core::KyBinaryReader;
using Kyr::Mobile::Core::KyBinaryWriter;
using Kyr::Mobile::Core::KyMessage;

// Both the batch loops and the per-item figures use this number, so changing it keeps the results
// per event comparable.
constexpr int kBatch = 1000;

// Fills the part that every event shares. Event 250 gets target 0x1032, starts at 12.5 and ends at
// 13.0. The 1,000 events of a batch fall on 200 targets, five on each.
Msgs::SimulationEventFields Base(const char* kind, int i) {
    Msgs::SimulationEventFields f;
    f.eventType = kind;
    f.target = static_cast<uint32_t>(0x1000 + i % 200);
    f.startTimestamp = 10.0f + static_cast<float>(i) * 0.01f;
    f.endTimestamp = f.startTimestamp + 0.5f;
    f.serverSimulatedAt = 10.0f;
    return f;
}

// Wraps Base in the fields common to the motions. Each path goes 3 to the right and 1 down; event
// 20 runs from (3, 2) to (6, 1). The kind goes into the shared event fields, the type stays with
// the trajectory.
Msgs::TrajectoryEventFields Motion(const char* kind, const char* type, int i) {
    Msgs::TrajectoryEventFields f;
    f.startPosition = {static_cast<float>(i % 17), 2.0f};
    f.endPosition = {static_cast<float>(i % 17) + 3.0f, 1.0f};
    f.trajectoryType = type;
    f.cardEventFields.cardPlayCount = static_cast<uint16_t>(i % 40);
    f.cardEventFields.simulationEventFields = Base(kind, i);
    return f;
}

// One message of a mix close to a prediction batch: mostly motions, then health, animation cues, spawns,
// mana and the odd scale or flip.
std::unique_ptr<KyMessage> MixedEvent(int i) {
    // Generic because simulationType is set on the concrete message class, before the pointer
    // becomes one to KyMessage. The parameter is a reference, so without std::move the return
    // would try to copy a unique_ptr and fail to compile. The caller's m is empty afterwards.
    auto setType = [](auto& m) {
        m->simulationType = Msgs::SimulationType::Prediction;
        return std::move(m);
    };
    // A batch of 1,000 holds 200 linear motions and 100 of each of the other eight kinds. As 200
    // is a multiple of 10, the five events that share a target are also of the same kind.
    switch (i % 10) {
        case 0:
        case 1: {
            auto m = std::make_unique<Msgs::MsgLinearTrajectoryEventMessage>();
            m->linearTrajectoryEventFields.velocity = {3.0f, 0.0f};
            m->linearTrajectoryEventFields.trajectoryEventFields = Motion("LinearTrajectory", "Neutral", i);
            return setType(m);
        }
        case 2: {
            auto m = std::make_unique<Msgs::MsgPhysicsTrajectoryEventMessage>();
            auto& f = m->physicsTrajectoryEventFields;
            f.initialVelocity = {2.0f, 6.0f};
            f.gravity = -20.0f;
            f.friction = 1.0f;
            f.trajectoryEventFields = Motion("PhysicsTrajectory", "Jump", i);
            return setType(m);
        }
        case 3: {
            auto m = std::make_unique<Msgs::MsgHomingTrajectoryEventMessage>();
            auto& f = m->homingTrajectoryEventFields;
            // This is the target that Base gives to events 2, 202, 402 and so on, which are the
            // physics motions above.
            f.homingTarget = 0x1002;
            f.speed = 8.0f;
            f.trajectoryEventFields = Motion("HomingTrajectory", "Pushed", i);
            return setType(m);
        }
        case 4: {
            auto m = std::make_unique<Msgs::MsgHealthEventMessage>();
            m->healthEventFields.newHealthRatio = 750;
            m->healthEventFields.newArmorRatio = 1000;
            m->healthEventFields.newAnimationDamageType = 1;
            m->healthEventFields.simulationEventFields = Base("Health", i);
            return setType(m);
        }
        case 5: {
            auto m = std::make_unique<Msgs::MsgAnimationEventMessage>();
            m->animationEventFields.animation = "Simple_Attack";
            m->animationEventFields.simulationEventFields = Base("Animation", i);
            return setType(m);
        }
        case 6: {
            auto m = std::make_unique<Msgs::MsgObjectLifetimeEventMessage>();
            auto& f = m->objectLifetimeEventFields;
            f.objectType = "Projectile";
            f.configGUIDHash = 0x12345678;
            f.startPosition = {4.0f, 1.0f};
            f.playerID = 1;
            f.level = 3;
            // The shared fields lie one level deeper here, inside the card fields, as they do for
            // the motions.
            f.cardEventFields.simulationEventFields = Base("ObjectLifetime", i);
            return setType(m);
        }
        case 7: {
            auto m = std::make_unique<Msgs::MsgManaEventMessage>();
            m->manaEventFields.startMana = 3.0f;
            m->manaEventFields.mana = 5.0f;
            m->manaEventFields.simulationEventFields = Base("Mana", i);
            return setType(m);
        }
        case 8: {
            auto m = std::make_unique<Msgs::MsgLinearScaleEventMessage>();
            auto& f = m->linearScaleEventFields;
            f.speed = {0.1f, 0.1f};
            f.pivotX = 1;
            f.scaleEventFields.serverStartScaleX = 1000;
            f.scaleEventFields.serverStartScaleY = 1000;
            f.scaleEventFields.scalingAxis = "XY";
            f.scaleEventFields.simulationEventFields = Base("LinearScale", i);
            return setType(m);
        }
        // Reached for a remainder of 9 only; as the default it also gives every path a return
        // value.
        default: {
            auto m = std::make_unique<Msgs::MsgFlipEventMessage>();
            m->flipEventFields.flip = "FlipToLeft";
            m->flipEventFields.simulationEventFields = Base("Flip", i);
            return setType(m);
        }
    }
}

// Frames as the receive path hands them to the factory: type id and fields, no length prefix.
std::vector<std::vector<uint8_t>> BatchFrames() {
    std::vector<std::vector<uint8_t>> frames;
    KyBinaryWriter writer;
    for (int i = 0; i < kBatch; ++i) {
        MixedEvent(i)->Serialize(writer);
        // Copies the bytes out before the next turn reuses the writer. The message itself is a
        // temporary that is gone by then.
        frames.emplace_back(writer.Data().begin() + 4, writer.Data().end());
    }
    return frames;
}

// Frame to message (the receive task) and message to event object (the main thread), for a whole batch.
void DecodePredictionBatchIntoEvents(benchmark::State& state) {
    const auto frames = BatchFrames();
    std::vector<std::shared_ptr<const SimulationEvent>> events;
    // With room for the whole batch, push_back never has to grow the list, and clear() keeps the
    // capacity, so the list adds nothing to the allocation count.
    events.reserve(kBatch);
    KyBinaryReader reader;
    uint64_t allocations = 0;
    for (auto _ : state) {
        // Destroys the events of the previous pass before the counter is read. This stays inside
        // the timed loop, so the time includes releasing them.
        events.clear();
        // Relaxed order is enough: only the difference of two readings counts, and a thread sees
        // its own increments in order.
        const uint64_t before = gAllocations.load(std::memory_order_relaxed);
        for (const auto& frame : frames) {
            reader.SetBuffer(frame);
            auto decoded = Msgs::ClientGameServerMessageHandler::HandleBuffer(reader);
            if (!decoded || !decoded.result) state.SkipWithError("frame did not decode");
            // The decoded message is destroyed at the end of this turn while the event stays in
            // the list, so an event must not point into the message it was made from.
            events.push_back(SimulationEventFactory::Create(*decoded.message));
        }
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(events.data());
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    // Covers decoding and event creation together: 3,000 allocations in one pass of 1,000 events
    // would show as 3.
    state.counters["allocs/event"] = static_cast<double>(allocations) / (state.iterations() * kBatch);
}
BENCHMARK(DecodePredictionBatchIntoEvents);

// The main-thread half alone: decoded messages to event objects.
void BuildEventsFromDecodedMessages(benchmark::State& state) {
    std::vector<std::unique_ptr<KyMessage>> messages;
    // The messages come straight from MixedEvent without a trip through the wire, and are built
    // before timing starts. They serve every pass, so Create must leave them as they are.
    for (int i = 0; i < kBatch; ++i) messages.push_back(MixedEvent(i));
    std::vector<std::shared_ptr<const SimulationEvent>> events;
    events.reserve(kBatch);
    uint64_t allocations = 0;
    for (auto _ : state) {
        events.clear();
        const uint64_t before = gAllocations.load(std::memory_order_relaxed);
        for (const auto& message : messages) events.push_back(SimulationEventFactory::Create(*message));
        // Only what Create allocates is counted here; the difference to the benchmark above is the
        // share of decoding.
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(events.data());
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.counters["allocs/event"] = static_cast<double>(allocations) / (state.iterations() * kBatch);
}
BENCHMARK(BuildEventsFromDecodedMessages);

// 1,000 active motions of mixed kinds placed at one time, as the match controller does every step.
void EvaluateActiveTrajectories(benchmark::State& state) {
    std::vector<std::shared_ptr<const TrajectoryEvent>> motions;
    for (int i = 0; i < kBatch; ++i) {
        // Gives 200 motions of each form. The objects are built directly from their fields,
        // without the factory or any message.
        switch (i % 5) {
            case 0: {
                Msgs::LinearTrajectoryEventFields f;
                f.velocity = {3.0f, 0.0f};
                f.trajectoryEventFields = Motion("", "Neutral", i);
                // Replaces the end that Base set, start plus 0.5, with a time before any start.
                // This sets the group apart from the next one, which keeps its end and leaves the
                // velocity at its default.
                f.trajectoryEventFields.cardEventFields.simulationEventFields.endTimestamp = -1.0f;
                motions.push_back(std::make_shared<const LinearTrajectoryEvent>(f));
                break;
            }
            case 1: {
                Msgs::LinearTrajectoryEventFields f;
                f.trajectoryEventFields = Motion("", "Neutral", i);
                motions.push_back(std::make_shared<const LinearTrajectoryEvent>(f));
                break;
            }
            case 2: {
                Msgs::PhysicsTrajectoryEventFields f;
                f.initialVelocity = {2.0f, 6.0f};
                f.gravity = -20.0f;
                f.friction = 1.0f;
                f.trajectoryEventFields = Motion("", "Jump", i);
                motions.push_back(std::make_shared<const PhysicsTrajectoryEvent>(f));
                break;
            }
            case 3: {
                Msgs::RotateAroundTrajectoryEventFields f;
                f.speedInRadians = 3.0f;
                f.centerOffset = {1.0f, 1.0f};
                f.trajectoryEventFields = Motion("", "Floating", i);
                motions.push_back(std::make_shared<const RotateAroundTrajectoryEvent>(f));
                break;
            }
            default: {
                Msgs::HomingTrajectoryEventFields f;
                // Only the common motion fields are set; speed and homing target keep their
                // defaults.
                f.trajectoryEventFields = Motion("", "Pushed", i);
                motions.push_back(std::make_shared<const HomingTrajectoryEvent>(f));
                break;
            }
        }
    }
    // Starts are spread from 10.0 to 19.99, so at 15.0 about half the motions have begun, and of
    // those with an end half a second later most are already over. The mix shifts as t grows:
    // after some 5,000 passes all have begun.
    float t = 15.0f;
    for (auto _ : state) {
        Vector2 sum;
        // Adding up the positions makes every result count, so that the compiler cannot drop a
        // call to Evaluate.
        for (const auto& motion : motions) sum = sum + motion->Evaluate(t, 1.0f);
        benchmark::DoNotOptimize(sum);
        // Moving the clock a little gives each pass a different input, so no result can be carried
        // over from the last one.
        t += 0.001f;
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    // A rate turned upside down is time per motion. The library computes it in seconds and prints
    // it with a unit prefix, so 20 nanoseconds appear as 20n.
    state.counters["ns/trajectory"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kBatch),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(EvaluateActiveTrajectories);

}  // namespace
