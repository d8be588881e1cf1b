// A data asset mapping input events to buttons and axes. Nothing implements it yet.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Vector2.h"

namespace CobbalEngine::Core {

class IInputEventMapping {
public:
    virtual ~IInputEventMapping() = default;
    virtual std::vector<int32_t> Events() const = 0;
    virtual bool Get(int32_t eventMapping) = 0;
    virtual float GetAxis(int32_t axisMapping) = 0;
    virtual rt::Vector2 Get2dAxis(int32_t axisMapping) = 0;
    virtual void Save(std::string_view path) = 0;
    virtual void Load(std::string_view path) = 0;
};

}  // namespace CobbalEngine::Core
