// The one 64-bit FNV-1a of a byte string: it names bundle cache folders and stamps packed content, so the
// packer and the client must agree on it.
#pragma once

#include <cstdint>
#include <string_view>

namespace rt {

uint64_t Fnv1a64(std::string_view bytes);

}  // namespace rt
