// A localization key in authored data: the key text, possibly under a category path separated by "/".
#pragma once

#include <string>

#include "Object.h"

struct LocalizationKey {
    std::string _key;

    LocalizationKey() = default;
    LocalizationKey(std::string key) : _key(std::move(key)) {}
    // The lookup key: the part after the last "/" (the whole key when it holds none).
    std::string ToString() const {
        size_t slash = _key.rfind('/');
        return slash == std::string::npos ? _key : _key.substr(slash + 1);
    }
    bool operator==(const LocalizationKey&) const = default;
    RT_FIELDS(_key)
};
