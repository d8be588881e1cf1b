/*
 * Feeds whole and damaged language texts to LocalizationFile::Load and checks the returned flag,
 * the number of keys kept and the exact log, with a fresh log capture and dictionary for each
 * table row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "content/localization/LocalizationFile.h"

namespace {

// Damaged language files: what was read and what was refused is in the log, and a file without a key is an
// error rather than a language that silently shows its keys.
TEST(LocalizationFileLoad, DamagedFilesAreReported) {
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        size_t keys;
        std::vector<std::string> lines;  // every log line, in order
    };
    // In these rows Load succeeds when some key was read and no key repeats, so refused lines or a
    // missing final line end still give true. Binary passes the length 16 because its embedded
    // zero bytes would otherwise end the literal. Its line feeds split it into three lines: the
    // first is not valid UTF-8, the other two have no equals sign, and the last has no line end.
    const Case cases[] = {
        {"Whole", "A=1\nB=2\n", true, 2, {"Localization/X.txt: 2 keys read"}},
        {"Empty", "", false, 0, {"Localization/X.txt: holds no localization keys (0 bytes)"}},
        {"OnlyBlankLines",
         "\n\r\n\n",
         false,
         0,
         {"Localization/X.txt: holds no localization keys (4 bytes)"}},
        {"CutShort",
         "A=1\nB=tw",
         true,
         2,
         {"Localization/X.txt: the last line has no line end; the file may be cut short",
          "Localization/X.txt: 2 keys read"}},
        {"InvalidBytes",
         "A=1\nB=\xC3(\nC=\xFF\xFE\nD=caf\xC3\xA9\n",
         true,
         2,
         {"Localization/X.txt: refused 2 line(s) that are not valid UTF-8, the first is line 2",
          "Localization/X.txt: 2 keys read"}},
        {"Binary",
         std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         false,
         0,
         {"Localization/X.txt: refused 1 line(s) that are not valid UTF-8, the first is line 1",
          "Localization/X.txt: skipped 2 line(s) without \"=\"",
          "Localization/X.txt: the last line has no line end; the file may be cut short",
          "Localization/X.txt: holds no localization keys (16 bytes)"}},
        {"Duplicate", "A=1\nA=2\n", false, 1, {"Key A is not unique"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::LogCapture log;
        LocalizationFile::Dictionary out;
        EXPECT_EQ(LocalizationFile::Load(c.text, "Localization/X.txt", out), c.ok);
        EXPECT_EQ(out.size(), c.keys);
        std::vector<std::string> lines;
        for (const auto& line : log.Lines()) lines.push_back(line.text);
        // Comparing the complete list makes an extra or reordered message fail as well as a
        // missing one.
        EXPECT_EQ(lines, c.lines);
    }
}

}  // namespace
