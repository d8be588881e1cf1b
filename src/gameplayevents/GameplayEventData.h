// GameplayEventData of the lobby bus: the base of every lobby event record. Each record travels as the JSON
// of its public fields (the engine serializer's rules: exact member names, any order, enums as integers) and
// is rebuilt as a fresh typed record for the listeners (GameplayEventFactory).
#pragma once

#include <string>

#include "GameplayEvent.h"
#include "Reflection.h"

namespace ProjectVantor::MobileLobby::GameplayEvents {

struct GameplayEventData {
    GameplayEvent m_gameplayEvent = GameplayEvent::Unknown;

    GameplayEventData() = default;
    explicit GameplayEventData(GameplayEvent gameplayEvent) : m_gameplayEvent(gameplayEvent) {}
    GameplayEventData(const GameplayEventData&) = default;
    GameplayEventData& operator=(const GameplayEventData&) = default;
    virtual ~GameplayEventData() = default;

    // The record as JSON text (the dynamic type's fields).
    virtual std::string ToJson() const { return rt::ToJson(*this).dump(); }

    template <class V>
    void Reflect(V& v) {
        v("m_gameplayEvent", m_gameplayEvent);
    }
};

// The base of the records with a kind of their own: the default constructor sets it, ToJson writes the
// record's own fields.
template <class Self, GameplayEvent Kind>
struct GameplayEventRecord : GameplayEventData {
    static constexpr GameplayEvent kKind = Kind;
    GameplayEventRecord() : GameplayEventData(Kind) {}
    std::string ToJson() const override { return rt::ToJson(static_cast<const Self&>(*this)).dump(); }
};

}  // namespace ProjectVantor::MobileLobby::GameplayEvents

// The field list of an event record: the base's kind first, then the record's own fields, whose JSON names
// are the member names (up to 16; a longer record lists its fields in a Reflect of its own).
#define GAMEPLAY_EVENT_FIELDS(...)                                              \
    template <class V>                                                          \
    void Reflect(V& v) {                                                        \
        GameplayEventData::Reflect(v);                                          \
        __VA_OPT__(RT_FOR_EACH_(RT_FIELD_VISIT_, __VA_ARGS__))                  \
    }
