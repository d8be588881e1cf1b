/*
 * Collects the components a behaviour needs from the declarations along its class chain, and uses
 * that list to find who depends on a given behaviour. DestroyRequiredComponents asks
 * GetRequiredComponents afresh for each behaviour still alive and never destroys its own argument.
 */
#include "ObjectExtension.h"

#include <algorithm>

#include "ComponentRequirements.h"
#include "GameObject.h"

std::vector<rt::Component*> ObjectExtension::GetRequiredComponents(const rt::Behaviour* mono) {
    std::vector<rt::Component*> components;
    rt::GameObject* owner = mono ? mono->GetGameObject() : nullptr;
    if (!owner) return components;
    for (const rt::TypeInfo* type = &mono->GetType(); type; type = type->base)
        for (const auto& requirement : rt::ComponentRequirements::DeclaredOn(*type)) {
            rt::Component* found = owner->GetComponent(*requirement.front());
            // A class and its base may both require the same component; the search keeps the first
            // entry only.
            if (found && std::find(components.begin(), components.end(), found) == components.end())
                components.push_back(found);
        }
    return components;
}

void ObjectExtension::DestroyRequiredComponents(rt::Object* obj) {
    // The cast gives null for a null obj as well as for one that is no behaviour, so the owner
    // test below covers both.
    auto* required = dynamic_cast<rt::Behaviour*>(obj);
    rt::GameObject* owner = required ? required->GetGameObject() : nullptr;
    if (!owner) return;
    try {
        std::vector<rt::Behaviour*> found;
        owner->GetComponents(found);
        // Weak handles: destroying one behaviour may take others with it.
        std::vector<rt::Ref<rt::Behaviour>> dependants(found.begin(), found.end());
        for (const auto& handle : dependants) {
            rt::Behaviour* dependant = handle.Get();
            if (!dependant || dependant == required) continue;
            const auto needs = GetRequiredComponents(dependant);
            if (std::find(needs.begin(), needs.end(), required) != needs.end())
                rt::DestroyImmediate(dependant);
        }
    } catch (...) {
        // A failure here leaves the remaining behaviours in place.
    }
}
