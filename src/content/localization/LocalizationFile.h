// Reader of the localization text files: one "key=value" pair per line.
//
// Lines end at a line feed; a carriage return just before it is dropped, so files saved with CRLF ends give
// the same values. A line that is empty or has no "=" is skipped. The key is the text before the first "=",
// the value the text up to the second "=" (anything from there on is dropped). Nothing is trimmed, an empty
// key is allowed, keys are case-sensitive. The two characters "\n" in a value stay as they are: the text
// bindings turn them into line breaks.
#pragma once

#include <map>
#include <string>
#include <string_view>

class LocalizationFile {
public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    // Adds the file's pairs to `out` in line order. On a key already present it stops there, keeping the
    // pairs read so far, and gives that key in `duplicateKey`; false then.
    static bool Read(std::string_view text, Dictionary& out, std::string* duplicateKey = nullptr);
};
