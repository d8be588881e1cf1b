// The key-value store keeps what it can read: damaged entries are skipped, a file that does not parse gives way
// to the last good copy, and the writer never writes what the reader would refuse.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "KeyValueStore.h"
#include "LogCapture.h"
#include "Reflection.h"

#include <functional>

namespace {

namespace fs = std::filesystem;

// Gives each test a directory of its own, named after the process and the test, so that runs side
// by side do not touch each other's files.
class KeyValueStoreRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("kvsr-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left, since a stray copy or
        // temporary file would change what a store does at opening.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "prefs.json").string();
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Returns the raw bytes without going through a store, so looking at a file cannot repair or
    // replace it. A file that cannot be opened reads as an empty string.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    fs::path dir_;
    std::string path_;
};

TEST_F(KeyValueStoreRecoveryTest, DamagedEntriesAreSkippedAndTheRestIsKept) {
    // A sound entry is an object with one member, whose name gives the type of the value. "broken"
    // has the right shape but a value that is no int; "odd" is not an object at all.
    const std::string file =
        R"({"LOCAL_PLAYER_OBJECT_SAVE": {"string": "{\"m_playerId\":7}"}, "broken": {"int": "x"},)"
        R"( "DEVICE_ID": {"string": "d-1"}, "odd": [1], "LANGUAGE": {"int": 2}})";
    // The temporary stream is closed at the end of this statement, so the whole file is on disk
    // before the store opens it.
    std::ofstream(path_) << file;
    {
        // Declared before the store, because the messages being checked are logged while it opens.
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
    // The save above wrote only sound entries, so the second opening finds nothing to report.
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
    // The cut file still shows a complete coins entry of 12. The test expects 10, so nothing is
    // picked out of a file that does not parse.
    const Case cases[] = {
        {"cut", R"({"coins": {"int": 12}, "DEVICE_ID": {"str)"},
        {"empty", ""},
        {"not json", "\x01\x02garbage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, so the directory is emptied here to keep one case's
        // copies out of the next.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        {
            rt::KeyValueStore store(path_);
            store.SetInt("coins", 10);
            store.SetString("DEVICE_ID", "d-1");
            ASSERT_TRUE(store.Save());
            // The second save is what creates the last good copy: it keeps the file being
            // replaced, the one with coins 10.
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
        // The whole recovery is reported in one error, not one for each step.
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
    // Opens the copy as a store in its own right. The two saves must have left 1 in it, or the
    // checks below would prove nothing.
    ASSERT_EQ(rt::KeyValueStore(path_ + ".last").GetInt("coins"), 1);
    // This parses as JSON, but "bad" has no member, so the file can be read only in part.
    std::ofstream(path_, std::ios::trunc) << R"({"coins": {"int": 3}, "bad": {}})";
    {
        rt::KeyValueStore store(path_);
        store.SetInt("coins", 4);
        ASSERT_TRUE(store.Save());
    }
    // The save replaced the partly read file without keeping it, so the copy holds 1 and not 3.
    EXPECT_EQ(rt::KeyValueStore(path_ + ".last").GetInt("coins"), 1);
    // A file read whole is the copy kept at the next write.
    {
        rt::KeyValueStore store(path_);
        store.SetInt("coins", 5);
        ASSERT_TRUE(store.Save());
    }
    // The file replaced this time was the store's own output with coins 4, which was read whole.
    EXPECT_EQ(rt::KeyValueStore(path_ + ".last").GetInt("coins"), 4);
}

TEST_F(KeyValueStoreRecoveryTest, TheWriterRefusesWhatTheReaderWouldRefuse) {
    // A reference to the limits in effect, so the assignments below act on stores at once. The
    // plain copy in saved is what puts them back at the end.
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
        // The loop ends one step after the refusal: if length k is refused, n is k + 1 when the
        // condition is tested again. The last accepted value therefore has n - 2 characters, and
        // the refused one stands in the log.
        for (; n < 200 && log.CountOfType(rt::LogType::Error) == 0; ++n) store.SetString("b", std::string(n, 'y'));
        // Reaching 200 would mean that the loop ran out without any refusal.
        ASSERT_LT(n, 200u);
        EXPECT_TRUE(log.HasFragment("KeyValueStore: refused the value for \"b\": the store would take 1001 bytes, "
                                    "more than the reader's limit of 1000"));
        // A refused value leaves the earlier one in place instead of removing the key.
        EXPECT_EQ(store.GetString("b"), std::string(n - 2, 'y'));
        // C3 opens a two-byte sequence, but 28 is a plain "(" and cannot continue it.
        store.SetString("c", "\xC3\x28");  // not UTF-8
        EXPECT_TRUE(log.Has("KeyValueStore: refused the value for \"c\": text that is not UTF-8"));
        EXPECT_FALSE(store.HasKey("c"));
        ASSERT_TRUE(store.Save());
        // The refused value would have made 1001 bytes, one more than this, so the size is counted
        // exactly and the limit itself is allowed.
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
    // A refused save leaves the earlier file as it was, neither cut short nor removed.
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
        // Without a logged line the loop below would check nothing and still pass.
        ASSERT_FALSE(log.Lines().empty());
        for (const auto& line : log.Lines()) {
            // Leaves 300 characters for the message itself and room for the path three times over,
            // since its length depends on the machine.
            EXPECT_LT(line.text.size(), 300u + 3 * path_.size()) << line.text.substr(0, 300);
            EXPECT_EQ(line.text.find(std::string(200, c.filler)), std::string::npos);
        }
        // Shortened text ends in "... (" and a number. Here that number starts with 3; both inputs
        // are a little over 3000 characters long.
        EXPECT_TRUE(log.HasFragment("... (3"));
    }
}

// A store holding a checked record ("save", text that must read as {"marker":N}) the way a game keeps its
// player: every copy is judged by the record inside.
class KeyValueStoreLastGoodCopyTest : public KeyValueStoreRecoveryTest {
protected:
    // The check is registered for the key "save" through a static call, not on one store, so it is
    // in place before any test body opens a store.
    void SetUp() override {
        KeyValueStoreRecoveryTest::SetUp();
        rt::KeyValueStore::SetRecordCheck("save", [](std::string_view text) {
            auto doc = rt::ParseJson(text);
            // The tests run from the outside in: the text must parse and be an object before its
            // members are counted, and marker must exist before its type is asked for.
            // {"marker":2} passes; {"marker":2] already fails to parse.
            return doc && doc->is_object() && doc->size() == 1 && doc->contains("marker") &&
                   (*doc)["marker"].is_number_integer();
        });
    }
    void TearDown() override {
        // The check outlives the fixture unless it is taken back, and would then judge "save"
        // entries in other tests of this process.
        rt::KeyValueStore::SetRecordCheck("save", nullptr);
        KeyValueStoreRecoveryTest::TearDown();
    }
    static std::string Marker(int n) { return "{\"marker\":" + std::to_string(n) + "}"; }
    // Two saves: the file holds marker 2, its last good copy marker 1.
    void SaveTwice() {
        // The first save has no earlier file to keep. The second one keeps the first as the copy.
        rt::KeyValueStore store(path_);
        store.SetString("save", Marker(1));
        store.SetInt("volume", 3);
        ASSERT_TRUE(store.Save());
        store.SetString("save", Marker(2));
        ASSERT_TRUE(store.Save());
    }
    // Opens a real store on the file, which can set a damaged file aside, so it suits files
    // expected to be readable. Gives -1 when the record does not parse or has no marker.
    static int MarkerIn(const std::string& file) {
        rt::KeyValueStore copy(file);
        auto doc = rt::ParseJson(copy.GetString("save"));
        return doc && doc->contains("marker") ? (*doc)["marker"].get<int>() : -1;
    }
};

TEST_F(KeyValueStoreLastGoodCopyTest, AnyDamageToTheFileGivesWayToTheLastCopyWhoseRecordReads) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> damage;
    };
    // Builds a damage step that replaces the file with the given text. The text is captured by
    // value because the step runs long after this call has returned.
    auto write = [](std::string text) {
        return [text](const std::string& path) {
            fs::remove_all(path);
            std::ofstream(path) << text;
        };
    };
    // The first five cases are valid JSON in which only the "save" entry is bad, the sixth does
    // not parse, and the last three leave no regular file at the path. All must end in the same
    // restored state.
    const Case cases[] = {
        {"a byte of the record changed",
         write(R"({"save": {"string": "{\"marker\":2]"}, "volume": {"int": 3}})")},
        {"the record cut short", write(R"({"save": {"string": "{\"mark"}, "volume": {"int": 3}})")},
        {"an int in its place", write(R"({"save": {"int": 5}, "volume": {"int": 3}})")},
        {"an entry of two members", write(R"({"save": {"string": "{}", "int": 5}, "volume": {"int": 3}})")},
        {"the record missing from an entry", write(R"({"save": {}, "volume": {"int": 3}})")},
        {"the file cut short", write(R"({"save": {"string": "{\"marker\":2}"}, "vol)")},
        {"missing", [](const std::string& path) { fs::remove(path); }},
        {"a link to nothing",
         [](const std::string& path) {
             fs::remove(path);
             // The name is taken but opening it fails, which differs from a file that is simply
             // missing.
             fs::create_symlink(path + ".gone", path);
         }},
        {"a directory",
         [](const std::string& path) {
             fs::remove(path);
             // The inner directory keeps the outer one from being empty, so a plain remove or a
             // rename over it would fail.
             fs::create_directories(path + "/inside");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        SaveTwice();
        c.damage(path_);
        {
            rt::LogCapture log;
            rt::KeyValueStore store(path_);
            EXPECT_TRUE(store.RestoredLastGoodCopy());
            // Marker 1 and not 2: the whole file gives way to the copy, even where its other
            // entries are readable.
            EXPECT_EQ(store.GetString("save"), Marker(1));
            EXPECT_EQ(store.GetInt("volume"), 3);
            EXPECT_TRUE(log.HasFragment("reading the last good copy " + store.LastGoodCopyPath()));
            // Restored on disk at once; the copy itself stays until a readable file replaces it.
            EXPECT_EQ(MarkerIn(path_), 1);
            EXPECT_EQ(MarkerIn(path_ + ".last"), 1);
            store.SetString("save", Marker(3));
            ASSERT_TRUE(store.Save());
            // The file replaced here was the restored one, so the copy still has marker 1. Only
            // the next save moves marker 3 into it.
            EXPECT_EQ(MarkerIn(path_ + ".last"), 1);
            store.SetString("save", Marker(4));
            ASSERT_TRUE(store.Save());
            EXPECT_EQ(MarkerIn(path_ + ".last"), 3);
        }
        // The first store is gone by now. The restoration is reported by the opening that made it,
        // not by later ones.
        rt::KeyValueStore again(path_);
        EXPECT_FALSE(again.RestoredLastGoodCopy()) << "told once";
        EXPECT_EQ(again.GetString("save"), Marker(4));
    }
}

TEST_F(KeyValueStoreLastGoodCopyTest, OnlyAFileWhoseRecordReadsReplacesTheLastGoodCopy) {
    SaveTwice();
    {
        // A damaged record written (the owner's fault, or a store opened before the check existed) and saved
        // over again: the intact copy is not given up for it.
        rt::KeyValueStore store(path_);
        // This is valid text, so the store accepts it; the record check does not stop a value from
        // being set or saved.
        store.SetString("save", "{\"marker\":");
        ASSERT_TRUE(store.Save());
        // The file replaced by this save was the sound one with marker 2, so the copy moves on
        // from 1 to 2.
        EXPECT_EQ(MarkerIn(path_ + ".last"), 2);
        store.SetInt("volume", 4);
        ASSERT_TRUE(store.Save());
        // Now the file being replaced holds the damaged record, so it is not kept and the copy
        // stays at 2.
        EXPECT_EQ(MarkerIn(path_ + ".last"), 2);
    }
    rt::LogCapture log;
    rt::KeyValueStore store(path_);
    EXPECT_TRUE(store.RestoredLastGoodCopy());
    EXPECT_EQ(store.GetString("save"), Marker(2));
    EXPECT_TRUE(log.HasFragment("holds a record that does not read back (save)"));
    EXPECT_TRUE(log.HasFragment("kept aside as " + path_ + ".corrupt"));
}

TEST_F(KeyValueStoreLastGoodCopyTest, WithNoReadableCopyTheDamagedRecordStaysForItsOwner) {
    SaveTwice();
    const std::string bad = R"({"save": {"string": "{\"marker\":"}})";
    std::ofstream(path_, std::ios::trunc) << bad;
    // With the same damage in both files there is nothing to restore from.
    std::ofstream(path_ + ".last", std::ios::trunc) << bad;
    rt::LogCapture log;
    {
        rt::KeyValueStore store(path_);
        EXPECT_FALSE(store.RestoredLastGoodCopy());
        // The damaged text is handed out unchanged rather than dropped, so the code that owns the
        // record can decide what to do with it.
        EXPECT_EQ(store.GetString("save"), "{\"marker\":");
        EXPECT_TRUE(log.HasFragment("holds a record that does not read back (save) and the last good copy " +
                                    path_ + ".last holds a record that does not read back either (save)"));
        store.SetString("save", Marker(7));
        ASSERT_TRUE(store.Save());
    }
    // The file that held the damaged record was not kept as a copy; the one written after it will be.
    EXPECT_EQ(Read(path_ + ".last"), bad);
    rt::KeyValueStore store(path_);
    store.SetString("save", Marker(8));
    ASSERT_TRUE(store.Save());
    // The file with marker 7 passes the check, so this save keeps it and at last replaces the
    // damaged copy.
    EXPECT_EQ(MarkerIn(path_ + ".last"), 7);
}

TEST_F(KeyValueStoreRecoveryTest, ARepeatedKeyIsDamageNotASilentChoice) {
    // Taking either value of coins would hide the conflict, so a repeated key counts as damage to
    // the file.
    const std::string file = R"({"coins": {"int": 1}, "coins": {"int": 900}, "name": {"string": "n"}})";
    std::ofstream(path_) << file;
    rt::LogCapture log;
    rt::KeyValueStore store(path_);
    EXPECT_TRUE(store.LostDataAtOpening());
    EXPECT_TRUE(log.Has("KeyValueStore: " + path_ +
                        " is corrupt (the key coins is repeated); its last copy is read"));
    EXPECT_EQ(Read(path_ + ".corrupt"), file);
    // No last good copy exists here, so the entry that is not in doubt is still read from the file
    // itself.
    EXPECT_EQ(store.GetString("name"), "n");
    store.SetInt("other", 1);
    ASSERT_TRUE(store.Save());
    // A second save is needed because a save keeps the file it replaces: the first replaces the
    // damaged file, the second the first one's output.
    store.SetInt("other", 2);
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(fs::exists(path_ + ".last") && Read(path_ + ".last") == file) << "never kept as a good copy";
}

TEST_F(KeyValueStoreRecoveryTest, TemporaryFilesOfInterruptedWritesAreRemovedAtOpening) {
    {
        rt::KeyValueStore store(path_);
        store.SetInt("coins", 1);
        ASSERT_TRUE(store.Save());
    }
    // Names of the form the store gives its unfinished writes: the target's path, ".tmp." and six
    // characters, for the file itself and for its copy.
    const std::string left = path_ + ".tmp.Ab12Cd", leftCopy = path_ + ".last.tmp.Zz9yX8";
    // Neither of these may be removed: held fits the pattern but is locked below, and other
    // belongs to a store with another file name.
    const std::string held = path_ + ".tmp.HeLd00", other = (dir_ / "other.json.tmp.Ab12Cd").string();
    for (const auto& f : {left, leftCopy, held, other}) std::ofstream(f) << std::string(100, 'x');
    // A write in progress in another process holds its file locked.
    const int fd = ::open(held.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // A flock lock belongs to the open file description, so it also stands against the store's own
    // attempt in this same process. It has to be held until the store has opened.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    rt::LogCapture log;
    rt::KeyValueStore store(path_);
    ::close(fd);
    EXPECT_EQ(store.GetInt("coins"), 1);
    EXPECT_FALSE(fs::exists(left));
    EXPECT_FALSE(fs::exists(leftCopy));
    EXPECT_TRUE(fs::exists(held));
    EXPECT_TRUE(fs::exists(other)) << "another store's file";
    EXPECT_TRUE(log.Has("KeyValueStore: removed " + left + ", left by a write that was interrupted"));
}

}  // namespace
