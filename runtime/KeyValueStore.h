// The device's persistent key-value store: ints, floats and texts under text keys, in one JSON file.
// Changes are kept in memory and written by Save (the frame loop saves at the end of a frame that changed
// something, and at quit). A write goes to a temporary file that is synced and then renamed over the store,
// so a crash during a write leaves the previous contents intact; the file being replaced stays as the last
// good copy (".last" suffix) only when it was read whole (or written here) and every record kept in it passed
// its check (SetRecordCheck): a copy is judged by the records inside, not only by its JSON. At opening,
// damaged entries are skipped (each logged, the file copied aside with a ".corrupt" suffix); a file that does
// not parse, holds a record that fails its check, is missing, a link to nothing or a directory gives way to
// the last good copy (the damaged file moved aside), which is written back at once. Temporary files that
// interrupted writes left behind are removed. The writer refuses what the reader would refuse (a document
// past the JSON limits, text that is not UTF-8), so a saved store always reads back. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace rt {

class KeyValueStore {
public:
    // Opens (or starts) the store kept in this file.
    explicit KeyValueStore(std::string path);
    ~KeyValueStore();

    // The application's store, in the persistent data folder ("prefs.json"). Opened on first use.
    static KeyValueStore& Default();
    // Reopens Default from another file (tests, a new persistent folder); unsaved changes are saved first.
    static void ResetDefault(const std::string& path);
    // Changes each time Default is opened anew: stores kept beside it know when to follow.
    static uint64_t DefaultGeneration();

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // Each Set is false when the value is refused (logged) and the store keeps what it held.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);  // infinity and NaN are refused (logged)
    bool SetString(std::string_view key,
                   std::string_view value);  // text that is not UTF-8 is refused (logged)
    // A Set that would take the written document past the JSON reader's size limit is refused (logged).
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes pending changes; false (and a log line) when the file could not be written or would not read back.
    bool Save();
    bool Dirty() const { return dirty_; }
    const std::string& Path() const { return path_; }
    std::string LastGoodCopyPath() const { return path_ + ".last"; }

    // True when something stored could not be read at opening (damaged entries, or a file that did not parse);
    // the faults were logged. Stays true until the store is opened again.
    bool LostDataAtOpening() const { return lostDataAtOpening_; }
    // True when this opening read the last good copy in place of the file (the reason was logged).
    bool RestoredLastGoodCopy() const { return restoredLastGoodCopy_; }

    // The text kept under `key` in any store must pass this check (a record that reads back whole); a file
    // whose record fails it is never kept as a last good copy and gives way to one whose record passes.
    // Process-wide; an open Default store judges its file again at once. An empty check removes it.
    using RecordCheck = std::function<bool(std::string_view text)>;
    static void SetRecordCheck(std::string key, RecordCheck check);

private:
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        Value value;
        size_t bytes = 0;  // what the entry adds to the written document
        bool asRead = false;  // unchanged since it was read from the file
    };
    using Values = std::map<std::string, Entry, std::less<>>;
    void Load();
    enum class Read { Whole, Partly, Unreadable };
    // Adds what it can read; `lostRecord` names a checked record whose entry was damaged.
    Read ReadFile(const std::string& file, Values& into, std::string& fault, std::string& lostRecord);
    // The last good copy when it reads and its records pass their checks; empty otherwise.
    std::optional<Values> ReadLastGoodCopy(std::string& fault);
    void UseLastGoodCopy(Values copy);
    void JudgeRecord(const std::string& key);
    void RemoveLeftTemporaries() const;
    void KeepLastGoodCopy();
    bool Set(std::string_view key, Value value);

    std::string path_;
    Values values_;
    size_t documentBytes_ = 2;  // the written document's size, "{}" when empty
    bool dirty_ = false;
    bool fileWhole_ = false;  // the file at path_ was read whole or written here: a good copy to keep
    bool lostDataAtOpening_ = false;
    bool restoredLastGoodCopy_ = false;
};

}  // namespace rt
