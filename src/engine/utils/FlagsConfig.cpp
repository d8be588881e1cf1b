/*
 * Turns a list of names into bit masks and bit indices. Both lookups call Build first, which fills
 * the two maps once and returns at once afterwards, so the name list must be complete before the
 * first lookup.
 */
#include "FlagsConfig.h"

#include <stdexcept>

#include "Resources.h"

FlagsConfig* FlagsConfig::Instance() {
    static rt::Ref<FlagsConfig> cached;
    // A load that yields nothing is tried again on the next call.
    if (!cached) cached = rt::Resources::Load<FlagsConfig>(kConfigPath);
    return cached.Get();
}

void FlagsConfig::Build() {
    if (_built) return;
    // Checked before the loop, since shifting a 64-bit value by 64 is undefined.
    if (m_flagsNames.size() > kMaxFlags)
        throw std::length_error("FlagsConfig holds " + std::to_string(m_flagsNames.size()) +
                                " names; a 64-bit mask has room for 64");
    std::unordered_map<std::string, uint64_t> flags;
    std::unordered_map<std::string, int32_t> indices;
    for (size_t i = 0; i < m_flagsNames.size(); ++i) {
        if (!indices.emplace(m_flagsNames[i], static_cast<int32_t>(i)).second)
            throw std::invalid_argument("FlagsConfig names " + m_flagsNames[i] + " twice");
        // The third name has i = 2: mask 4, index 2.
        flags.emplace(m_flagsNames[i], uint64_t{1} << i);
    }
    // Filled locally and moved in last, so a throw above leaves the members untouched.
    _flagDictionary = std::move(flags);
    _indexDictionary = std::move(indices);
    _built = true;
}

uint64_t FlagsConfig::GetFlag(std::string_view name) {
    Build();
    auto it = _flagDictionary.find(std::string(name));
    if (it == _flagDictionary.end()) throw std::out_of_range("FlagsConfig has no flag " + std::string(name));
    return it->second;
}

int32_t FlagsConfig::GetFlagIndex(std::string_view name) {
    Build();
    auto it = _indexDictionary.find(std::string(name));
    if (it == _indexDictionary.end()) throw std::out_of_range("FlagsConfig has no flag " + std::string(name));
    return it->second;
}
