// Test and debugging components that scenes still list but that do nothing in the client: fields only, so
// that a scene naming one loads and keeps what it was authored with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MonoBehaviour.h"
#include "TypeInfo.h"
#include "Vector2.h"
#include "gamedata/Layers.h"

namespace ProjectVantor::Session {

#define KY_EMPTY_COMPONENT(Name)                  \
    class Name : public rt::MonoBehaviour {       \
        RT_OBJECT(Name, rt::MonoBehaviour, #Name) \
    };

// clang-format off
#define KY_EMPTY_DEBUG_COMPONENTS(X) \
    X(MemoryText) X(NoActionAreaDebug) X(ObjectVisualiserForTest) X(ObjectsVisualiserForTests) X(StatSlider) \
    X(StateMachineTest) X(RigidBodyTest) X(HideDebugStuffCheats) X(ViewLevel) X(TestModel)
// clang-format on

KY_EMPTY_DEBUG_COMPONENTS(KY_EMPTY_COMPONENT)
#undef KY_EMPTY_COMPONENT

// A row of a chest-odds list; its owner fills both texts.
class OddsElement : public rt::MonoBehaviour {
    RT_OBJECT(OddsElement, rt::MonoBehaviour, "OddsElement")
public:
    std::string m_itemName;
    std::string m_itemOdds;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_itemName", m_itemName);
        v("m_itemOdds", m_itemOdds);
    }
};

class PlayerTest : public rt::MonoBehaviour {
    RT_OBJECT(PlayerTest, rt::MonoBehaviour, "PlayerTest")
public:
    uint32_t m_playerId = 2;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_playerId", m_playerId);
    }
};

class TrampolineTest : public rt::MonoBehaviour {
    RT_OBJECT(TrampolineTest, rt::MonoBehaviour, "TrampolineTest")
public:
    rt::Vector2 externalForce;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("externalForce", externalForce);
    }
};

class ColliderTest : public rt::MonoBehaviour {
    RT_OBJECT(ColliderTest, rt::MonoBehaviour, "ColliderTest")
public:
    Layers::Layer m_Layer = Layers::Layer::PLATFORM;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_Layer", m_Layer);
    }
};

class DebugBoot : public rt::MonoBehaviour {
    RT_OBJECT(DebugBoot, rt::MonoBehaviour, "DebugBoot")
public:
    std::string m_startingContext;
    std::vector<std::string> m_additiveScenes;  // scene names

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_startingContext", m_startingContext);
        v("m_additiveScenes", m_additiveScenes);
    }
};

// clang-format off
#define KY_DEBUG_COMPONENTS_WITH_FIELDS(X) \
    X(OddsElement) X(PlayerTest) X(TrampolineTest) X(ColliderTest) X(DebugBoot)
// clang-format on

inline void RegisterDebugComponents() {
#define KY_REGISTER_(Name) rt::TypeRegistry::Register(Name::StaticType());
    KY_EMPTY_DEBUG_COMPONENTS(KY_REGISTER_)
    KY_DEBUG_COMPONENTS_WITH_FIELDS(KY_REGISTER_)
#undef KY_REGISTER_
}

}  // namespace ProjectVantor::Session
