/*
 * Opens a zip held in memory, checks each entry's record and builds a name index, then inflates
 * single entries on demand. OpenFile adds a size check, the file read and an optional checksum
 * before handing the bytes to Open. Open either returns a complete archive or sets error and
 * returns null, and the half-built object then cleans up through its destructor. After that the
 * entries and index stay fixed, and only Read uses the zip handle, under a mutex.
 */
#include "bundles/BundleArchive.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "Reflection.h"
#include "StringHash.h"

namespace rt {
namespace {

constexpr size_t kMaxNameBytes = 255;

// Takes the text before zip_error_fini, which may free the storage behind it; the error must not
// be used afterwards without a new init.
std::string ZipErrorText(zip_error_t& error) {
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

bool BundleArchive::IsSafeEntryName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes) return false;
    // A leading dot covers "." and ".." as well as hidden files. Windows drops trailing dots and
    // spaces, so such a name could turn into another one there.
    if (name.front() == '.' || name.back() == '.' || name.back() == ' ') return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
    return IsValidUtf8(name);
}

// The comparison is case-sensitive: "a.json" is Data, while "a.JSON" and a name without a dot are
// Bytes.
BundleAssetKind BundleArchive::KindOf(std::string_view entryName) {
    auto dot = entryName.rfind('.');
    if (dot == std::string_view::npos) return BundleAssetKind::Bytes;
    std::string_view ext = entryName.substr(dot + 1);
    if (ext == "json") return BundleAssetKind::Data;
    if (ext == "txt" || ext == "tsv" || ext == "csv" || ext == "xml") return BundleAssetKind::Text;
    return BundleAssetKind::Bytes;
}

// Cuts at the last dot only: "a.b.txt" gives "a.b", and a name without a dot stays whole. "a.txt"
// and "a.json" therefore share the asset name "a", and Open refuses an archive holding both.
std::string BundleArchive::AssetNameOf(std::string_view entryName) {
    auto dot = entryName.rfind('.');
    return std::string(dot == std::string_view::npos ? entryName : entryName.substr(0, dot));
}

std::unique_ptr<BundleArchive> BundleArchive::Open(std::string bytes, std::string& error,
                                                   const Limits& limits) {
    if (bytes.empty()) {
        error = "empty file";
        return nullptr;
    }
    if (bytes.size() > limits.maxArchiveBytes) {
        error = fmt::format("{} bytes, more than the limit of {}", bytes.size(), limits.maxArchiveBytes);
        return nullptr;
    }
    std::unique_ptr<BundleArchive> archive(new BundleArchive());
    // Stored in the member before libzip sees it, because the source created below borrows this
    // buffer instead of copying it.
    archive->bytes_ = std::move(bytes);

    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* source = zip_source_buffer_create(archive->bytes_.data(), archive->bytes_.size(), 0, &zerr);
    if (!source) {
        error = ZipErrorText(zerr);
        return nullptr;
    }
    archive->zip_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
    if (!archive->zip_) {
        // On success the zip handle takes over the source; on failure it still belongs to this
        // function.
        zip_source_free(source);
        error = "not a zip archive: " + ZipErrorText(zerr);
        return nullptr;
    }
    zip_error_fini(&zerr);

    zip_int64_t count = zip_get_num_entries(archive->zip_, 0);
    if (count <= 0) {
        error = "holds no assets";
        return nullptr;
    }
    if (static_cast<uint64_t>(count) > limits.maxEntries) {
        error = fmt::format("{} entries, more than the limit of {}", count, limits.maxEntries);
        return nullptr;
    }
    archive->entries_.reserve(static_cast<size_t>(count));
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        constexpr zip_uint64_t kNeeded =
            ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
        // Raw mode returns the name's stored bytes without conversion, so the name check judges
        // what the archive really holds. The valid bits must show each needed field before it is
        // read.
        if (zip_stat_index(archive->zip_, i, ZIP_FL_ENC_RAW, &st) != 0 || (st.valid & kNeeded) != kNeeded ||
            !st.name) {
            error = fmt::format("entry {} has no readable record", i);
            return nullptr;
        }
        std::string_view name = st.name;
        if (!IsSafeEntryName(name)) {
            error = fmt::format("entry {} has a refused name", i);
            return nullptr;
        }
        if (st.encryption_method != ZIP_EM_NONE) {
            error = fmt::format("entry \"{}\" is encrypted", name);
            return nullptr;
        }
        if (st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE) {
            error = fmt::format("entry \"{}\" uses an unsupported compression method", name);
            return nullptr;
        }
        const BundleAssetKind kind = KindOf(name);
        // Compares the size the record claims. Read allocates exactly that much and fails if the
        // data is shorter or longer, so the cap also bounds the inflated result.
        const uint64_t cap = kind == BundleAssetKind::Data   ? JsonLimits::Current().maxDocumentBytes
                             : kind == BundleAssetKind::Text ? limits.maxTextEntryBytes
                                                             : limits.maxEntryBytes;
        if (st.size > cap) {
            error = fmt::format("entry \"{}\" holds {} bytes, more than the limit of {}", name, st.size, cap);
            return nullptr;
        }
        Entry entry;
        entry.entryName = std::string(name);
        entry.name = AssetNameOf(name);
        entry.kind = kind;
        entry.size = st.size;
        entry.index = i;
        // The value is the index the entry is about to get in entries_, so the push_back below
        // must follow for each name added.
        if (!archive->byName_.emplace(entry.name, archive->entries_.size()).second) {
            error = fmt::format("asset \"{}\" appears twice", entry.name);
            return nullptr;
        }
        archive->entries_.push_back(std::move(entry));
    }
    return archive;
}

uint32_t BundleArchive::Crc32(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    while (!bytes.empty()) {
        // zlib takes the length as a uInt, so larger input goes in pieces of at most 1 GiB: 2.5
        // GiB runs as 1, 1 and 0.5, carrying crc along.
        auto chunk = static_cast<uInt>(std::min<size_t>(bytes.size(), 1u << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), chunk);
        bytes.remove_prefix(chunk);
    }
    return static_cast<uint32_t>(crc);
}

std::unique_ptr<BundleArchive> BundleArchive::OpenFile(const std::string& path, uint32_t crc,
                                                       std::string& error) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot open: " + ec.message();
        return nullptr;
    }
    Limits limits;
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > limits.maxArchiveBytes) {
        error = fmt::format("{} bytes, more than the limit of {}", size, limits.maxArchiveBytes);
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(size, '\0');
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(size))) {
        error = "cannot read";
        return nullptr;
    }
    if (crc != 0) {
        uint32_t actual = Crc32(bytes);
        if (actual != crc) {
            error = fmt::format("CRC mismatch: expected {}, the file has {}", crc, actual);
            return nullptr;
        }
    }
    return Open(std::move(bytes), error, limits);
}

// Runs before the members are destroyed, so bytes_ still exists while libzip lets go of it. zip_
// is null when Open failed early.
BundleArchive::~BundleArchive() {
    if (zip_) zip_discard(zip_);
}

const BundleArchive::Entry* BundleArchive::Find(std::string_view assetName) const {
    auto it = byName_.find(assetName);
    return it == byName_.end() ? nullptr : &entries_[it->second];
}

bool BundleArchive::Read(const Entry& entry, std::string& out, std::string& error) const {
    std::lock_guard lock(readMutex_);
    zip_file_t* file = zip_fopen_index(zip_, entry.index, 0);
    if (!file) {
        error = zip_strerror(zip_);
        return false;
    }
    try {
        // One allocation of the recorded size. The handler closes the file, as nothing else would
        // on that path.
        out.assign(entry.size, '\0');
    } catch (const std::bad_alloc&) {
        zip_fclose(file);
        error = fmt::format("out of memory for {} bytes", entry.size);
        return false;
    }
    uint64_t have = 0;
    bool ok = true;
    // zip_fread may return less than asked for, so reading goes on until the recorded size is
    // reached; 0 before that means the data ended early.
    while (have < entry.size) {
        zip_int64_t n = zip_fread(file, out.data() + have, entry.size - have);
        if (n <= 0) {
            ok = false;
            error = n < 0 ? zip_file_strerror(file) : "shorter than its record";
            break;
        }
        have += static_cast<uint64_t>(n);
    }
    if (ok) {
        // Reading to the end makes libzip compare the CRC-32; a longer stream is a lie about the size.
        char extra;
        zip_int64_t n = zip_fread(file, &extra, 1);
        if (n != 0) {
            ok = false;
            error = n < 0 ? zip_file_strerror(file) : "longer than its record";
        }
    }
    zip_fclose(file);
    // A failed read leaves no partial data in out.
    if (!ok) out.clear();
    return ok;
}

}  // namespace rt
