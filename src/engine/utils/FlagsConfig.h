// FlagsConfig: named 64-bit flags, the data asset "Config/FlagsConfig": the i-th name of the list is the
// flag with only bit i set. The lookups are built on first use. An unknown name, a repeated name and a
// 65th name are programming errors (exceptions).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Object.h"
#include "ScriptableObject.h"

class FlagsConfig : public rt::ScriptableObject {
    RT_OBJECT(FlagsConfig, rt::ScriptableObject, "FlagsConfig")
public:
    static constexpr std::string_view kConfigPath = "Config/FlagsConfig";
    static constexpr size_t kMaxFlags = 64;

    std::vector<std::string> m_flagsNames;

    // The asset, loaded on first use and again whenever the one loaded is gone; null when missing.
    static FlagsConfig* Instance();

    uint64_t GetFlag(std::string_view name);
    int32_t GetFlagIndex(std::string_view name);

    template <class V>
    void Reflect(V& v) {
        rt::ScriptableObject::Reflect(v);
        v("m_flagsNames", m_flagsNames);
    }

private:
    void Build();

    std::unordered_map<std::string, uint64_t> _flagDictionary;
    std::unordered_map<std::string, int32_t> _indexDictionary;
    bool _built = false;
};
