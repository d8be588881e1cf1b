// The component base of singletons, menus and transition groups: a display name and colour for tools.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Color.h"
#include "MonoBehaviour.h"

namespace CobbalEngine::Core {

class NamedMonoBehaviour : public rt::MonoBehaviour {
    RT_OBJECT(NamedMonoBehaviour, rt::MonoBehaviour, "CobbalEngine.Core.NamedMonoBehaviour")
public:
    std::string m_scriptName;
    rt::Color m_scriptNameColor = rt::Color(1, 1, 1, 1);

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_scriptName", m_scriptName);
        v("m_scriptNameColor", m_scriptNameColor);
    }

    // One entry per key, with the value at the same index. A repeated key is a programming error.
    template <class T, class U>
    static std::map<T, U> InitDictionary(const std::vector<T>& keys, const std::vector<U>& values) {
        std::map<T, U> result;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (i >= values.size()) throw std::out_of_range("InitDictionary: fewer values than keys");
            if (!result.emplace(keys[i], values[i]).second)
                throw std::invalid_argument(
                    "InitDictionary: an item with the same key has already been added");
        }
        return result;
    }
};

}  // namespace CobbalEngine::Core
