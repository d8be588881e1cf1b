// Components that only mark a view template: a wall, a trap and an explosion. Their content lives in the
// template's assets; Init takes the configuration and has nothing to set.
#pragma once

#include "MonoBehaviour.h"
#include "content/data/ObjectConfigKinds.h"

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

}  // namespace ProjectVantor::View
