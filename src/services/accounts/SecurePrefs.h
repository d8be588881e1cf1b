// SecurePrefs: the key-value store of credentials (the cached anonymous account id). A JSON object file in
// the persistent-data folder, readable and writable by its owner only (0600), replaced atomically on every
// change (temporary file, fsync, rename), so a crash leaves the old or the new content. An unreadable or
// malformed file is logged and read as empty. Main thread only.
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

private:
    void Load();
    bool Save() const;

    std::string _path;
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace Kyr::Mobile::Services
