// The archive behind an asset bundle: a zip file holding one entry per named asset.
//
// Entry "<asset name>.<extension>": ".json" is a data asset, ".txt" ".tsv" ".csv" ".xml" a text asset, any
// other extension raw bytes (audio banks). Archives come from downloads, so Open checks every entry before
// the bundle exists: names must be flat (no "/" or "\", nothing that could become a path outside a folder),
// valid UTF-8 without control characters and unique as asset names; entries must be stored or deflated, not
// encrypted, and within the limits. A refused archive gives a reason and no bundle. Read checks each entry's
// size and CRC-32 against its record while decompressing.
// Entries() and Find() never change after Open; Read may be called from any thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace rt {

enum class BundleAssetKind { Data, Text, Bytes };

class BundleArchive {
public:
    // Sizes are uncompressed and checked against each entry's record before anything is inflated. A data
    // entry is also capped by JsonLimits::Current().maxDocumentBytes: it is read whole as one document.
    struct Limits {
        uint64_t maxArchiveBytes = 1024ull * 1024 * 1024;  // the file itself
        size_t maxEntries = 4096;
        uint64_t maxEntryBytes = 64ull * 1024 * 1024;      // raw bytes (audio banks)
        uint64_t maxTextEntryBytes = 16ull * 1024 * 1024;  // text tables
    };
    struct Entry {
        std::string name;       // asset name: the entry name without its last extension
        std::string entryName;  // as stored
        BundleAssetKind kind = BundleAssetKind::Bytes;
        uint64_t size = 0;  // uncompressed bytes
        uint64_t index = 0;
    };

    // The archive in bytes, checked; null with the reason in error when refused.
    static std::unique_ptr<BundleArchive> Open(std::string bytes, std::string& error, const Limits& limits);
    static std::unique_ptr<BundleArchive> Open(std::string bytes, std::string& error) {
        return Open(std::move(bytes), error, Limits{});
    }
    // The archive file at path; with crc not 0, the file's CRC-32 must equal it.
    static std::unique_ptr<BundleArchive> OpenFile(const std::string& path, uint32_t crc, std::string& error);
    // CRC-32 (the zip and zlib polynomial) of a whole bundle file: the bundle map's checksum.
    static uint32_t Crc32(std::string_view bytes);
    ~BundleArchive();
    BundleArchive(const BundleArchive&) = delete;
    BundleArchive& operator=(const BundleArchive&) = delete;

    const std::vector<Entry>& Entries() const { return entries_; }
    const Entry* Find(std::string_view assetName) const;
    // The entry's uncompressed bytes; false with the reason when they do not match the entry's record or
    // memory runs out.
    bool Read(const Entry& entry, std::string& out, std::string& error) const;
    // The archive file's bytes.
    std::string_view Bytes() const { return bytes_; }

    // The entry-name rule above (the extension is not checked).
    static bool IsSafeEntryName(std::string_view name);
    static BundleAssetKind KindOf(std::string_view entryName);
    static std::string AssetNameOf(std::string_view entryName);

private:
    BundleArchive() = default;

    std::string bytes_;  // the source buffer libzip reads from; never moved once opened
    zip* zip_ = nullptr;
    std::vector<Entry> entries_;
    std::map<std::string, size_t, std::less<>> byName_;
    mutable std::mutex readMutex_;  // libzip handles are not safe for concurrent reads
};

}  // namespace rt
