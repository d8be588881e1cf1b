/*
 * Packs files into one archive by walking each listed path recursively and handing every file
 * found to a single writer. Failures travel as exceptions from any depth to the one handler in
 * Create, which turns them into a log line and false. The writer must be created before files are
 * added and committed after the last one.
 */
#include "Zip.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "ZipWriter.h"
#include "engine/debugging/Debug.h"

namespace {

namespace fs = std::filesystem;

void AddPath(rt::ZipWriter& writer, const fs::path& base, const fs::path& relative) {
    const fs::path full = base / relative;
    if (fs::is_directory(full)) {
        // Subfolders wait in this list until the folder's own files are written; an empty folder
        // adds no entry.
        std::vector<fs::path> folders;
        for (const auto& entry : fs::directory_iterator(full)) {
            if (entry.is_directory())
                folders.push_back(relative / entry.path().filename());
            else
                AddPath(writer, base, relative / entry.path().filename());
        }
        for (const auto& folder : folders) AddPath(writer, base, folder);
        return;
    }
    if (!fs::is_regular_file(full)) throw std::runtime_error("no file or folder " + full.string());
    // Normalising turns "a/./b" into "a/b", and the generic form uses forward slashes on every
    // platform.
    if (!writer.AddFile(relative.lexically_normal().generic_string(), full.string()))
        throw std::runtime_error(writer.Error());
}

}  // namespace

bool Zip::Create(const std::string& zipOutput, const std::string& basePath,
                 const std::vector<std::string>& pathList, int) {
    try {
        rt::ZipWriter writer;
        if (!writer.Create(zipOutput)) throw std::runtime_error(writer.Error());
        for (const std::string& path : pathList) AddPath(writer, basePath, path);
        if (!writer.Commit()) throw std::runtime_error(writer.Error());
        return true;
    } catch (const std::exception& e) {
        CobbalEngine::Debug::Log(std::string("Zip.Create ") + zipOutput + " failed: " + e.what());
        return false;
    }
}
