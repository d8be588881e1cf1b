#include "ComponentExtension.h"

#include <vector>

#include "Reflection.h"

rt::Component* ComponentExtension::Copy(const rt::Component* original, const rt::TypeInfo& componentType,
                                        rt::GameObject* destination) {
    if (!original || !destination || !original->IsA(componentType)) return nullptr;
    rt::Component* added = destination->AddComponent(componentType);
    if (!added) return nullptr;
    // Through the field list, as a clone does: every other object is referred to by itself.
    std::vector<const rt::Object*> externals;
    rt::JsonWriteContext write;
    write.externals = &externals;
    rt::Json fields = rt::Json::object();
    original->WriteJson(fields, write);
    rt::JsonReadContext read;
    read.externals = &externals;
    added->ReadJson(fields, read);
    read.ResolveReferences();
    return added;
}
