#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "KeyValueStore.h"
#include "LogCapture.h"

namespace {

namespace fs = std::filesystem;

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
    EXPECT_TRUE(store.Dirty());
    EXPECT_TRUE(log.HasFragment("cannot write"));
    store.DeleteAll();  // nothing to write at destruction beyond this: the folder still does not exist
}

}  // namespace
