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

// One entry of the file as a value; empty (and what is wrong in `why`) when it is damaged, including numbers the
// value type cannot hold (they would otherwise read back as another number).
std::optional<std::variant<int, float, std::string>> EntryValue(const Json& entry, std::string& why) {
    if (!entry.is_object() || entry.size() != 1) {
        why = "not an object of one member";
        return std::nullopt;
    }
    if (auto i = entry.find("int"); i != entry.end()) {
        why = "an int out of range";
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
        why = "a float out of range";
        if (!f->is_number()) return std::nullopt;
        auto v = f->get<double>();
        if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(v);
    }
    if (auto s = entry.find("string"); s != entry.end() && s->is_string()) return s->get<std::string>();
    why = "no int, float or string";
    return std::nullopt;
}

Json EntryJson(const std::variant<int, float, std::string>& value) {
    if (auto* i = std::get_if<int>(&value)) return {{"int", *i}};
    if (auto* f = std::get_if<float>(&value)) return {{"float", *f}};
    return {{"string", std::get<std::string>(value)}};
}

// What an entry adds to the document Save writes ("{\n" entries joined by ",\n" "\n}"): its text and a
// separator. Throws (type_error) for text that is not UTF-8, as the writer would.
size_t EntryBytes(const std::string& key, const std::variant<int, float, std::string>& value) {
    Json one = Json::object();
    one[key] = EntryJson(value);
    return one.dump(1).size() - 2;
}

// Outside text quoted in a log line: at most a short line of it, cut on a character boundary.
std::string Bounded(std::string_view text) {
    constexpr size_t kShown = 160;
    if (text.size() <= kShown) return std::string(text);
    size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return fmt::format("{}... ({} bytes)", text.substr(0, cut), text.size());
}

std::string Aside(const std::string& path) {
    std::error_code ec;
    std::string aside = path + ".corrupt";
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) aside = fmt::format("{}.corrupt{}", path, n);
    return aside;
}

}  // namespace

KeyValueStore::Read KeyValueStore::ReadFile(const std::string& file, Values& into, std::string& fault) {
    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        fault = fmt::format("cannot be read: {}", std::strerror(errno));
        return Read::Unreadable;
    }
    std::optional<Json> doc = ParseJson(text, &fault);
    if (doc && !doc->is_object()) fault = "not a JSON object";
    if (!doc || !doc->is_object()) {
        fault = Bounded(fault);
        return Read::Unreadable;
    }
    Read read = Read::Whole;
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        std::string why;
        auto value = EntryValue(it.value(), why);
        if (!value) {
            Log::Error(fmt::format("KeyValueStore: {} is corrupt (bad entry {}): {}; skipped", file,
                                   Bounded(it.key()), why));
            read = Read::Partly;
            continue;
        }
        const size_t bytes = EntryBytes(it.key(), *value);
        into[it.key()] = Entry{std::move(*value), bytes};
    }
    return read;
}

void KeyValueStore::Load() {
    std::error_code ec;
    auto status = std::filesystem::status(path_, ec);
    if (!std::filesystem::exists(status)) return;
    if (std::filesystem::is_directory(status)) {
        Log::Error(fmt::format("KeyValueStore: {} is a directory, not a store file; starting empty", path_));
        return;
    }
    Values read;
    std::string fault;
    switch (ReadFile(path_, read, fault)) {
        case Read::Whole:
            fileWhole_ = true;
            break;
        case Read::Partly: {
            // The damaged entries go with the next write: the file as it was stays beside the store.
            const std::string aside = Aside(path_);
            std::filesystem::copy_file(path_, aside, ec);
            Log::Error(fmt::format("KeyValueStore: {} kept the entries it could read; the file is copied to {}",
                                   path_, aside));
            lostDataAtOpening_ = true;
            break;
        }
        case Read::Unreadable: {
            const std::string aside = Aside(path_);
            std::filesystem::rename(path_, aside, ec);
            lostDataAtOpening_ = true;
            read.clear();
            const std::string copy = LastGoodCopyPath();
            std::string copyFault;
            if (std::filesystem::exists(copy, ec) && ReadFile(copy, read, copyFault) != Read::Unreadable) {
                Log::Error(fmt::format("KeyValueStore: {} is corrupt ({}); kept aside as {}, reading the last "
                                       "good copy {}",
                                       path_, fault, aside, copy));
            } else {
                read.clear();
                Log::Error(fmt::format("KeyValueStore: {} is corrupt ({}); kept aside as {}, starting empty", path_,
                                       fault, aside));
            }
            break;
        }
    }
    values_ = std::move(read);
    documentBytes_ = 2;
    for (const auto& [key, entry] : values_) documentBytes_ += entry.bytes;
}

void KeyValueStore::KeepLastGoodCopy() {
    if (!fileWhole_) return;
    // A second name for the file about to be replaced: no copy of its bytes, and the copy changes at once.
    const std::string copy = LastGoodCopyPath();
    std::string link = copy + ".tmp.XXXXXX";
    int fd = ::mkstemp(link.data());
    if (fd < 0) return;
    ::close(fd);
    ::unlink(link.c_str());
    if (::link(path_.c_str(), link.c_str()) != 0) {
        std::error_code ec;
        if (!std::filesystem::copy_file(path_, link, ec)) return;
    }
    if (std::rename(link.c_str(), copy.c_str()) != 0) ::unlink(link.c_str());
}

bool KeyValueStore::Save() {
    Json doc = Json::object();
    for (const auto& [key, entry] : values_) doc[key] = EntryJson(entry.value);
    std::string text = doc.dump(1);
    // What the reader refuses is never written: the file keeps its previous contents.
    if (text.size() > JsonLimits::Current().maxDocumentBytes) {
        Log::Error(fmt::format("KeyValueStore: not writing {}: {} bytes, more than the reader's limit of {}",
                               path_, text.size(), JsonLimits::Current().maxDocumentBytes));
        return false;
    }
    // A name of its own per write: two processes on one store never write into, or remove, each other's file.
    std::string temp = path_ + ".tmp.XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    bool ok = fd >= 0 && ::fchmod(fd, 0644) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    int err = errno;
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    if (ok) KeepLastGoodCopy();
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
    fileWhole_ = true;
    return true;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto* v = std::get_if<int>(&it->second.value);
    return v ? *v : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto* v = std::get_if<float>(&it->second.value);
    return v ? *v : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    auto* v = std::get_if<std::string>(&it->second.value);
    return v ? *v : std::string(defaultValue);
}

void KeyValueStore::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second.value == value) return;
    size_t bytes = 0;
    try {
        bytes = EntryBytes(std::string(key), value);
    } catch (const Json::exception&) {
        Log::Error(fmt::format("KeyValueStore: refused the value for \"{}\": text that is not UTF-8", Bounded(key)));
        return;
    }
    const size_t before = it == values_.end() ? 0 : it->second.bytes;
    const size_t after = documentBytes_ - before + bytes;
    if (after > JsonLimits::Current().maxDocumentBytes) {
        Log::Error(fmt::format("KeyValueStore: refused the value for \"{}\": the store would take {} bytes, more "
                               "than the reader's limit of {}",
                               Bounded(key), after, JsonLimits::Current().maxDocumentBytes));
        return;
    }
    documentBytes_ = after;
    if (it == values_.end())
        values_.emplace(std::string(key), Entry{std::move(value), bytes});
    else
        it->second = Entry{std::move(value), bytes};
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
    documentBytes_ -= it->second.bytes;
    values_.erase(it);
    dirty_ = true;
}

void KeyValueStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    documentBytes_ = 2;
    dirty_ = true;
}

}  // namespace rt
