#include "KeyValueStore.h"

#include <fcntl.h>
#include <sys/file.h>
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
#include <set>
#include <vector>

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

uint64_t gDefaultGeneration = 0;

// Never destroyed: a store held by a static of any library saves when that static is destroyed at exit,
// which may come after the destruction of this library's statics, and its save checks the records.
std::map<std::string, KeyValueStore::RecordCheck, std::less<>>& recordChecks() {
    static auto* checks = new std::map<std::string, KeyValueStore::RecordCheck, std::less<>>;
    return *checks;
}

// The key of the first record in these values that fails its check; null when every one passes.
template <class Values>
const std::string* FailingRecord(const Values& values) {
    for (const auto& [key, check] : recordChecks()) {
        auto it = values.find(key);
        if (it == values.end()) continue;
        const auto* text = std::get_if<std::string>(&it->second.value);
        if (!text || !check(*text)) return &key;
    }
    return nullptr;
}

// Temporary files of this store's writes, by file name ("<store>.tmp.XXXXXX", "<store>.last.tmp.XXXXXX").
bool IsTemporaryOf(const std::string& name, const std::string& store) {
    for (const std::string& stem : {store + ".tmp.", store + ".last.tmp."})
        if (name.size() == stem.size() + 6 && name.compare(0, stem.size(), stem) == 0) return true;
    return false;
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
    if (!store) {
        store = std::make_unique<KeyValueStore>(Paths::PersistentDataPath() + "/prefs.json");
        ++gDefaultGeneration;
    }
    return *store;
}

uint64_t KeyValueStore::DefaultGeneration() {
    return gDefaultGeneration;
}

void KeyValueStore::ResetDefault(const std::string& path) {
    auto& store = defaultStore();
    store.reset();
    store = std::make_unique<KeyValueStore>(path);
    ++gDefaultGeneration;
}

void KeyValueStore::SetRecordCheck(std::string key, RecordCheck check) {
    if (!check) {
        recordChecks().erase(key);
        return;
    }
    recordChecks()[key] = std::move(check);
    if (auto& store = defaultStore()) store->JudgeRecord(key);
}

void KeyValueStore::JudgeRecord(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end() || !it->second.asRead) return;
    const std::string* failing = FailingRecord(Values{{key, it->second}});
    if (!failing) return;
    if (dirty_) {
        // Changes of this run would be lost by reading the file again: the file only stops being a good copy.
        Log::Error(
            fmt::format("KeyValueStore: {} holds a record that does not read back ({}); it is not kept as "
                        "the last good copy",
                        path_, key));
        fileWhole_ = false;
        return;
    }
    values_.clear();
    fileWhole_ = lostDataAtOpening_ = restoredLastGoodCopy_ = false;
    Load();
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
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n)
        aside = fmt::format("{}.corrupt{}", path, n);
    return aside;
}

// Moves the file (or directory, or link) out of the store's way; says what happened, for the log line.
std::string MoveAside(const std::string& path) {
    const std::string aside = Aside(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) return fmt::format("it could not be moved aside ({})", ec.message());
    return "kept aside as " + aside;
}

// Copies the file beside itself; says what happened, for the log line.
std::string CopyAside(const std::string& path) {
    const std::string aside = Aside(path);
    std::error_code ec;
    if (!std::filesystem::copy_file(path, aside, ec))
        return fmt::format("the file could not be copied aside ({})", ec ? ec.message() : "not copied");
    return "the file is copied to " + aside;
}

// Every top-level key that the text names more than once (the parser would keep only the last copy).
std::vector<std::string> RepeatedKeys(std::string_view text) {
    std::vector<std::string> repeated;
    std::set<std::string, std::less<>> seen;
    Json::parser_callback_t note = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth == 1 && event == Json::parse_event_t::key && parsed.is_string()) {
            const auto& key = parsed.get_ref<const std::string&>();
            if (!seen.insert(key).second) repeated.push_back(key);
        }
        return event != Json::parse_event_t::value || depth != 1;  // keep nothing of the values
    };
    try {
        const Json kept =
            Json::parse(text.begin(), text.end(), note);  // nothing: the callback drops the values
    } catch (const Json::exception&) {
    }
    return repeated;
}

}  // namespace

KeyValueStore::Read KeyValueStore::ReadFile(const std::string& file, Values& into, std::string& fault,
                                            std::string& lostRecord) {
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
    for (const std::string& key : RepeatedKeys(text)) {
        Log::Error(fmt::format("KeyValueStore: {} is corrupt (the key {} is repeated); its last copy is read",
                               file, Bounded(key)));
        read = Read::Partly;
    }
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        std::string why;
        auto value = EntryValue(it.value(), why);
        if (!value) {
            Log::Error(fmt::format("KeyValueStore: {} is corrupt (bad entry {}): {}; skipped", file,
                                   Bounded(it.key()), why));
            read = Read::Partly;
            // A record lost with its entry fails like one that does not read back.
            if (lostRecord.empty() && recordChecks().count(it.key())) lostRecord = it.key();
            continue;
        }
        const size_t bytes = EntryBytes(it.key(), *value);
        into[it.key()] = Entry{std::move(*value), bytes, true};
    }
    return read;
}

std::optional<KeyValueStore::Values> KeyValueStore::ReadLastGoodCopy(std::string& fault) {
    const std::string copy = LastGoodCopyPath();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(copy, ec)) {
        fault = "there is no last good copy";
        return std::nullopt;
    }
    Values read;
    std::string lost;
    if (ReadFile(copy, read, fault, lost) == Read::Unreadable) {
        fault = fmt::format("the last good copy {} is corrupt too ({})", copy, fault);
        return std::nullopt;
    }
    if (const std::string* failing = lost.empty() ? FailingRecord(read) : &lost) {
        fault = fmt::format("the last good copy {} holds a record that does not read back either ({})", copy,
                            *failing);
        return std::nullopt;
    }
    return read;
}

void KeyValueStore::UseLastGoodCopy(Values copy) {
    values_ = std::move(copy);
    for (auto& [key, entry] : values_) entry.asRead = false;
    documentBytes_ = 2;
    for (const auto& [key, entry] : values_) documentBytes_ += entry.bytes;
    restoredLastGoodCopy_ = true;
    // Written back at once: the next start reads the restored store from its own file, and the copy stays as
    // it is until a file holding readable records replaces it.
    fileWhole_ = false;
    dirty_ = true;
    Save();
}

void KeyValueStore::RemoveLeftTemporaries() const {
    auto dir = std::filesystem::path(path_).parent_path();
    if (dir.empty()) dir = ".";
    const std::string store = std::filesystem::path(path_).filename().string();
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = item.path().string();
        if (!IsTemporaryOf(item.path().filename().string(), store) || !item.is_regular_file(ec)) continue;
        // A write in progress holds its file locked; a file nobody holds was left by a write that never
        // ended.
        int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(name.c_str()) == 0)
            Log::Warning(
                fmt::format("KeyValueStore: removed {}, left by a write that was interrupted", name));
        ::close(fd);
    }
}

void KeyValueStore::Load() {
    RemoveLeftTemporaries();
    std::error_code ec;
    const auto status = std::filesystem::status(path_, ec);
    // Why there is no file to read, when there is none.
    std::string absent;
    if (std::filesystem::is_directory(status)) {
        // Someone's folder stays where it is unless a good copy can take its place.
        std::string copyFault;
        auto copy = ReadLastGoodCopy(copyFault);
        if (!copy) {
            Log::Error(
                fmt::format("KeyValueStore: {} is a directory, not a store file; starting empty", path_));
            return;
        }
        Log::Error(fmt::format(
            "KeyValueStore: {} is a directory, not a store file; {}, reading the last good copy {}", path_,
            MoveAside(path_), LastGoodCopyPath()));
        UseLastGoodCopy(std::move(*copy));
        return;
    } else if (!std::filesystem::exists(status)) {
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(path_, ec)))
            absent = "is a link to nothing";
        else if (std::filesystem::exists(LastGoodCopyPath(), ec))
            absent = "is missing";
        else
            return;  // a store never written
    } else if (!std::filesystem::is_regular_file(status)) {
        absent = "is not a regular file; " + MoveAside(path_);
    }
    if (!absent.empty()) {
        std::string copyFault;
        if (auto copy = ReadLastGoodCopy(copyFault)) {
            Log::Error(fmt::format("KeyValueStore: {} {}; reading the last good copy {}", path_, absent,
                                   LastGoodCopyPath()));
            UseLastGoodCopy(std::move(*copy));
        } else {
            Log::Error(fmt::format("KeyValueStore: {} {} and {}; starting empty", path_, absent, copyFault));
            lostDataAtOpening_ = true;
        }
        return;
    }
    Values read;
    std::string fault, lost;
    switch (ReadFile(path_, read, fault, lost)) {
        case Read::Whole:
            fileWhole_ = true;
            break;
        case Read::Partly:
            // The damaged entries go with the next write: the file as it was stays beside the store.
            Log::Error(
                fmt::format("KeyValueStore: {} kept the entries it could read; {}", path_, CopyAside(path_)));
            lostDataAtOpening_ = true;
            break;
        case Read::Unreadable: {
            const std::string aside = MoveAside(path_);
            std::string copyFault;
            if (auto copy = ReadLastGoodCopy(copyFault)) {
                Log::Error(fmt::format("KeyValueStore: {} is corrupt ({}); {}, reading the last good copy {}",
                                       path_, fault, aside, LastGoodCopyPath()));
                lostDataAtOpening_ = true;
                UseLastGoodCopy(std::move(*copy));
                return;
            }
            Log::Error(fmt::format("KeyValueStore: {} is corrupt ({}); {}, starting empty ({})", path_, fault,
                                   aside, copyFault));
            lostDataAtOpening_ = true;
            return;
        }
    }
    if (const std::string* failing = lost.empty() ? FailingRecord(read) : &lost) {
        std::string copyFault;
        if (auto copy = ReadLastGoodCopy(copyFault)) {
            Log::Error(
                fmt::format("KeyValueStore: {} holds a record that does not read back ({}); {}, reading the "
                            "last good copy {}",
                            path_, *failing, MoveAside(path_), LastGoodCopyPath()));
            fileWhole_ = false;
            UseLastGoodCopy(std::move(*copy));
            return;
        }
        // Nothing better to go back to: the record's owner keeps the damaged text aside; this file is no good
        // copy.
        Log::Error(fmt::format("KeyValueStore: {} holds a record that does not read back ({}) and {}", path_,
                               *failing, copyFault));
        fileWhole_ = false;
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
    // Held locked while it is written: the next opening removes only temporary files nobody holds.
    bool ok = fd >= 0 && ::flock(fd, LOCK_EX) == 0 && ::fchmod(fd, 0644) == 0 && WriteAll(fd, text) &&
              ::fsync(fd) == 0;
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
    fileWhole_ = FailingRecord(values_) == nullptr;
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

bool KeyValueStore::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second.value == value) return true;
    size_t bytes = 0;
    try {
        bytes = EntryBytes(std::string(key), value);
    } catch (const Json::exception&) {
        Log::Error(fmt::format("KeyValueStore: refused the value for \"{}\": text that is not UTF-8", Bounded(key)));
        return false;
    }
    const size_t before = it == values_.end() ? 0 : it->second.bytes;
    const size_t after = documentBytes_ - before + bytes;
    if (after > JsonLimits::Current().maxDocumentBytes) {
        Log::Error(fmt::format("KeyValueStore: refused the value for \"{}\": the store would take {} bytes, more "
                               "than the reader's limit of {}",
                               Bounded(key), after, JsonLimits::Current().maxDocumentBytes));
        return false;
    }
    documentBytes_ = after;
    if (it == values_.end())
        values_.emplace(std::string(key), Entry{std::move(value), bytes});
    else
        it->second = Entry{std::move(value), bytes};
    dirty_ = true;
    return true;
}

bool KeyValueStore::SetInt(std::string_view key, int value) {
    return Set(key, value);
}
bool KeyValueStore::SetFloat(std::string_view key, float value) {
    // JSON has no infinity or NaN: written, it would read back as damage and cost the whole store.
    if (!std::isfinite(value)) {
        Log::Error(fmt::format("KeyValueStore: refused {} for \"{}\": not a finite number", value, key));
        return false;
    }
    return Set(key, value);
}
bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    return Set(key, std::string(value));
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
