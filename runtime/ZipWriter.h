// ZipWriter: writes a ZIP archive file. Entries are added from files on disk and written when the archive
// is committed; nothing reaches the output path before Commit. Errors are reported as false with a text.
#pragma once

#include <string>
#include <string_view>

struct zip;

namespace rt {

class ZipWriter {
public:
    ZipWriter() = default;
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;
    ~ZipWriter();  // an archive that was not committed is discarded

    // Starts a new archive at `path` (an existing file is replaced on Commit).
    bool Create(const std::string& path);
    // Adds the file at `sourcePath` under `entryName` ('/'-separated).
    bool AddFile(std::string_view entryName, const std::string& sourcePath);
    // Writes the archive and closes it.
    bool Commit();

    const std::string& Error() const { return error_; }

private:
    bool Fail(std::string text);

    zip* archive_ = nullptr;
    std::string error_;
};

}  // namespace rt
