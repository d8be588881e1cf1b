#include "net/simulation/SimulationEnumNames.h"

#include <mutex>
#include <set>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "net/core/NetLog.h"

namespace ProjectVantor::Messages::detail {

namespace {

// A hostile or broken server could send endless distinct names; past this many, no more are remembered
// and no more are logged.
constexpr size_t kMaxRemembered = 256;
// Longer texts are cut in the log line.
constexpr size_t kMaxShownBytes = 64;

struct UnknownNames {
    std::mutex mutex;
    std::set<std::pair<std::string, std::string>, std::less<>> seen;
    bool full = false;
};

UnknownNames& Names() {
    static UnknownNames names;
    return names;
}

// The text cut to at most kMaxShownBytes without splitting a UTF-8 sequence.
std::string_view Shown(std::string_view text) {
    if (text.size() <= kMaxShownBytes) return text;
    size_t end = kMaxShownBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

void ReportUnknownMemberName(std::string_view enumName, std::string_view text, std::string_view fallback) {
    UnknownNames& names = Names();
    {
        std::lock_guard lock(names.mutex);
        if (names.full) return;
        if (names.seen.size() >= kMaxRemembered) {
            names.full = true;
            Kyr::Mobile::Core::NetLog::Warning(
                "[SimulationEvent] Too many unknown member names; further ones are not logged");
            return;
        }
        if (!names.seen.emplace(std::string(enumName), std::string(text)).second) return;
    }
    Kyr::Mobile::Core::NetLog::Warning(fmt::format(
        "[SimulationEvent] {:?} names no member of {}; using {} (0)", Shown(text), enumName, fallback));
}

void ForgetReportedMemberNames() {
    UnknownNames& names = Names();
    std::lock_guard lock(names.mutex);
    names.seen.clear();
    names.full = false;
}

}  // namespace ProjectVantor::Messages::detail
