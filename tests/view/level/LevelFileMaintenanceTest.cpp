// The level-file tools: listing files by pattern and folders depth first, the material-name fix written
// beside the original, and failures reported by their log lines only.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "view/level/LevelEditorsUtils.h"

namespace {

namespace fs = std::filesystem;
using ProjectVantor::View::LevelEditorsUtils;

// Gives each test a scratch folder named after the process and the test, so that tests running
// side by side do not share files. It is also removed before use, in case an aborted run with the
// same name left files behind.
class LevelFileMaintenanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("levelfiles-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Creates the folders on the way and writes in binary mode, so the bytes on disk equal the
    // text. The stream is a temporary and closes at the end of its statement, which means the file
    // is complete when its path is returned.
    std::string Write(const std::string& relative, const std::string& text) {
        const fs::path path = dir_ / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    // Builds the path without creating anything, so it serves for expected results as well as for
    // files that must be missing.
    std::string Under(const std::string& relative) const { return (dir_ / relative).string(); }
    // A file that cannot be opened reads as an empty string, so a comparison with expected text
    // fails instead of throwing.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path dir_;
};

// Each question mark takes exactly one character, so two of them reject the single digit of
// Stage1. The pattern has to reach the end of the name, which rules out a.json.bak. For abcabd the
// star must give up its first try at "ab" and take "abc" instead.
TEST(LevelFilePatterns, StarsAndQuestionMarksMatchLikeAFileSearch) {
    struct Case {
        const char *name, *pattern;
        bool matches;
    } cases[] = {{"Stage01.json", "*.json", true},  {"Stage01.json", "*.txt", false},
                 {"Stage01.json", "Stage??.json", true}, {"Stage1.json", "Stage??.json", false},
                 {"a.json.bak", "*.json", false},   {"level", "*", true},
                 {"", "*", true},                   {"abcabd", "*abd", true},
                 {"Stage01.json", "Stage01.json", true}};
    for (const Case& c : cases)
        EXPECT_EQ(LevelEditorsUtils::MatchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

TEST_F(LevelFileMaintenanceTest, FilesAreListedFolderByFolderDepthFirst) {
    // b is written before a, so the expected order cannot come from the order of creation. Within
    // a folder the files come first and the subfolders after them, and Deep is finished before
    // Chapter2 begins.
    Write("b.json", "{}");
    Write("a.json", "{}");
    Write("notes.txt", "");
    Write("Chapter1/Stage01.json", "{}");
    Write("Chapter1/Deep/Stage02.json", "{}");
    Write("Chapter2/Stage16.json", "{}");
    std::vector<std::string> files;
    LevelEditorsUtils::ProcessDirectory(dir_.string(), files, "*.json");
    EXPECT_EQ(files, (std::vector<std::string>{Under("a.json"), Under("b.json"), Under("Chapter1/Stage01.json"),
                                               Under("Chapter1/Deep/Stage02.json"),
                                               Under("Chapter2/Stage16.json")}));
    // The starting folder itself is not listed, and a parent stands before its children.
    std::vector<std::string> folders;
    LevelEditorsUtils::ProcessSubDirectories(dir_.string(), folders);
    EXPECT_EQ(folders, (std::vector<std::string>{Under("Chapter1"), Under("Chapter1/Deep"), Under("Chapter2")}));
    // A folder that does not exist adds nothing.
    std::vector<std::string> none;
    LevelEditorsUtils::ProcessDirectory(Under("missing"), none, "*");
    EXPECT_TRUE(none.empty());
}

// The sample covers each renamed prefix, a name that occurs twice and must change both times, and
// Tilemap_Section6, which stays as it is although Tilemap_Section0 is renamed.
TEST_F(LevelFileMaintenanceTest, MaterialNamesAreRewrittenIntoAFileBesideTheOriginal) {
    const std::string original =
        R"({"m_materialName": "Tilemap_Section0", "a": "PlatformsSupport_Section5", "b": "Props_Section3",)"
        R"( "c": "FX_FOG", "d": "Background_Section", "e": "Tilemap_Section6", "f": "Tilemap_Section0"})";
    const std::string path = Write("Stage01.json", original);
    rt::LogCapture log;
    LevelEditorsUtils::FixMapMaterials(path);
    EXPECT_TRUE(log.Has("filename " + path));
    EXPECT_TRUE(log.Has("Open file succeeded"));
    EXPECT_TRUE(log.Has("Write file succeeded"));
    EXPECT_EQ(Read(path), original);  // the original stays as it was
    // The suffix goes after the extension, so the result is Stage01.jsonNew and a search for
    // *.json does not pick it up.
    EXPECT_EQ(Read(path + "New"),
              R"({"m_materialName": "KEP_EXT_TILE_Section0", "a": "KEP_EXT_PS_Section5", "b": "KEP_EXT_DECO_Section3",)"
              R"( "c": "KEP_EXT_FX_FOG", "d": "KEP_EXT_BG_Section", "e": "Tilemap_Section6", "f": "KEP_EXT_TILE_Section0"})");
}

TEST_F(LevelFileMaintenanceTest, AFileThatCannotBeReadOrWrittenIsOnlyReported) {
    rt::LogCapture log;
    LevelEditorsUtils::FixMapMaterials(Under("missing.json"));
    EXPECT_TRUE(log.Has("Open file failed"));
    // Counted before the failing calls below, whose own log lines could change the number.
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 1);  // the empty error line
    EXPECT_FALSE(fs::exists(Under("missing.jsonNew")));
    EXPECT_FALSE(LevelEditorsUtils::TryToWriteAllText(Under("no/such/folder/file.json"), "x"));
    EXPECT_TRUE(log.Has("Write file failed"));
    // The variable holds a value beforehand to show that a failed read leaves the caller's text
    // untouched.
    std::string text = "kept";
    EXPECT_FALSE(LevelEditorsUtils::TryToReadAllText(Under("missing.json"), text));
    EXPECT_EQ(text, "kept");
}

// One log entry, a line per render-target format; the 8-bit colour formats are the ones drawn into.
TEST(LevelDiagnostics, RenderTargetFormatsAreListedInOneEntry) {
    rt::LogCapture log;
    LevelEditorsUtils::PrintSupportedRenderTextureFormats();
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string text = log.Lines()[0].text;
    EXPECT_NE(text.find("RenderTexture format ARGB32 is supported: True"), std::string::npos);
    EXPECT_NE(text.find("RenderTexture format ARGBHalf is supported: False"), std::string::npos);
    // Newlines plus one gives 28 lines, so the entry must not end with a newline of its own.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n') + 1, 28);
    // Outside the level editor the asset look-ups find nothing.
    EXPECT_EQ(LevelEditorsUtils::GetTileBaseWithInstanceID(12), nullptr);
    EXPECT_EQ(LevelEditorsUtils::GetTileBaseWithGUID("0a1b"), nullptr);
    EXPECT_EQ(LevelEditorsUtils::GetCardWithGUID("0a1b"), nullptr);
}

}  // namespace
