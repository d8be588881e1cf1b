// LootTableDebugger: a designer's data asset that rolls one loot item many times at a chosen level and writes
// the summed rewards into m_output. It reads the shipped loot tables when the registry is empty and plays no
// part in the game itself.
#pragma once

#include <cstdint>
#include <string>

#include "ScriptableObject.h"

class LootTableDebugger : public rt::ScriptableObject {
    RT_OBJECT(LootTableDebugger, rt::ScriptableObject, "LootTableDebugger")
public:
    int32_t m_numberOfRolls = 0;
    std::string m_lootTableName;
    int32_t m_lootTableLevel = 0;
    bool m_bundleCardsByRarity = false;
    std::string m_output;

    // Rolls and rewrites m_output.
    void Roll();

    template <class V>
    void Reflect(V& v) {
        rt::ScriptableObject::Reflect(v);
        v("m_numberOfRolls", m_numberOfRolls);
        v("m_lootTableName", m_lootTableName);
        v("m_lootTableLevel", m_lootTableLevel);
        v("m_bundleCardsByRarity", m_bundleCardsByRarity);
        v("m_output", m_output);
    }
};
