// The downloaded-bundle cache in the persistent data folder, keyed by address and version.
//
// Layout: <persistent>/BundleCache/<last address segment>-<hash of the address>/<version>.bundle. A file is
// written to a temporary name, synced and renamed, so a crash never leaves a half-written bundle under a
// version's name; storing a version removes the other versions of the same address. StoreAt is safe
// from worker threads; the others read the persistent folder setting and belong to the main thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

class BundleCache {
public:
    static std::string Root();
    static std::string PathFor(std::string_view url, uint32_t version);
    static bool IsCached(std::string_view url, uint32_t version);
    // False with the reason when the file cannot be written.
    static bool Store(std::string_view url, uint32_t version, std::string_view bytes, std::string& error);
    // The same for a path that PathFor gave (worker threads take the path from the main thread).
    static bool StoreAt(const std::string& path, std::string_view bytes, std::string& error);
    static void Remove(std::string_view url, uint32_t version);
    // Removes every cached bundle; false when something could not be removed.
    static bool ClearCache();
    // The bundle name of an address: its last path segment without query or fragment.
    static std::string BundleNameOf(std::string_view url);
};

}  // namespace rt
