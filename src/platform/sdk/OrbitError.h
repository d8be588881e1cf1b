// OrbitError: the platform SDK's 64-bit error code: 0 is Success, any other value a family number times
// 2^48 plus a code within the family. Only the codes the client names are listed; any other value is still
// a valid code and is named by its family and code.
#pragma once

#include <cstdint>
#include <string>

namespace orbit {

enum class OrbitError : uint64_t {
    Success = 0,
    Unknown = uint64_t{1} << 48,                // general SDK errors, first code
    InvalidURL = uint64_t{3} << 48,             // transport errors, first code
    TitleStorageNotFound = uint64_t{19} << 48,  // title storage
};

// The member name, or "OrbitError(family F, code C)" for a value without one.
std::string OrbitErrorName(OrbitError error);

}  // namespace orbit
