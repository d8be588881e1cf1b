/*
 * Reads, writes and copies the constants that hold their data through shared pointers: handle
 * lists, object-to-float maps and paths. A null pointer is stored as JSON null and is distinct
 * from an empty container. Reads fill a new container before replacing the old one, so other
 * holders of the old one see no change. StoredCopy duplicates the container, because plain
 * assignment would let a working copy's edits reach the authored constant.
 */
#include "cardmodel/values/KnobValues.h"

#include <charconv>

namespace ProjectVantor::CardModel {

void ConstantTraits<ObjectHandleList>::Read(const rt::Json& j, ObjectHandleList& out, rt::JsonReadContext& c,
                                            std::string_view field) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    std::vector<uint32_t> packed;
    // On a failed read the previous list stays in place.
    if (!rt::ReadValue(j, packed, c, field)) return;
    auto list = std::make_shared<std::vector<ObjectHandle>>();
    list->reserve(packed.size());
    for (uint32_t handle : packed) list->emplace_back(handle);
    out = std::move(list);
}

rt::Json ConstantTraits<ObjectHandleList>::Write(const ObjectHandleList& value, rt::JsonWriteContext&) {
    if (!value) return nullptr;
    rt::Json list = rt::Json::array();
    for (const ObjectHandle& h : *value) list.push_back(h.m_handle);
    return list;
}

ObjectHandleList ConstantTraits<ObjectHandleList>::StoredCopy(const ObjectHandleList& value) {
    return value ? std::make_shared<std::vector<ObjectHandle>>(*value) : nullptr;
}

void ConstantTraits<ObjectFloatMap>::Read(const rt::Json& j, ObjectFloatMap& out, rt::JsonReadContext& c,
                                          std::string_view field) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_object()) {
        c.Error(field, "expected an object");
        return;
    }
    auto map = std::make_shared<std::unordered_map<uint32_t, float>>();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        uint32_t k = 0;
        auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), k);
        // The whole key must be a decimal number that fits 32 unsigned bits. "12" gives 12, while
        // "12a" stops early and "4294967296" is out of range. A bad key loses only its own entry;
        // the rest of the map is still read.
        if (ec != std::errc() || end != key.data() + key.size()) {
            c.Error(field, "object key " + key + " is not a number");
            continue;
        }
        float v = 0;
        // An entry whose value can't be read is left out instead of being stored as 0. Keys such
        // as "7" and "07" parse to the same number, so the one visited later wins.
        if (rt::ReadValue(it.value(), v, c, field)) (*map)[k] = v;
    }
    out = std::move(map);
}

rt::Json ConstantTraits<ObjectFloatMap>::Write(const ObjectFloatMap& value, rt::JsonWriteContext&) {
    if (!value) return nullptr;
    rt::Json map = rt::Json::object();
    // JSON object keys are strings, so the number is written in decimal, the form Read parses.
    for (const auto& [k, v] : *value) map[std::to_string(k)] = v;
    return map;
}

ObjectFloatMap ConstantTraits<ObjectFloatMap>::StoredCopy(const ObjectFloatMap& value) {
    return value ? std::make_shared<std::unordered_map<uint32_t, float>>(*value) : nullptr;
}

void ConstantTraits<Path>::Read(const rt::Json& j, Path& out, rt::JsonReadContext& c,
                                std::string_view field) {
    if (!j.is_object()) {
        c.Error(field, "expected an object");
        return;
    }
    // The two fields are read straight into the existing path: an absent field keeps its current
    // value, and a failure in the points does not undo the flag.
    if (auto it = j.find("m_jumpsOnly"); it != j.end()) rt::ReadValue(*it, out.m_jumpsOnly, c, field);
    if (auto it = j.find("m_pathPoints"); it != j.end()) {
        if (it->is_null()) {
            out.m_pathPoints.reset();
        } else {
            std::vector<PathPoint> points;
            if (ReadStoredValue(*it, points, c, field))
                out.m_pathPoints = std::make_shared<std::vector<PathPoint>>(std::move(points));
        }
    }
}

rt::Json ConstantTraits<Path>::Write(const Path& value, rt::JsonWriteContext& c) {
    rt::Json o = rt::Json::object();
    o["m_jumpsOnly"] = value.m_jumpsOnly;
    o["m_pathPoints"] = value.m_pathPoints ? WriteStoredValue(*value.m_pathPoints, c) : rt::Json();
    return o;
}

Path ConstantTraits<Path>::StoredCopy(const Path& value) {
    return Path(value.m_jumpsOnly,
                value.m_pathPoints ? std::make_shared<std::vector<PathPoint>>(*value.m_pathPoints) : nullptr);
}

}  // namespace ProjectVantor::CardModel
