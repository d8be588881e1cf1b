// The client's command line: any arguments (split at zero bytes) parse or are refused with a reason.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ClientCommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> arguments;
    for (size_t start = 0; start <= input.size();) {
        size_t end = std::min(input.find('\0', start), input.size());
        arguments.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    ProjectVantor::ClientCommandLine line;
    std::string error;
    bool ok = ProjectVantor::ClientCommandLine::Parse(arguments, line, error);
    if (ok != error.empty()) __builtin_trap();  // a refusal always says why, an acceptance never does
    return 0;
}
