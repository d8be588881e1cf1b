/*
 * Parses language files into a dictionary. Read does the parsing and counts what it meets, while
 * Load runs it and turns the counts into log lines and a verdict. Both add to the caller's
 * dictionary without clearing it, so a key from an earlier file also counts as a duplicate, and
 * pairs added before a failure stay in.
 */
#include "LocalizationFile.h"

#include <fmt/format.h>

#include "Log.h"
#include "StringHash.h"

bool LocalizationFile::Read(std::string_view text, Dictionary& out, std::string* duplicateKey,
                            Report* report) {
    Report local;
    Report& r = report ? *report : local;
    r = Report{};
    r.endsWithLineEnd = text.empty() || text.back() == '\n';
    size_t start = 0;
    // The <= admits one last pass with an empty line when the text ends in a line feed; start then
    // moves past the size and the loop ends.
    for (size_t lineNumber = 1; start <= text.size(); ++lineNumber) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;

        const size_t first = line.find('=');
        // Checked before the missing "=", so a broken line counts as refused and not as skipped.
        if (!rt::IsValidUtf8(line)) {
            if (r.refused++ == 0) r.firstRefusedLine = lineNumber;
            continue;
        }
        if (first == std::string_view::npos) {
            ++r.skipped;
            continue;
        }
        std::string_view key = line.substr(0, first);
        std::string_view value = line.substr(first + 1);
        const size_t second = value.find('=');
        // For "k=a=b" the key is k and the value is a.
        if (second != std::string_view::npos) value = value.substr(0, second);

        if (!out.emplace(std::string(key), std::string(value)).second) {
            if (duplicateKey) *duplicateKey = std::string(key);
            return false;
        }
        ++r.keys;
    }
    return true;
}

bool LocalizationFile::Load(std::string_view text, std::string_view source, Dictionary& out) {
    Report report;
    std::string duplicate;
    if (!Read(text, out, &duplicate, &report)) {
        rt::Log::Error(fmt::format("Key {} is not unique", duplicate));
        return false;
    }
    if (report.refused > 0)
        rt::Log::Warning(fmt::format("{}: refused {} line(s) that are not valid UTF-8, the first is line {}",
                                     source, report.refused, report.firstRefusedLine));
    if (report.skipped > 0)
        rt::Log::Warning(fmt::format("{}: skipped {} line(s) without \"=\"", source, report.skipped));
    if (!report.endsWithLineEnd)
        rt::Log::Warning(fmt::format("{}: the last line has no line end; the file may be cut short", source));
    // Counts the pairs of this file only, so entries already in the dictionary do not hide an
    // empty file.
    if (report.keys == 0) {
        rt::Log::Error(fmt::format("{}: holds no localization keys ({} bytes)", source, text.size()));
        return false;
    }
    rt::Log::Info(fmt::format("{}: {} keys read", source, report.keys));
    return true;
}
