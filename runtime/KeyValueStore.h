// The device's persistent key-value store: ints, floats and texts under text keys, in one JSON file.
// Changes are kept in memory and written by Save (the frame loop saves at the end of a frame that changed
// something, and at quit). A write goes to a temporary file that is synced and then renamed over the store,
// so a crash during a write leaves the previous contents intact. A store file that cannot be read is moved
// aside (".corrupt" suffix) and logged, never silently overwritten. Main thread only.
#pragma once

#include <map>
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

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);  // infinity and NaN are refused (logged)
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes pending changes; false (and a log line) when the file could not be written.
    bool Save();
    bool Dirty() const { return dirty_; }
    const std::string& Path() const { return path_; }

private:
    using Value = std::variant<int, float, std::string>;
    void Load();
    void Set(std::string_view key, Value value);

    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace rt
