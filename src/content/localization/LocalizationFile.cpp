#include "LocalizationFile.h"

bool LocalizationFile::Read(std::string_view text, Dictionary& out, std::string* duplicateKey) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        const size_t first = line.find('=');
        if (line.empty() || first == std::string_view::npos) continue;
        std::string_view key = line.substr(0, first);
        std::string_view value = line.substr(first + 1);
        const size_t second = value.find('=');
        if (second != std::string_view::npos) value = value.substr(0, second);

        if (!out.emplace(std::string(key), std::string(value)).second) {
            if (duplicateKey) *duplicateKey = std::string(key);
            return false;
        }
    }
    return true;
}
