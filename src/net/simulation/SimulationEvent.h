// The event objects that the simulation event messages become. An event is immutable: its constructor takes
// the values from its record and nothing changes them afterwards; it owns only its own values. Events are
// created and read on the main thread and shared (std::shared_ptr<const ...>) by the batches and playback
// steps that refer to them.
//
// Conversions from the record: a Vector becomes a Vector2, a packed uint32 an ObjectHandle, a member name
// the member (SimulationEnumNames.h); ratios are kept as the record carries them and divided by
// FLOAT_TO_USHORT when read.
#pragma once

#include "engine/maths/Math.h"
#include "engine/maths/Vector2.h"
#include "net/messaging/ClientGameServerEventFields.h"
#include "net/simulation/ObjectHandle.h"
#include "net/simulation/SimulationEnumNames.h"
#include "net/simulation/SimulationEnums.h"

namespace ProjectVantor::Messages {

namespace Records = Kyr::Mobile::Messaging::ClientGameServer;
using DataModel::ObjectHandle;
using Mathematics::Vector2;

inline Vector2 ToVector2(const Records::Vector& v) {
    return {v.x, v.y};
}

// u clamped to 0 .. 1 as the larger of u and 0, then the smaller of that and 1 (so not-a-number gives 0).
inline float Clamp01(float u) {
    return Mathematics::Math::Min(Mathematics::Math::Max(u, 0.0f), 1.0f);
}

class SimulationEvent {
public:
    // Scale of the ratios that records carry as uint16 (1000 stands for 1.0).
    static constexpr float FLOAT_TO_USHORT = 1000.0f;

    virtual ~SimulationEvent() = default;
    SimulationEvent& operator=(const SimulationEvent&) = delete;

    ObjectHandle Target() const { return target_; }
    float StartTimestamp() const { return startTimestamp_; }  // seconds of the match clock
    float EndTimestamp() const { return endTimestamp_; }      // -1: no end
    float ServerSimulatedAt() const { return serverSimulatedAt_; }
    // End minus start, or 0 when the target's packed handle is 0; negative for an event without an end.
    float Span() const { return target_.m_handle != 0 ? endTimestamp_ - startTimestamp_ : 0.0f; }

    virtual Messages::EventType EventType() const = 0;

protected:
    explicit SimulationEvent(const Records::SimulationEventFields& fields)
        : target_(fields.target),
          startTimestamp_(fields.startTimestamp),
          endTimestamp_(fields.endTimestamp),
          serverSimulatedAt_(fields.serverSimulatedAt) {}
    SimulationEvent(const SimulationEvent&) = default;

private:
    ObjectHandle target_;
    float startTimestamp_;
    float endTimestamp_;
    float serverSimulatedAt_;
};

// An event caused by a card play.
class CardEvent : public SimulationEvent {
public:
    // The card play that caused the event; 0: none.
    uint16_t CardPlayCount() const { return cardPlayCount_; }

protected:
    explicit CardEvent(const Records::CardEventFields& fields)
        : SimulationEvent(fields.simulationEventFields), cardPlayCount_(fields.cardPlayCount) {}

private:
    uint16_t cardPlayCount_;
};

}  // namespace ProjectVantor::Messages
