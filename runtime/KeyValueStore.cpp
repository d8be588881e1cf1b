#include "KeyValueStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "Log.h"
#include "Paths.h"
#include "Reflection.h"

namespace rt {
namespace {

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

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
    Load();
}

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

namespace {

// One entry of the file as a value; empty when it is damaged, including numbers the value type cannot hold
// (they would otherwise read back as another number).
std::optional<std::variant<int, float, std::string>> EntryValue(const Json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    if (auto i = entry.find("int"); i != entry.end()) {
        if (i->is_number_unsigned()) {
            auto v = i->get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
            return static_cast<int>(v);
        }
        if (!i->is_number_integer()) return std::nullopt;
        auto v = i->get<int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(v);
    }
    if (auto f = entry.find("float"); f != entry.end()) {
        if (!f->is_number()) return std::nullopt;
        auto v = f->get<double>();
        if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(v);
    }
    if (auto s = entry.find("string"); s != entry.end() && s->is_string()) return s->get<std::string>();
    return std::nullopt;
}

}  // namespace

void KeyValueStore::Load() {
    std::error_code ec;
    auto status = std::filesystem::status(path_, ec);
    if (!std::filesystem::exists(status)) return;
    if (std::filesystem::is_directory(status)) {
        Log::Error(fmt::format("KeyValueStore: {} is a directory, not a store file; starting empty", path_));
        return;
    }
    std::ifstream in(path_, std::ios::binary);
    std::string text;
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        Log::Error(
            fmt::format("KeyValueStore: cannot read {}: {}; starting empty", path_, std::strerror(errno)));
        return;
    }
    std::string fault;
    std::optional<Json> doc = ParseJson(text, &fault);
    if (doc && !doc->is_object()) fault = "not a JSON object";
    if (doc && doc->is_object()) {
        for (auto it = doc->begin(); it != doc->end(); ++it) {
            auto value = EntryValue(it.value());
            if (!value) {
                fault = "bad entry " + it.key();
                break;
            }
            values_[it.key()] = std::move(*value);
        }
        if (fault.empty()) return;
    }
    values_.clear();
    std::string aside = path_ + ".corrupt";
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) aside = fmt::format("{}.corrupt{}", path_, n);
    std::filesystem::rename(path_, aside, ec);
    Log::Error(fmt::format("KeyValueStore: {} is corrupt ({}); kept aside as {}, starting empty", path_,
                           fault, aside));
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
    // A name of its own per write: two processes on one store never write into, or remove, each other's file.
    std::string temp = path_ + ".tmp.XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    bool ok = fd >= 0 && ::fchmod(fd, 0644) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    int err = errno;
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(temp.c_str(), path_.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        Log::Error(fmt::format("KeyValueStore: cannot write {}: {}", path_, std::strerror(err)));
        if (fd >= 0) ::unlink(temp.c_str());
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

void KeyValueStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void KeyValueStore::SetFloat(std::string_view key, float value) {
    // JSON has no infinity or NaN: written, it would read back as damage and cost the whole store.
    if (!std::isfinite(value)) {
        Log::Error(fmt::format("KeyValueStore: refused {} for \"{}\": not a finite number", value, key));
        return;
    }
    Set(key, value);
}
void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
bool KeyValueStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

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
