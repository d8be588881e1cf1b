/*
 * Runs a key-value store against real files in a temporary folder. A test usually writes through
 * one rt::KeyValueStore and then opens a second on the same path, so the values it reads must come
 * from the file and not from memory. Other tests first put damaged text, a stray temporary file or
 * a directory in place, then check what the store logs, what it leaves on disk and whether it can
 * still save. The store reads its file while it is constructed, so a LogCapture meant to see
 * loading messages has to exist before it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "KeyValueStore.h"
#include "LogCapture.h"

namespace {

namespace fs = std::filesystem;

// The folder name holds the process id and the test's name, so test processes running side by side
// do not share files.
class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("kvs-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "prefs.json").string();
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
    std::string path_;
};

TEST_F(KeyValueStoreTest, ValuesSurviveReopening) {
    {
        rt::KeyValueStore store(path_);
        store.SetInt("LANGUAGE", 3);
        store.SetFloat("MUSIC_VOLUME", 0.25f);
        // The quotes and the two-byte UTF-8 character must come back byte for byte, so escaping on
        // write and unescaping on read have to cancel out.
        store.SetString("LOCAL_PLAYER_OBJECT_SAVE", "{\"name\":\"caf\xC3\xA9\"}");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        ASSERT_TRUE(store.Save());
    }
    rt::KeyValueStore store(path_);
    EXPECT_EQ(store.GetInt("LANGUAGE"), 3);
    EXPECT_EQ(store.GetFloat("MUSIC_VOLUME"), 0.25f);
    EXPECT_EQ(store.GetString("LOCAL_PLAYER_OBJECT_SAVE"), "{\"name\":\"caf\xC3\xA9\"}");
    EXPECT_FALSE(store.HasKey("gone"));
    // A key read as another type than it was stored gives the default.
    EXPECT_EQ(store.GetInt("MUSIC_VOLUME", -1), -1);
    EXPECT_EQ(store.GetString("LANGUAGE", "x"), "x");
}

TEST_F(KeyValueStoreTest, InterruptedWriteLeavesPreviousContents) {
    {
        rt::KeyValueStore store(path_);
        store.SetInt("coins", 10);
        ASSERT_TRUE(store.Save());
    }
    // A crash during the next write leaves a partial temporary file beside the store.
    std::ofstream(path_ + ".tmp") << "{\"coins\": {\"int\": 99";
    // Opening must read 10 from the store file and ignore the 99 in the half-written neighbour,
    // which must not block the next save either.
    rt::KeyValueStore store(path_);
    EXPECT_EQ(store.GetInt("coins"), 10);
    store.SetInt("coins", 11);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(rt::KeyValueStore(path_).GetInt("coins"), 11);
}

TEST_F(KeyValueStoreTest, CorruptFileIsKeptAsideNotOverwritten) {
    std::ofstream(path_) << "not json at all";
    rt::LogCapture log;
    rt::KeyValueStore store(path_);
    EXPECT_FALSE(store.HasKey("anything"));
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 1);
    ASSERT_TRUE(fs::exists(path_ + ".corrupt"));
    std::ifstream aside(path_ + ".corrupt");
    std::string kept((std::istreambuf_iterator<char>(aside)), {});
    EXPECT_EQ(kept, "not json at all");
    store.SetInt("fresh", 1);
    EXPECT_TRUE(store.Save());
}

TEST_F(KeyValueStoreTest, FailedWriteIsReportedAndKeepsChanges) {
    rt::KeyValueStore store((dir_ / "missing-folder" / "prefs.json").string());
    store.SetInt("a", 1);
    rt::LogCapture log;
    EXPECT_FALSE(store.Save());
    // The change stays pending after a failed save, so a later Save can try again.
    EXPECT_TRUE(store.Dirty());
    EXPECT_TRUE(log.HasFragment("cannot write"));
    store.DeleteAll();  // nothing to write at destruction beyond this: the folder still does not exist
}

TEST_F(KeyValueStoreTest, NumbersTheTypeCannotHoldAreDamage) {
    struct Case {
        const char* file;
        bool damaged;
    };
    // The first row holds the exact ends of a 32-bit int and a float just under the largest (about
    // 3.4028e38). The others each break one rule: -2147483649 is one below the smallest int, 1e300
    // fits a double but not a float, and 1.5 is no integer.
    const Case cases[] = {
        {R"({"a": {"int": 2147483647}, "b": {"int": -2147483648}, "c": {"float": 3.4e38}})", false},
        {R"({"a": {"int": 99999999999}})", true},
        {R"({"a": {"int": -2147483649}})", true},
        {R"({"a": {"int": 18446744073709551615}})", true},
        {R"({"a": {"float": 1e300}})", true},
        {R"({"a": {"float": -1e39}})", true},
        {R"({"a": {"int": 1.5}})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A file set aside for the previous row would otherwise make the next undamaged row look
        // damaged.
        fs::remove(path_ + ".corrupt");
        std::ofstream(path_) << c.file;
        rt::LogCapture log;
        rt::KeyValueStore store(path_);
        EXPECT_EQ(fs::exists(path_ + ".corrupt"), c.damaged);
        EXPECT_EQ(log.HasFragment("is corrupt (bad entry a)"), c.damaged);
        EXPECT_EQ(store.HasKey("a"), !c.damaged);
    }
}

TEST_F(KeyValueStoreTest, LimitsOfTheTypesSurviveReopening) {
    std::ofstream(path_)
        << R"({"a": {"int": 2147483647}, "b": {"int": -2147483648}, "c": {"float": 3.4e38}})";
    rt::KeyValueStore store(path_);
    EXPECT_EQ(store.GetInt("a"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would not give an int constant.
    EXPECT_EQ(store.GetInt("b"), -2147483647 - 1);
    EXPECT_EQ(store.GetFloat("c"), 3.4e38f);
}

TEST_F(KeyValueStoreTest, NonFiniteFloatsAreRefusedSoTheStoreStaysReadable) {
    {
        rt::KeyValueStore store(path_);
        store.SetInt("coins", 7);
        store.SetFloat("volume", 0.5f);
        rt::LogCapture log;
        // JSON has no spelling for infinity or NaN. The refused call leaves the earlier 0.5 in
        // place, and the one for a new key creates no entry.
        store.SetFloat("volume", std::numeric_limits<float>::infinity());
        store.SetFloat("other", std::numeric_limits<float>::quiet_NaN());
        EXPECT_EQ(log.CountOfType(rt::LogType::Error), 2);
        ASSERT_TRUE(store.Save());
    }
    rt::LogCapture log;
    rt::KeyValueStore store(path_);
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_EQ(store.GetInt("coins"), 7);
    EXPECT_EQ(store.GetFloat("volume"), 0.5f);
    EXPECT_FALSE(store.HasKey("other"));
}

TEST_F(KeyValueStoreTest, EachWriteHasItsOwnTemporaryFile) {
    // Another process writing the same store has its temporary file beside it; a save must neither write
    // into that file nor take it away.
    const std::string others = path_ + ".tmp";
    std::ofstream(others) << "the other writer's half";
    rt::KeyValueStore store(path_);
    store.SetInt("coins", 5);
    ASSERT_TRUE(store.Save());
    std::ifstream in(others);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "the other writer's half");
    EXPECT_EQ(rt::KeyValueStore(path_).GetInt("coins"), 5);
    int files = 0;
    for ([[maybe_unused]] auto& entry : fs::directory_iterator(dir_)) ++files;
    EXPECT_EQ(files, 2);  // the store and the other writer's file: no temporary file left behind
}

TEST_F(KeyValueStoreTest, DirectoryInPlaceOfTheFileIsReportedAsOne) {
    fs::create_directories(path_);
    rt::LogCapture log;
    {
        rt::KeyValueStore store(path_);
        EXPECT_TRUE(log.Has("KeyValueStore: " + path_ + " is a directory, not a store file; starting empty"));
        // A directory is not damaged data, so it is not moved aside as a corrupt file would be.
        EXPECT_FALSE(fs::exists(path_ + ".corrupt"));
        store.SetInt("a", 1);
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(log.Has("KeyValueStore: cannot write " + path_ + ": Is a directory"));
        store.DeleteAll();
    }
    EXPECT_TRUE(fs::is_directory(path_));
}

}  // namespace
