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

void SecurePrefs::ResetDefault(const std::string& path) {
    DefaultSlot() = std::make_unique<SecurePrefs>(path);
}

std::string SecurePrefs::GetString(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? std::string() : it->second;
}

bool SecurePrefs::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

bool SecurePrefs::SetString(std::string_view key, std::string_view value) {
    _values[std::string(key)] = std::string(value);
    return Save();
}

bool SecurePrefs::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end()) return true;
    _values.erase(it);
    return Save();
}

void SecurePrefs::Load() {
    std::ifstream in(_path, std::ios::binary);
    if (!in.is_open()) return;
    std::stringstream text;
    text << in.rdbuf();
    auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!json.is_object()) {
        rt::Log::Error("SecurePrefs: " + _path + " is not a JSON object; starting empty");
        return;
    }
    for (auto& [key, value] : json.items()) {
        if (value.is_string()) _values[key] = value.get<std::string>();
    }
}

bool SecurePrefs::Save() const {
    nlohmann::json json = nlohmann::json::object();
    for (auto& [key, value] : _values) json[key] = value;
    const std::string text = json.dump();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(_path).parent_path(), ec);
    const std::string temp = _path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // fchmod as well: an older temporary file keeps its mode through O_CREAT.
    bool ok = fd >= 0 && ::fchmod(fd, 0600) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(temp.c_str(), _path.c_str()) != 0) ok = false;
    if (!ok) {
        ::unlink(temp.c_str());
        rt::Log::Error("SecurePrefs: could not write " + _path);
    }
    return ok;
}

}  // namespace Kyr::Mobile::Services
