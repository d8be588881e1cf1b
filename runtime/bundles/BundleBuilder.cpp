/*
 * Collects named entries in memory and writes them as one deflated zip. Add applies the same name
 * and uniqueness rules that BundleArchive::Open enforces; Build, which leaves the collected
 * entries unchanged, writes to a libzip memory buffer and copies the result out. Entries keep the
 * order in which they were added.
 */
#include "bundles/BundleBuilder.h"

#include <zip.h>

#include <algorithm>

#include <fmt/format.h>

#include "bundles/BundleArchive.h"

namespace rt {
namespace {

constexpr zip_uint16_t kDosTime = 0;                        // 00:00:00
// The year counts from 1980 in the high bits, then month and day: 0, 1 and 1 give 33. A fixed time
// keeps the clock out of the output.
constexpr zip_uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;  // 1980-01-01

std::string ErrorText(zip_error_t* error) {
    std::string text = zip_error_strerror(error);
    return text;
}

}  // namespace

bool BundleBuilder::Add(std::string entryName, std::string bytes, std::string& error) {
    if (!BundleArchive::IsSafeEntryName(entryName)) {
        error = fmt::format("\"{}\" is not a valid bundle entry name", entryName);
        return false;
    }
    std::string asset = BundleArchive::AssetNameOf(entryName);
    // Compares names without their extension, so "a.txt" is refused once "a.json" is in.
    bool taken = std::any_of(entries_.begin(), entries_.end(),
                             [&](auto& e) { return BundleArchive::AssetNameOf(e.first) == asset; });
    if (taken) {
        error = fmt::format("asset \"{}\" is already in the bundle", asset);
        return false;
    }
    entries_.emplace_back(std::move(entryName), std::move(bytes));
    return true;
}

bool BundleBuilder::Build(std::string& out, std::string& error) const {
    if (entries_.empty()) {
        error = "a bundle needs at least one asset";
        return false;
    }
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    if (!target) {
        error = ErrorText(&zerr);
        zip_error_fini(&zerr);
        return false;
    }
    zip_t* za = zip_open_from_source(target, ZIP_TRUNCATE, &zerr);
    if (!za) {
        error = ErrorText(&zerr);
        zip_error_fini(&zerr);
        zip_source_free(target);
        return false;
    }
    zip_error_fini(&zerr);
    zip_source_keep(target);  // survives zip_close, which writes the archive into it

    bool ok = true;
    for (auto& [name, bytes] : entries_) {
        // Borrows the bytes without copying. They are read only in zip_close, so entries_ must
        // stay untouched until then.
        zip_source_t* data = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
        zip_int64_t index = data ? zip_file_add(za, name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // zip_file_add takes over the source only when it succeeds.
            if (data) zip_source_free(data);
            ok = false;
        } else {
            auto i = static_cast<zip_uint64_t>(index);
            ok = zip_set_file_compression(za, i, ZIP_CM_DEFLATE, 9) == 0 &&
                 zip_file_set_dostime(za, i, kDosTime, kDosDate, 0) == 0;
        }
        if (!ok) {
            error = fmt::format("cannot add \"{}\": {}", name, zip_strerror(za));
            break;
        }
    }
    if (!ok) {
        // Discarding drops the handle's hold on target; the extra one from zip_source_keep needs
        // its own free.
        zip_discard(za);
        zip_source_free(target);
        return false;
    }
    if (zip_close(za) != 0) {
        error = fmt::format("cannot write the archive: {}", zip_strerror(za));
        // A failed zip_close leaves the handle open, so it still has to be discarded.
        zip_discard(za);
        zip_source_free(target);
        return false;
    }

    zip_stat_t st;
    zip_stat_init(&st);
    // Reads the finished archive back from target; a short read counts as failure and empties out.
    ok = zip_source_stat(target, &st) == 0 && (st.valid & ZIP_STAT_SIZE) && zip_source_open(target) == 0;
    if (ok) {
        out.assign(st.size, '\0');
        zip_int64_t n = zip_source_read(target, out.data(), st.size);
        ok = n == static_cast<zip_int64_t>(st.size);
        zip_source_close(target);
    }
    zip_source_free(target);
    if (!ok) {
        error = "cannot read back the archive";
        out.clear();
    }
    return ok;
}

}  // namespace rt
