// Prefab: scene-object templates loaded from JSON documents under the resources folder ("<path>.json", one
// object as ObjectTree describes). A template is in no scene and never wakes; rt::Instantiate copies it into
// the active scene. Loaded templates are kept by path until unloaded.
#pragma once

#include <string_view>

#include "Object.h"

namespace rt {

class GameObject;

class Prefab {
public:
    // The template at the resource path; null (one error line naming the file and the fault) when the file
    // is missing, is not JSON or is not an object. Faults inside the document are warnings; the rest loads.
    static GameObject* Load(std::string_view path);
    // The same, from the document already read from the path's file (not read again).
    static GameObject* Load(std::string_view path, const Json& document);
    // A template from a document in memory (not cached); `source` names it in messages.
    static GameObject* FromJson(const Json& document, std::string_view source);
    // Destroys the cached template (copies already made stay).
    static void Unload(std::string_view path);
    static void UnloadAll();
};

}  // namespace rt
