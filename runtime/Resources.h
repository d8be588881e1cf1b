// Application resources: assets loaded by resource path ("Services/ContextManager") from assets/resources/.
//
// A data asset is "<path>.json" holding one object: {"$type": "Full.Type.Name", fields...}; without "$type"
// the requested type is used. Any file (".json", ".txt", ".tsv", ".bytes", ".xml") loads as a TextAsset.
// Loaded assets are cached: loading a path twice gives the same object. References inside a data asset
// to other assets are resource paths and load with it. Other asset kinds (scenes, prefabs) plug in their
// own loader for their type, and files of other formats (".png") a file loader by extension. Missing or
// malformed files: one log line naming the file and the fault, null.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Object.h"
#include "TextAsset.h"

namespace rt {

class Resources {
public:
    // The asset at path, of type T or derived; null when absent, malformed or of another type.
    template <class T>
    static T* Load(std::string_view path) {
        return static_cast<T*>(Load(path, T::StaticType()));
    }
    static Object* Load(std::string_view path, const TypeInfo& type);

    // True when a file for the path exists (without loading it).
    static bool Exists(std::string_view path);
    // The raw text of a resource file, empty when absent (no log line).
    static bool ReadText(std::string_view path, std::string& out);

    // Forgets one cached asset (and destroys it), or all of them.
    static void Unload(std::string_view path);
    static void UnloadAll();

    // A loader for assets of a given type (and its subtypes) that are not plain data assets.
    using Loader = std::function<Object*(std::string_view path, const Json& document)>;
    static void RegisterLoader(const TypeInfo& type, Loader loader);

    // A loader for files that are not JSON documents, by extension (".png"), tried when the path has no JSON
    // or text file. The object it makes, or one of its sub-objects (GetSubObject), answers loads of its type;
    // null (after logging why) refuses the file.
    using FileLoader = std::function<Object*(std::string_view path, const std::string& bytes)>;
    static void RegisterFileLoader(std::string extension, FileLoader loader);
};

}  // namespace rt
