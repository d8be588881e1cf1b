// References from card and hero documents to assets outside them (object configurations, power cards,
// the hero's character and armour) travel as the referenced asset's unique id, resolved through the
// reading context's asset resolver (see CardModelAssets). An id that finds no asset is reported and the
// reference stays empty.
#pragma once

#include <string>
#include <string_view>

#include "Object.h"
#include "Reflection.h"
#include "gamedata/IAssetUniqueID.h"

namespace ProjectVantor::CardModel {

// The unique id of an asset that has one; else its resource path (assets without an id, such as armour
// configurations, are named by path); else the empty text.
inline std::string UniqueIdOf(const rt::Object* asset) {
    if (auto* named = dynamic_cast<const IAssetUniqueID*>(asset)) return named->GetUniqueID();
    return asset ? asset->GetAssetPath() : std::string();
}

template <class T>
bool ReadAssetReference(const rt::Json& j, rt::Ref<T>& out, rt::JsonReadContext& c, std::string_view field) {
    if (j.is_null()) {
        out.Reset();
        return true;
    }
    if (!j.is_string()) {
        c.Error(field, "expected the unique id of an asset");
        return false;
    }
    const std::string& id = j.get_ref<const std::string&>();
    rt::Object* found = c.resolveAsset ? c.resolveAsset(id, T::StaticType()) : nullptr;
    out.Reset(dynamic_cast<T*>(found));
    if (!out) {
        c.Error(field, "no asset with unique id " + id);
        return false;
    }
    return true;
}

template <class T>
rt::Json WriteAssetReference(const rt::Ref<T>& ref) {
    if (!ref) return nullptr;
    return UniqueIdOf(ref.Get());
}

}  // namespace ProjectVantor::CardModel
