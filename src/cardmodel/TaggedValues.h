// TaggedValues: one per-level entry of a card, one text per level (index 0 is level 1), feeding one output
// knob of its TaggedValuesNode.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Object.h"

namespace ProjectVantor::CardModel {

struct TaggedValues {
    int32_t m_connectionPortIndex = 0;  // index of the fed output knob in the node's dynamicConnectionPorts
    std::string m_tag;                  // the name screens and tables look the value up by
    std::string m_valuesType;           // "Int", "Float", "Bool" or "Vector2"
    std::vector<std::string> m_values;

    TaggedValues() = default;
    TaggedValues(int32_t connectionPortIndex, std::string tag, std::string valuesType)
        : m_connectionPortIndex(connectionPortIndex),
          m_tag(std::move(tag)),
          m_valuesType(std::move(valuesType)) {}
    TaggedValues(std::string tag, std::string valuesType, std::vector<std::string> values)
        : m_tag(std::move(tag)), m_valuesType(std::move(valuesType)), m_values(std::move(values)) {}

    // Whether the value changes with the level: some text differs from the first.
    bool IsUpgradable() const {
        if (m_values.size() <= 1) return false;
        for (const std::string& v : m_values)
            if (v != m_values.front()) return true;
        return false;
    }

    RT_FIELDS(m_connectionPortIndex, m_tag, m_valuesType, m_values)
};

}  // namespace ProjectVantor::CardModel
