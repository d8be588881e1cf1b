// Reader of the localization text files: one "key=value" pair per line.
//
// Lines end at a line feed; a carriage return just before it is dropped, so files saved with CRLF ends give
// the same values. A line that is empty or has no "=" is skipped. The key is the text before the first "=",
// the value the text up to the second "=" (anything from there on is dropped). Nothing is trimmed, an empty
// key is allowed, keys are case-sensitive. The two characters "\n" in a value stay as they are: the text
// bindings turn them into line breaks. A line that is not valid UTF-8 is refused (it would show as boxes);
// Load says in the log what was read and what was refused.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

class LocalizationFile {
public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    // What one read found, for the log line.
    struct Report {
        size_t keys = 0;              // pairs added
        size_t skipped = 0;           // lines with text but no "="
        size_t refused = 0;           // lines that are not valid UTF-8
        size_t firstRefusedLine = 0;  // 1-based; 0 when none
        bool endsWithLineEnd = true;  // false when the last line has no line feed (a cut-short file)
    };

    // Adds the file's pairs to `out` in line order. On a key already present it stops there, keeping the
    // pairs read so far, and gives that key in `duplicateKey`; false then.
    static bool Read(std::string_view text, Dictionary& out, std::string* duplicateKey = nullptr,
                     Report* report = nullptr);

    // Reads the language file named `source` into `out` and logs what it held: the number of keys, the lines
    // refused or skipped, a missing last line end. False, with an error line, when a key appears twice
    // ("Key <key> is not unique") or when the file holds no key at all.
    static bool Load(std::string_view text, std::string_view source, Dictionary& out);
};
