// Zip.Create: writes a ZIP archive of files and folders named relative to a base folder.
#pragma once

#include <string>
#include <vector>

class Zip {
public:
    // Writes `zipOutput` (relative paths: from the working directory) with one entry per file of
    // `pathList`, each path taken relative to `basePath`; a folder adds its files, then its subfolders the
    // same way. Entry names are the paths relative to `basePath`. `compressionLevel` is not used (the
    // writer's default compression). False, after an ordinary log line with the error, when anything
    // fails; nothing is then left at `zipOutput`. The process's working directory is never changed.
    static bool Create(const std::string& zipOutput, const std::string& basePath,
                       const std::vector<std::string>& pathList, int compressionLevel = 0);
};
