// The key-value store keeps what it can read: damaged entries are skipped, a file that does not parse gives way
// to the last good copy, and the writer never writes what the reader would refuse.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "KeyValueStore.h"
#include "LogCapture.h"
#include "Reflection.h"

namespace {

namespace fs = std::filesystem;

class KeyValueStoreRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("kvsr-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "prefs.json").string();
    }
    void TearDown() override { fs::remove_all(dir_); }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    fs::path dir_;
    std::string path_;
};

TEST_F(KeyValueStoreRecoveryTest, DamagedEntriesAreSkippedAndTheRestIsKept) {
    const std::string file =
        R"({"LOCAL_PLAYER_OBJECT_SAVE": {"string": "{\"m_playerId\":7}"}, "broken": {"int": "x"},)"
        R"( "DEVICE_ID": {"string": "d-1"}, "odd": [1], "LANGUAGE": {"int": 2}})";
    std::ofstream(path_) << file;
    {
        rt::LogCapture log;
        rt::KeyValueStore store(path_);
        EXPECT_EQ(store.GetString("LOCAL_PLAYER_OBJECT_SAVE"), "{\"m_playerId\":7}");
        EXPECT_EQ(store.GetString("DEVICE_ID"), "d-1");
        EXPECT_EQ(store.GetInt("LANGUAGE"), 2);
        EXPECT_FALSE(store.HasKey("broken"));
        EXPECT_FALSE(store.HasKey("odd"));
        EXPECT_TRUE(store.LostDataAtOpening());
        EXPECT_TRUE(log.Has("KeyValueStore: " + path_ + " is corrupt (bad entry broken): an int out of range; skipped"));
        EXPECT_TRUE(log.Has("KeyValueStore: " + path_ + " is corrupt (bad entry odd): not an object of one member; skipped"));
        // The damaged entries are not lost: the file as it was lies beside the store.
        EXPECT_EQ(Read(path_ + ".corrupt"), file);
        store.SetInt("LANGUAGE", 3);
        ASSERT_TRUE(store.Save());
    }
    rt::LogCapture log;
    rt::KeyValueStore store(path_);
    EXPECT_FALSE(store.LostDataAtOpening());
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 0);
    EXPECT_EQ(store.GetString("DEVICE_ID"), "d-1");
    EXPECT_EQ(store.GetInt("LANGUAGE"), 3);
}

TEST_F(KeyValueStoreRecoveryTest, AFileThatDoesNotParseGivesWayToTheLastGoodCopy) {
    struct Case {
        const char* name;
        std::string damage;
    };
    const Case cases[] = {
        {"cut", R"({"coins": {"int": 12}, "DEVICE_ID": {"str)"},
        {"empty", ""},
        {"not json", "\x01\x02garbage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        {
            rt::KeyValueStore store(path_);
            store.SetInt("coins", 10);
            store.SetString("DEVICE_ID", "d-1");
            ASSERT_TRUE(store.Save());
            store.SetInt("coins", 12);
            ASSERT_TRUE(store.Save());
        }
        std::ofstream(path_, std::ios::trunc) << c.damage;
        rt::LogCapture log;
        rt::KeyValueStore store(path_);
        EXPECT_TRUE(store.LostDataAtOpening());
        EXPECT_EQ(store.GetInt("coins"), 10);  // the copy made before the last write
        EXPECT_EQ(store.GetString("DEVICE_ID"), "d-1");
        EXPECT_EQ(Read(path_ + ".corrupt"), c.damage);
        EXPECT_TRUE(log.HasFragment("kept aside as " + path_ + ".corrupt, reading the last good copy " +
                                    store.LastGoodCopyPath()));
        EXPECT_EQ(log.CountOfType(rt::LogType::Error), 1);
    }
}

TEST_F(KeyValueStoreRecoveryTest, APartlyReadFileDoesNotBecomeTheLastGoodCopy) {
    {
        rt::KeyValueStore store(path_);
        store.SetInt("coins", 1);
        ASSERT_TRUE(store.Save());
        store.SetInt("coins", 2);
        ASSERT_TRUE(store.Save());
    }
    ASSERT_EQ(rt::KeyValueStore(path_ + ".last").GetInt("coins"), 1);
    std::ofstream(path_, std::ios::trunc) << R"({"coins": {"int": 3}, "bad": {}})";
    {
        rt::KeyValueStore store(path_);
        store.SetInt("coins", 4);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(rt::KeyValueStore(path_ + ".last").GetInt("coins"), 1);
    // A file read whole is the copy kept at the next write.
    {
        rt::KeyValueStore store(path_);
        store.SetInt("coins", 5);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(rt::KeyValueStore(path_ + ".last").GetInt("coins"), 4);
}

TEST_F(KeyValueStoreRecoveryTest, TheWriterRefusesWhatTheReaderWouldRefuse) {
    rt::JsonLimits& limits = rt::JsonLimits::Current();
    const rt::JsonLimits saved = limits;
    limits.maxDocumentBytes = 1000;
    {
        rt::KeyValueStore store(path_);
        store.SetString("a", std::string(900, 'x'));
        ASSERT_TRUE(store.Save());
        rt::LogCapture log;
        // Grow a second value one byte at a time until the store refuses it: the document then fills the
        // reader's limit exactly.
        size_t n = 0;
        for (; n < 200 && log.CountOfType(rt::LogType::Error) == 0; ++n) store.SetString("b", std::string(n, 'y'));
        ASSERT_LT(n, 200u);
        EXPECT_TRUE(log.HasFragment("KeyValueStore: refused the value for \"b\": the store would take 1001 bytes, "
                                    "more than the reader's limit of 1000"));
        EXPECT_EQ(store.GetString("b"), std::string(n - 2, 'y'));
        store.SetString("c", "\xC3\x28");  // not UTF-8
        EXPECT_TRUE(log.Has("KeyValueStore: refused the value for \"c\": text that is not UTF-8"));
        EXPECT_FALSE(store.HasKey("c"));
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(fs::file_size(path_), 1000u);
    }
    rt::LogCapture log;
    rt::KeyValueStore store(path_);
    EXPECT_FALSE(store.LostDataAtOpening());
    EXPECT_EQ(store.GetString("a"), std::string(900, 'x'));
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 0);
    // Limits lowered after values were set: Save refuses rather than write a file that would be set aside.
    limits.maxDocumentBytes = 500;
    store.SetInt("d", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.HasFragment("KeyValueStore: not writing " + path_ + ": "));
    EXPECT_EQ(fs::file_size(path_), 1000u);
    limits = saved;
}

TEST_F(KeyValueStoreRecoveryTest, FaultsQuoteAShortLineOfTheFile) {
    struct Case {
        std::string file;
        char filler;
    };
    const Case cases[] = {
        {R"({"a": {"string": ")" + std::string(3000, 'z'), 'z'},            // a parse error quotes its token
        {R"({")" + std::string(3000, 'k') + R"(": {"int": "x"}})", 'k'},  // a damaged entry names its key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filler);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::ofstream(path_) << c.file;
        rt::LogCapture log;
        rt::KeyValueStore store(path_);
        ASSERT_FALSE(log.Lines().empty());
        for (const auto& line : log.Lines()) {
            EXPECT_LT(line.text.size(), 300u + 3 * path_.size()) << line.text.substr(0, 300);
            EXPECT_EQ(line.text.find(std::string(200, c.filler)), std::string::npos);
        }
        EXPECT_TRUE(log.HasFragment("... (3"));
    }
}

}  // namespace
