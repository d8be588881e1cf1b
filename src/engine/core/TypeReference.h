// A type named in configuration by its full name ("CobbalEngine.Core.ContextManager"); its key is the
// string hash of that name. In JSON it is the plain text of the name.
#pragma once

#include <cstdint>
#include <string>

#include "Reflection.h"
#include "StringHash.h"

namespace CobbalEngine::Core {

struct TypeReference {
    std::string typeName;

    int32_t Key() const { return rt::StringHash(typeName); }
    bool Empty() const { return typeName.empty(); }

    static bool ReadJsonValue(const rt::Json& j, TypeReference& out, rt::JsonReadContext& c,
                              std::string_view field) {
        if (!j.is_string()) {
            c.Error(field, "expected a type name");
            return false;
        }
        out.typeName = j.get<std::string>();
        return true;
    }
    static rt::Json WriteJsonValue(const TypeReference& value, rt::JsonWriteContext&) {
        return value.typeName;
    }
};

}  // namespace CobbalEngine::Core
