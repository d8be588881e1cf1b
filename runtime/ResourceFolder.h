// ResourceFolder: where resource paths ("Scenes/Boot", "Prefabs/Card") point on disk, and the checks that
// keep a path from content inside that folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Object.h"

namespace rt {

class ResourceFolder {
public:
    // Default: the shipped assets' "resources" folder.
    static const std::filesystem::path& GetRoot();
    static void SetRoot(std::filesystem::path root);

    // "<root>/<resourcePath><extension>". Refused (empty, with the reason) unless the path is relative,
    // non-empty, at most 512 bytes, made of '/'-separated names none of which is empty, "." or "..", and free
    // of backslashes and zero bytes.
    static std::optional<std::filesystem::path> Resolve(std::string_view resourcePath,
                                                        std::string_view extension,
                                                        std::string* why = nullptr);
    // The whole file; empty (with the reason) when it cannot be read or passes 64 MiB.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string* why = nullptr);
    // The parsed JSON document at the resource path; empty with the reason ("missing", "not JSON: ...").
    static std::optional<Json> ReadJson(std::string_view resourcePath, std::string* why = nullptr);
};

}  // namespace rt
