/*
 * Keeps string entries in a map that is filled once, at construction, and answers reads from that
 * map without going back to disk. A change edits the map first and then has Save rewrite the whole
 * file from it. Load decides how the rest behaves: a damaged file is moved out of the way so that
 * saving can go on, and if it cannot be moved, each later Save is refused.
 */
#include "services/accounts/SecurePrefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Log.h"
#include "Paths.h"

namespace Kyr::Mobile::Services {
namespace {

std::unique_ptr<SecurePrefs>& DefaultSlot() {
    static std::unique_ptr<SecurePrefs> slot;
    return slot;
}

// One write may take only part of the text, so the loop resumes at the first unwritten byte: of
// 100 bytes, 60 taken leaves 40 for the next call. A result of zero counts as failure, which keeps
// the loop from spinning.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

SecurePrefs::SecurePrefs(std::string path) : _path(std::move(path)) {
    Load();
}

SecurePrefs& SecurePrefs::Default() {
    auto& slot = DefaultSlot();
    if (!slot) slot = std::make_unique<SecurePrefs>(rt::Paths::PersistentDataPath() + "/secure-prefs.json");
    return *slot;
}

// Destroys the earlier store, so references obtained from Default before this call dangle.
void SecurePrefs::ResetDefault(const std::string& path) {
    DefaultSlot() = std::make_unique<SecurePrefs>(path);
}

// A missing key and a stored empty string look the same here; HasKey tells them apart.
std::string SecurePrefs::GetString(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? std::string() : it->second;
}

bool SecurePrefs::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

// The map keeps the new value even when Save returns false, so later reads see it although the
// file does not hold it.
bool SecurePrefs::SetString(std::string_view key, std::string_view value) {
    _values[std::string(key)] = std::string(value);
    return Save();
}

// An absent key counts as success and leaves the disk untouched.
bool SecurePrefs::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end()) return true;
    _values.erase(it);
    return Save();
}

void SecurePrefs::Load() {
    std::error_code ec;
    const auto status = std::filesystem::status(_path, ec);
    if (!std::filesystem::exists(status)) return;
    std::string fault;
    std::string text;
    if (!std::filesystem::is_regular_file(status)) {
        fault = "not a file";
    } else {
        std::ifstream in(_path, std::ios::binary);
        std::stringstream read;
        if (in.is_open()) read << in.rdbuf();
        if (!in.is_open() || in.bad()) fault = "it cannot be read";
        text = read.str();
    }
    if (fault.empty()) {
        // With exceptions turned off, malformed or empty text yields a discarded value, which
        // fails the object test below.
        auto json = nlohmann::json::parse(text, nullptr, false);
        if (!json.is_object()) {
            fault = "not a JSON object";
        } else {
            // One bad entry does not cost the others: {"a":"x","b":3} keeps a and still marks the
            // file as damaged.
            for (auto& [key, value] : json.items()) {
                if (value.is_string()) {
                    _values[key] = value.get<std::string>();
                } else if (fault.empty()) {
                    fault = "a value that is not text";
                }
            }
        }
    }
    if (fault.empty()) return;
    // Never written over: what it held (an account id) may still be read back from the copy set aside.
    _damagedAtOpening = true;
    std::string aside = _path + ".corrupt";
    // Looks for a free name (.corrupt, .corrupt1, .corrupt2) because rename would replace an
    // earlier copy. symlink_status also counts a dangling link as taken.
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n)
        aside = _path + ".corrupt" + std::to_string(n);
    std::filesystem::rename(_path, aside, ec);
    if (ec) {
        rt::Log::Error("SecurePrefs: " + _path + " is damaged (" + fault + ") and could not be set aside (" +
                       ec.message() + "); it is left as it is and nothing is written over it");
        _unwritable = true;
        return;
    }
    rt::Log::Error("SecurePrefs: " + _path + " is damaged (" + fault + "); set aside as " + aside +
                   (_values.empty() ? ", starting empty" : ", keeping the values it could read"));
}

bool SecurePrefs::Save() const {
    if (_unwritable) {
        rt::Log::Error("SecurePrefs: not written: the damaged file could not be set aside");
        return false;
    }
    nlohmann::json json = nlohmann::json::object();
    for (auto& [key, value] : _values) json[key] = value;
    const std::string text = json.dump();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(_path).parent_path(), ec);
    // Sits beside the target so that the rename stays within one file system.
    const std::string temp = _path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // fchmod as well: an older temporary file keeps its mode through O_CREAT.
    bool ok = fd >= 0 && ::fchmod(fd, 0600) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    // close comes first in the expression so the descriptor is released even after a failed step,
    // and its own error also prevents the rename.
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(temp.c_str(), _path.c_str()) != 0) ok = false;
    if (!ok) {
        ::unlink(temp.c_str());
        rt::Log::Error("SecurePrefs: could not write " + _path);
    }
    return ok;
}

}  // namespace Kyr::Mobile::Services
