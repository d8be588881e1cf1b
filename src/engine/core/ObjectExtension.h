// The components a behaviour's class requires (its own and inherited requirement declarations), and the
// removal of the behaviours that require one that goes away.
#pragma once

#include <vector>

#include "Behaviour.h"
#include "Component.h"
#include "Object.h"

class ObjectExtension {
public:
    // For each requirement declared on mono's class and its bases (the class's own first), the component of
    // the requirement's first type on mono's object, each listed once; requirements with no such component
    // add nothing. Empty for a null behaviour or one without an object.
    static std::vector<rt::Component*> GetRequiredComponents(const rt::Behaviour* mono);
    // When obj is a behaviour: destroys at once every other behaviour of its object whose required
    // components include obj. Anything that goes wrong is ignored.
    static void DestroyRequiredComponents(rt::Object* obj);
};
