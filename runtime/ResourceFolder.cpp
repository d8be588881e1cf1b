/*
 * Turns resource paths into files below one switchable root and reads them. A look-up checks the
 * path, splits it at its last slash, takes the directory's listing from the shared index and
 * probes it for the file name. Parsing goes through one counted entry point, and a separate slot
 * holds the document being handed to a loader so that the loader can share it. Root, index,
 * counters and slot are process-wide and unlocked, which ties them to the main thread.
 */
#include "ResourceFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "Paths.h"
#include "Reflection.h"

namespace rt {
namespace {

constexpr size_t kMaxPathBytes = 512;
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
// A directory changed this recently may change again within the file system's clock tick without its time
// moving: its listing is not trusted until it is older than this.
constexpr auto kSettled = std::chrono::seconds(2);

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using NameSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;

// The regular files of one directory of the folder, by name.
struct Listing {
    NameSet files;
    std::filesystem::file_time_type modified{};
    bool exists = false;
    bool settled = false;  // old enough for its modification time to tell every later change
};

struct Index {
    std::filesystem::path root;
    bool shipped = false;  // the shipped folder: listings hold for the run
    std::unordered_map<std::string, Listing, TextHash, std::equal_to<>> directories;
    std::string scratch;  // a file name being probed
};

// The shipped folder: the root as the process starts, before a tool or test points the assets elsewhere.
const std::filesystem::path& ShippedRoot() {
    static const std::filesystem::path shipped = std::filesystem::path(Paths::AssetsRoot()) / "resources";
    return shipped;
}
// Computes the function's static while this file's globals are initialized. Left to its first use,
// it could pick up an assets root already redirected, and IsShipped() would then keep that
// folder's listings for good.
[[maybe_unused]] const bool g_shippedRootKnown = !ShippedRoot().empty();

std::filesystem::path& Root() {
    static auto* root = new std::filesystem::path(ShippedRoot());
    return *root;
}

// Compares the paths as written, without asking the disk: a link to the shipped folder counts as
// another root and gets the modification-time checks.
bool IsShipped(const std::filesystem::path& root) {
    return root == ShippedRoot();
}

Index& TheIndex() {
    static Index* index = [] {
        auto* made = new Index();
        made->root = Root();
        made->shipped = IsShipped(made->root);
        return made;
    }();
    return *index;
}

ResourceFolder::Counts& TheCounts() {
    static ResourceFolder::Counts counts;
    return counts;
}

NameSet& ParsedPaths() {
    static auto* parsed = new NameSet();
    return *parsed;
}

bool Fail(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}

bool ValidResourcePath(std::string_view path, std::string* why) {
    if (path.empty()) return Fail(why, "empty resource path");
    if (path.size() > kMaxPathBytes) return Fail(why, "resource path too long");
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos)
        return Fail(why, "resource path with a forbidden character");
    if (path.front() == '/') return Fail(why, "absolute resource path");
    size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" the second round starts at 2,
    // the size, and finds an empty part.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return Fail(why, "resource path with an empty, . or .. part");
        start = end + 1;
    }
    return true;
}

void List(const std::filesystem::path& directory, Listing& listing) {
    ++TheCounts().directoriesListed;
    std::error_code ec;
    // Clock and modification time are both taken before the walk. A file added during it then
    // moves the time past the recorded one or falls in the unsettled window, and the next check
    // reads again.
    const auto now = std::filesystem::file_time_type::clock::now();
    listing.files.clear();
    listing.modified = std::filesystem::last_write_time(directory, ec);
    listing.exists = !ec;
    // For a directory changed at second 10, a listing made at 11 is unsettled (12 is not before
    // 11) and is read again at the next check; one made at 13 is kept while the time stays the
    // same.
    listing.settled = listing.exists && listing.modified + kSettled < now;
    if (!listing.exists) return;
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // Follows symbolic links; an entry whose type cannot be read is left out without ending
        // the walk.
        if (it->is_regular_file(typeError)) listing.files.insert(it->path().filename().string());
    }
}

// The listing of the directory "<root>/<relative>", read or checked as the root's rule says.
const Listing& ListingOf(Index& index, std::string_view relative) {
    // The returned reference survives later insertions, as unordered_map does not move its
    // elements, but not the clear() in SetRoot().
    auto it = index.directories.find(relative);
    if (it == index.directories.end()) {
        it = index.directories.emplace(std::string(relative), Listing{}).first;
        List(index.root / it->first, it->second);
        return it->second;
    }
    Listing& listing = it->second;
    if (index.shipped) return listing;
    ++TheCounts().directoriesChecked;
    std::error_code ec;
    const auto modified = std::filesystem::last_write_time(index.root / it->first, ec);
    // A directory that was missing has no time to compare, so it is tried again at each look-up
    // until it appears.
    if (!listing.settled || ec != std::error_code() || !listing.exists || modified != listing.modified)
        List(index.root / it->first, listing);
    return listing;
}

}  // namespace

const std::filesystem::path& ResourceFolder::GetRoot() {
    return Root();
}

void ResourceFolder::SetRoot(std::filesystem::path root) {
    Root() = std::move(root);
    Index& index = TheIndex();
    // When this call is the first use of the index, TheIndex() has just been built from the new
    // root. Setting the same root again keeps the listings.
    if (index.root == Root()) return;
    index.root = Root();
    index.shipped = IsShipped(index.root);
    index.directories.clear();
}

std::optional<std::filesystem::path> ResourceFolder::Resolve(std::string_view resourcePath,
                                                             std::string_view extension, std::string* why) {
    if (!ValidResourcePath(resourcePath, why)) return std::nullopt;
    std::string name(resourcePath);
    // Appended to the string, since path's / operator would make ".json" a component of its own.
    name += extension;
    return Root() / name;
}

std::optional<std::filesystem::path> ResourceFolder::Find(std::string_view resourcePath,
                                                          std::string_view extension, std::string* why) {
    if (!ValidResourcePath(resourcePath, why)) return std::nullopt;
    Index& index = TheIndex();
    // "Scenes/Boot" with ".json" looks for "Boot.json" in the listing of "Scenes"; a path without
    // a slash looks in the root itself. The stem cannot be empty, as the check above refuses a
    // trailing slash.
    const size_t slash = resourcePath.rfind('/');
    const std::string_view directory = slash == std::string_view::npos ? std::string_view() : resourcePath.substr(0, slash);
    const std::string_view stem = slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1);
    const Listing& listing = ListingOf(index, directory);
    index.scratch.assign(stem);
    index.scratch += extension;
    if (!listing.files.contains(std::string_view(index.scratch))) {
        Fail(why, "missing");
        return std::nullopt;
    }
    std::string name(resourcePath);
    name += extension;
    return index.root / name;
}

std::optional<std::string> ResourceFolder::ReadFile(const std::filesystem::path& file, std::string* why) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail(why, errno == ENOENT || errno == ENOTDIR ? "missing" : "unreadable");
        return std::nullopt;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // Asks the open descriptor, not the path, so the checks below hold for the very file that is
    // read even if the name is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        Fail(why, "unreadable");
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        Fail(why, "missing");
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileBytes) {
        Fail(why, "larger than 64 MiB");
        return std::nullopt;
    }
    std::string text(static_cast<size_t>(info.st_size), '\0');
    size_t done = 0;
    // read() may deliver less than asked, so the loop goes on from done. The size is fixed by
    // fstat(): a file that shrinks meanwhile fails as "unreadable", one that grows is cut at the
    // old size, and an empty file skips the loop.
    while (done < text.size()) {
        const ssize_t got = ::read(fd, text.data() + done, text.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            Fail(why, "unreadable");
            return std::nullopt;
        }
        done += static_cast<size_t>(got);
    }
    return text;
}

std::optional<Json> ResourceFolder::ReadJson(std::string_view resourcePath, std::string* why) {
    auto file = Find(resourcePath, ".json", why);
    if (!file) return std::nullopt;
    auto text = ReadFile(*file, why);
    if (!text) return std::nullopt;
    std::string error;
    auto json = ParseDocument(resourcePath, *text, &error);
    if (!json && why) *why = "not JSON: " + error;
    return json;
}

std::optional<Json> ResourceFolder::ParseDocument(std::string_view resourcePath, std::string_view text,
                                                  std::string* error) {
    Counts& counts = TheCounts();
    ++counts.documentsParsed;
    // Counted before parsing, so a document that fails to parse counts too.
    if (!ParsedPaths().emplace(resourcePath).second) ++counts.documentsParsedAgain;
    return ParseJson(text, error);
}

namespace {
std::shared_ptr<const Json>& HandedOver() {
    static auto* document = new std::shared_ptr<const Json>();
    return *document;
}
}  // namespace

std::shared_ptr<const Json> ResourceFolder::ShareDocument(const Json& document) {
    // Compares addresses, not contents: a copy of the document gets null.
    const std::shared_ptr<const Json>& current = HandedOver();
    return current.get() == &document ? current : nullptr;
}

// When a loader given A loads B, the slot holds B, then A again once B's scope ends. Scopes must
// therefore end in the reverse order of their start.
ResourceFolder::HandOver::HandOver(std::shared_ptr<const Json> document)
    : previous_(std::exchange(HandedOver(), std::move(document))) {}

ResourceFolder::HandOver::~HandOver() {
    HandedOver() = std::move(previous_);
}

const ResourceFolder::Counts& ResourceFolder::GetCounts() {
    return TheCounts();
}

std::vector<std::string> ResourceFolder::ParsedDocuments() {
    std::vector<std::string> paths(ParsedPaths().begin(), ParsedPaths().end());
    std::sort(paths.begin(), paths.end());
    return paths;
}

void ResourceFolder::ResetCounts() {
    TheCounts() = Counts{};
    // Cleared with the counters, or the first parse after a reset could count as a repeat.
    ParsedPaths().clear();
}

}  // namespace rt
