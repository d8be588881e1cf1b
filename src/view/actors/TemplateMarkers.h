// Components that only mark a view template: a wall, a trap and an explosion. Their content lives in the
// template's assets; Init takes the configuration and has nothing to set. Two data holders of templates that
// the client keeps without reading them: an external push and a list of fire configurations.
#pragma once

#include <vector>

#include "MonoBehaviour.h"
#include "Vector2.h"
#include "gamedata/ObjectConfigKinds.h"

namespace ProjectVantor::View {

class Wall final : public rt::MonoBehaviour {
    RT_OBJECT(Wall, rt::MonoBehaviour, "ProjectVantor.View.Wall")
public:
    void Init(const WallConfig&) {}
};

class Trap final : public rt::MonoBehaviour {
    RT_OBJECT(Trap, rt::MonoBehaviour, "ProjectVantor.View.Trap")
public:
    void Init(const TrapConfig&) {}
};

class Explosion final : public rt::MonoBehaviour {
    RT_OBJECT(Explosion, rt::MonoBehaviour, "ProjectVantor.View.Explosion")
};

class ApplyExternalVelocity final : public rt::MonoBehaviour {
    RT_OBJECT(ApplyExternalVelocity, rt::MonoBehaviour, "ProjectVantor.View.ApplyExternalVelocity")
public:
    rt::Vector2 m_externalVelocity;
    float m_time = 0, m_bounciness = 0, m_friction = 0;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_externalVelocity", m_externalVelocity);
        v("m_time", m_time);
        v("m_bounciness", m_bounciness);
        v("m_friction", m_friction);
    }
};

class FireConfigs final : public rt::MonoBehaviour {
    RT_OBJECT(FireConfigs, rt::MonoBehaviour, "ProjectVantor.View.FireConfigs")
public:
    std::vector<rt::Ref<ObjectConfig>> fireConfigs;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("fireConfigs", fireConfigs);
    }
};

}  // namespace ProjectVantor::View
