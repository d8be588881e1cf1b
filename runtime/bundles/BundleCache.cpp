/*
 * Maps an address and version to a file path, and stores, looks up and removes bundle files there.
 * PathFor builds the path from Root, one folder per address and the version, and the calls that
 * take an address go through it. StoreAt works only on the path it is given, and its final sweep
 * relies on all versions of one address sharing a folder.
 */
#include "bundles/BundleCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>

#include "Fnv1a.h"
#include "Paths.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

// A folder name made of the bundle name's harmless characters and the address hash.
std::string FolderFor(std::string_view url) {
    std::string name = BundleCache::BundleNameOf(url);
    std::string safe;
    // The readable part is cut to 64 bytes, so the folder name stays within 82: 64, a possible
    // leading underscore, the dash and 16 hash digits.
    for (char c : name.substr(0, 64)) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                  c == '_' || c == '.';
        safe += ok ? c : '_';
    }
    if (safe.empty() || safe.front() == '.') safe.insert(safe.begin(), '_');
    // The hash covers the whole address, query included, so two addresses that both end in "cards"
    // get different folders.
    return fmt::format("{}-{:016x}", safe, Fnv1a64(url));
}

// A write may take only part of the bytes, so the view shrinks by what was taken until it is
// empty; a call interrupted by a signal is repeated.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::atomic<uint64_t> gTempCounter{0};

}  // namespace

// The query goes first because it may hold slashes itself: "packs/cards/?v=a/b" becomes
// "packs/cards/", then "packs/cards", then "cards". An address with nothing left gives "bundle".
std::string BundleCache::BundleNameOf(std::string_view url) {
    auto end = url.find_first_of("?#");
    if (end != std::string_view::npos) url = url.substr(0, end);
    while (!url.empty() && url.back() == '/') url.remove_suffix(1);
    auto slash = url.rfind('/');
    std::string_view name = slash == std::string_view::npos ? url : url.substr(slash + 1);
    return name.empty() ? std::string("bundle") : std::string(name);
}

std::string BundleCache::Root() {
    return Paths::PersistentDataPath() + "/BundleCache";
}

std::string BundleCache::PathFor(std::string_view url, uint32_t version) {
    return fmt::format("{}/{}/{}.bundle", Root(), FolderFor(url), version);
}

// Tells only that a file is there, not that its content is usable; a lookup error counts as not
// cached.
bool BundleCache::IsCached(std::string_view url, uint32_t version) {
    std::error_code ec;
    return fs::is_regular_file(PathFor(url, version), ec);
}

bool BundleCache::Store(std::string_view url, uint32_t version, std::string_view bytes, std::string& error) {
    return StoreAt(PathFor(url, version), bytes, error);
}

bool BundleCache::StoreAt(const std::string& path, std::string_view bytes, std::string& error) {
    const fs::path target = path;
    const fs::path folder = target.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = fmt::format("cannot create {}: {}", folder.string(), ec.message());
        return false;
    }
    // The temporary file sits beside its target because a rename replaces a file in one step only
    // within one filesystem. Process id and counter keep simultaneous writers apart.
    const fs::path temp = folder / fmt::format("{}.tmp-{}-{}", target.stem().string(),
                                               static_cast<long>(::getpid()), gTempCounter.fetch_add(1));
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // close stands before "&& ok" so that it runs even after a failed write.
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    if (ok) {
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) {
        error = fmt::format("cannot write {}: {}", target.string(), ec ? ec.message() : std::strerror(errno));
        fs::remove(temp, ec);
        return false;
    }
    // Older versions of this address are never asked for again.
    for (auto& item : fs::directory_iterator(folder, ec)) {
        const fs::path& p = item.path();
        if (p != target && p.extension() == ".bundle") fs::remove(p, ec);
    }
    return true;
}

void BundleCache::Remove(std::string_view url, uint32_t version) {
    std::error_code ec;
    fs::remove(PathFor(url, version), ec);
}

bool BundleCache::ClearCache() {
    std::error_code ec;
    fs::remove_all(Root(), ec);
    return !ec;
}

}  // namespace rt
