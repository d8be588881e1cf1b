// The stand-in SDK's state file: one that cannot be read is kept aside and told through the SDK's log, never
// replaced by the seed without a word; deep or oversized documents are refused before they are parsed.
#include <fstream>
#include <sstream>

#include "SdkTestSupport.h"

namespace orbit::test {
namespace {

namespace fs = std::filesystem;

// Works on the SDK's state.json directly: a test writes the file, reopens the folder, then looks
// at the state, the copy set aside and the notice. The base SetUp has already opened the fresh
// folder with the seed, so the library holds good state before a test damages the file.
class SdkStateFile : public SdkTest {
protected:
    // False makes SdkTest::SetUp stop after SetDataFolder, so a test can spoil the file before
    // Orbit::Initialize runs.
    bool InitializeSdk() const override { return false; }
    std::string StatePath() const { return folder + "/state.json"; }
    // Passes the same folder and seed as SetUp did, which makes the library read state.json again;
    // whatever is to be read must be on disk by then.
    void Reopen() { NativeLibrary::SetDataFolder(folder, SdkTestSeed()); }
    // Binary mode keeps the bytes exact for the comparison with what was written. A file that does
    // not exist also reads as an empty string, so existence has to be checked separately.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SdkStateFile, AStateThatCannotBeReadIsKeptAsideAndTold) {
    const nlohmann::json seeded = SdkControl::Query("state");
    ASSERT_TRUE(seeded.contains("catalogs"));
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // The sizes sit well past the limits: 100000 nested arrays against 64 levels, and 9 << 20 =
    // 9437184 bytes of padding against 8388608.
    const Case cases[] = {
        {"not JSON", "{\"accounts\": {\"a\": ", "not well-formed JSON"},
        {"empty", "", "not well-formed JSON"},
        {"not an object", "[1, 2]", "not a JSON object"},
        {"deep", "{\"accounts\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
         "nested deeper than the limit of 64 levels"},
        {"too large", "{\"pad\": \"" + std::string(9u << 20, 'x') + "\"}", "more than the limit of 8388608"},
        // Well-formed, but a member the SDK reads holds a value of another kind.
        {"title storage as numbers", R"({"titleStorage": [{"platform": 5, "slot": 1, "branch": "main"}]})",
         "a value of the wrong kind at titleStorage/0/platform: number, not text"},
        {"balances as text", R"({"wallets": {"u-1": {"HARD_CURRENCY": "lots"}}})",
         "a value of the wrong kind at wallets/u-1/HARD_CURRENCY: string, not a number"},
        {"accounts not a list", R"({"accounts": {"a": 1}})",
         "a value of the wrong kind at accounts: object, not a list"},
        {"an id counter as text", R"({"nextId": "7"})",
         "a value of the wrong kind at nextId: string, not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Frees the plain name for this case. With the previous copy still there, the new one
        // would go to ".corrupt1" and the comparison below would read the previous case's text.
        fs::remove(StatePath() + ".corrupt");
        SdkControl::Reset();
        { std::ofstream(StatePath(), std::ios::binary) << c.text; }
        // The braces around the stream above close and flush it first; otherwise the library could
        // read a file that is not yet complete.
        Reopen();
        // Needed for the "empty" case, where the text comparison alone would also pass with no
        // copy made.
        ASSERT_TRUE(fs::exists(StatePath() + ".corrupt"));
        EXPECT_EQ(Read(StatePath() + ".corrupt"), c.text);
        EXPECT_EQ(SdkControl::Query("state"), seeded);
        const std::string notice = SdkControl::Query("notice");
        EXPECT_NE(notice.find(StatePath() + " could not be read (" ), std::string::npos) << notice;
        EXPECT_NE(notice.find(c.reason), std::string::npos) << notice;
        EXPECT_NE(notice.find("kept aside as " + StatePath() + ".corrupt"), std::string::npos) << notice;
        // The next open of the seeded state reads it back and tells nothing more.
        Reopen();
        EXPECT_EQ(SdkControl::Query("state"), seeded);
    }
}

TEST_F(SdkStateFile, AnEarlierCopyAsideIsNotOverwritten) {
    { std::ofstream(StatePath()) << "first"; }
    Reopen();
    { std::ofstream(StatePath()) << "second"; }
    Reopen();
    EXPECT_EQ(Read(StatePath() + ".corrupt"), "first");
    EXPECT_EQ(Read(StatePath() + ".corrupt1"), "second");
}

// The file is found unreadable in Reopen, when no log function is set yet, so the SDK must hold
// the notice until initialisation supplies one. The options are built here because StartSdk has no
// parameter for a log function.
TEST_F(SdkStateFile, TheNoticeReachesTheLogFunctionAtInitialisation) {
    { std::ofstream(StatePath()) << "{"; }
    Reopen();
    std::vector<std::string> lines;
    auto gateway = NewProxy<Gateway>(Gateway::EnvironmentType::Dev);
    auto server = NewProxy<ServerInfo>(gateway);
    auto product = NewProxy<Product>("api-key", "Test", "1.0", "", "");
    auto options = NewProxy<OrbitOption>();
    options->SetSystemEnabled(OrbitServer::Main, true);
    options->SetLogFct([&](LoggerSeverity s, LoggerChannel, std::string text) {
        if (s == LoggerSeverity::Error) lines.push_back(std::move(text));
    });
    ASSERT_EQ(Orbit::Initialize(product, Language::ENGLISH, server, {}, {}, options), Orbit::ErrorCode::Success);
    Orbit::Pump();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("kept aside as " + StatePath() + ".corrupt"), std::string::npos) << lines[0];
    // Once delivered, the notice is cleared, so it is not told a second time.
    EXPECT_EQ(SdkControl::Query("notice"), "");
}

}  // namespace
}  // namespace orbit::test
