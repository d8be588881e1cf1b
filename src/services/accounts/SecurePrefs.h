// SecurePrefs: the key-value store of credentials (the cached anonymous account id). A JSON object file in
// the persistent-data folder, readable and writable by its owner only (0600), replaced atomically on every
// change (temporary file, fsync, rename), so a crash leaves the old or the new content. A file that cannot be
// read whole (not a JSON object, values that are not text, unreadable, a directory) is never overwritten: it
// is set aside (".corrupt" suffix), logged, read as empty, and DamagedAtOpening says so, so that the player
// can be told before anything that hung on it (the cached anonymous account) is made anew. Main thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Kyr::Mobile::Services {

class SecurePrefs {
public:
    explicit SecurePrefs(std::string path);
    // The store in <persistent data>/secure-prefs.json; tests point it elsewhere with ResetDefault.
    static SecurePrefs& Default();
    static void ResetDefault(const std::string& path);

    std::string GetString(std::string_view key) const;
    bool HasKey(std::string_view key) const;
    // Each change is written at once; false (logged) when the file could not be written.
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    const std::string& Path() const { return _path; }
    // True when the file held something that could not be read at opening; the faults were logged.
    bool DamagedAtOpening() const { return _damagedAtOpening; }

private:
    void Load();
    bool Save() const;

    std::string _path;
    std::map<std::string, std::string, std::less<>> _values;
    bool _damagedAtOpening = false;
    bool _unwritable = false;  // a damaged file that could not be set aside stays as it is
};

}  // namespace Kyr::Mobile::Services
