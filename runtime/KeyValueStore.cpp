#include "KeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Log.h"
#include "Paths.h"

namespace rt {
namespace {

using Json = nlohmann::json;

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

void SyncDirectory(const std::string& file) {
    auto dir = std::filesystem::path(file).parent_path();
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::unique_ptr<KeyValueStore>& defaultStore() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

}  // namespace

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) { Load(); }

KeyValueStore::~KeyValueStore() {
    if (dirty_) Save();
}

KeyValueStore& KeyValueStore::Default() {
    auto& store = defaultStore();
    if (!store) store = std::make_unique<KeyValueStore>(Paths::PersistentDataPath() + "/prefs.json");
    return *store;
}

void KeyValueStore::ResetDefault(const std::string& path) {
    auto& store = defaultStore();
    store.reset();
    store = std::make_unique<KeyValueStore>(path);
}

void KeyValueStore::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return;
    std::ifstream in(path_, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string fault;
    try {
        Json doc = Json::parse(buffer.str());
        if (!doc.is_object()) throw std::runtime_error("not a JSON object");
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            const Json& entry = it.value();
            if (!entry.is_object() || entry.size() != 1) throw std::runtime_error("bad entry " + it.key());
            if (auto i = entry.find("int"); i != entry.end() && i->is_number_integer())
                values_[it.key()] = i->get<int>();
            else if (auto f = entry.find("float"); f != entry.end() && f->is_number())
                values_[it.key()] = f->get<float>();
            else if (auto s = entry.find("string"); s != entry.end() && s->is_string())
                values_[it.key()] = s->get<std::string>();
            else
                throw std::runtime_error("bad entry " + it.key());
        }
        return;
    } catch (const std::exception& e) {
        fault = e.what();
    }
    values_.clear();
    std::string aside = path_ + ".corrupt";
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) aside = fmt::format("{}.corrupt{}", path_, n);
    std::filesystem::rename(path_, aside, ec);
    Log::Error(fmt::format("KeyValueStore: {} is corrupt ({}); kept aside as {}, starting empty", path_, fault, aside));
}

bool KeyValueStore::Save() {
    Json doc = Json::object();
    for (const auto& [key, value] : values_) {
        if (auto* i = std::get_if<int>(&value))
            doc[key] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&value))
            doc[key] = {{"float", *f}};
        else
            doc[key] = {{"string", std::get<std::string>(value)}};
    }
    std::string text = doc.dump(1);
    std::string temp = path_ + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    int err = errno;
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(temp.c_str(), path_.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        Log::Error(fmt::format("KeyValueStore: cannot write {}: {}", path_, std::strerror(err)));
        ::unlink(temp.c_str());
        return false;
    }
    SyncDirectory(path_);
    dirty_ = false;
    return true;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void KeyValueStore::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    dirty_ = true;
}

void KeyValueStore::SetInt(std::string_view key, int value) { Set(key, value); }
void KeyValueStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void KeyValueStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void KeyValueStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

}  // namespace rt
