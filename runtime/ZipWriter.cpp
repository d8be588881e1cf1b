/*
 * Wraps a libzip handle that is non-null from a successful Create until Commit, and that the
 * destructor discards otherwise. Failures pass through Fail, which keeps the text for Error.
 */
#include "ZipWriter.h"

#include <zip.h>

namespace rt {

ZipWriter::~ZipWriter() {
    if (archive_) zip_discard(archive_);
}

bool ZipWriter::Fail(std::string text) {
    error_ = std::move(text);
    return false;
}

bool ZipWriter::Create(const std::string& path) {
    if (archive_) return Fail("an archive is already open");
    // libzip has no handle to ask when opening fails, so the reason comes back through this code.
    int code = 0;
    archive_ = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive_) return true;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = "cannot create " + path + ": " + zip_error_strerror(&error);
    zip_error_fini(&error);
    return Fail(std::move(text));
}

bool ZipWriter::AddFile(std::string_view entryName, const std::string& sourcePath) {
    if (!archive_) return Fail("no archive is open");
    // Offset 0 and length -1 take the whole file. Its data is read during Commit, so the file must
    // stay in place until then.
    zip_source_t* source = zip_source_file(archive_, sourcePath.c_str(), 0, -1);
    if (!source) return Fail("cannot read " + sourcePath + ": " + zip_strerror(archive_));
    const std::string name(entryName);
    if (zip_file_add(archive_, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        // The archive takes over the source only when adding succeeds.
        zip_source_free(source);
        return Fail("cannot add " + name + ": " + zip_strerror(archive_));
    }
    return true;
}

bool ZipWriter::Commit() {
    if (!archive_) return Fail("no archive is open");
    if (zip_close(archive_) < 0) {
        // The text is copied before the discard frees the handle it comes from.
        std::string text = std::string("cannot write the archive: ") + zip_strerror(archive_);
        zip_discard(archive_);
        archive_ = nullptr;
        return Fail(std::move(text));
    }
    archive_ = nullptr;
    return true;
}

}  // namespace rt
