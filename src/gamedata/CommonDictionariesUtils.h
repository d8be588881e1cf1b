// CommonDictionariesUtils: the text-derived keys of play areas and collider areas, and the dictionaries of
// lists in which the match controller files them so that one group of one kind is found and removed at once.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gamedata/Layers.h"
#include "gamedata/ContentTypes.h"
#include "gamedata/NoActionAreaType.h"

class CommonDictionariesUtils {
public:
    // String hash of prefix + group id in decimal.
    static int32_t GetDictionaryKey(uint16_t groupId, std::string_view customKeyPrefix);
    // String hash of prefix + area type name (its value in decimal when it names no type) + group id.
    static int32_t GetDictionaryKey(ProjectVantor::GameLevels::NoActionAreaType areaType, uint16_t groupId,
                                    std::string_view customKeyPrefix);
    // String hash of the layer name + group id: the key of a collider area.
    static int32_t GetDictionaryKey(Layers::Layer layer, uint16_t groupId);

    // Appends the value to the key's list, creating the list when the key is new. Duplicates are kept.
    template <class T1, class T2>
    static void AddToDictionary(std::unordered_map<T1, std::vector<T2>>& dictionary, const T1& key,
                                T2 value) {
        dictionary[key].push_back(std::move(value));
    }

    // Clears and removes the key's list; nothing when the key is absent.
    template <class T1, class T2>
    static void RemoveFromDictionary(std::unordered_map<T1, std::vector<T2>>& dictionary, const T1& key) {
        dictionary.erase(key);
    }

    // Calls the action on each entry of the key's list from the first, then removes the key. The action may
    // change the dictionary: the list's length is read again after each call, each entry is handed over as
    // a copy, and the walk stops when the key is gone.
    template <class T1, class T2, class Action>
    static void RemoveFromDictionaryWithAction(std::unordered_map<T1, std::vector<T2>>& dictionary,
                                               const T1& key, Action&& action) {
        for (size_t i = 0;; ++i) {
            auto it = dictionary.find(key);
            if (it == dictionary.end()) return;
            if (i >= it->second.size()) break;
            T2 entry = it->second[i];
            action(entry);
        }
        dictionary.erase(key);
    }
};
