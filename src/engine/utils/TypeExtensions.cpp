/*
 * Walks the base chain with plain substring searches and stops at the first match; an empty name
 * matches the starting type.
 */
#include "TypeExtensions.h"

bool TypeExtensions::NameContainsRecursively(const rt::TypeInfo& type, std::string_view name) {
    for (const rt::TypeInfo* t = &type; t; t = t->base) {
        if (t->name.find(name) != std::string::npos) return true;
        for (auto it = t->interfaces.rbegin(); it != t->interfaces.rend(); ++it)
            if (it->find(name) != std::string::npos) return true;
    }
    return false;
}
