// The immediate answer of every platform request: anything but SUCCESS means nothing was started and no
// event will follow.
#pragma once

#include <cstdint>
#include <string_view>

namespace Kyr::Mobile::Services {

enum class MakeTvkRequestResult : int32_t {
    SUCCESS = 0,
    FAIL_ORBIT_UNINITIALIZED = 1,
    FAIL_ALREADY_PENDING = 2,
    FAIL_AUTH = 3,
    FAIL_INVALID = 4,
    FAIL_GENERAL = 5,
};

constexpr std::string_view MakeTvkRequestResultName(MakeTvkRequestResult r) {
    switch (r) {
        case MakeTvkRequestResult::SUCCESS:
            return "SUCCESS";
        case MakeTvkRequestResult::FAIL_ORBIT_UNINITIALIZED:
            return "FAIL_ORBIT_UNINITIALIZED";
        case MakeTvkRequestResult::FAIL_ALREADY_PENDING:
            return "FAIL_ALREADY_PENDING";
        case MakeTvkRequestResult::FAIL_AUTH:
            return "FAIL_AUTH";
        case MakeTvkRequestResult::FAIL_INVALID:
            return "FAIL_INVALID";
        case MakeTvkRequestResult::FAIL_GENERAL:
            return "FAIL_GENERAL";
    }
    return "?";
}

}  // namespace Kyr::Mobile::Services
