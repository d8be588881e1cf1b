// ResourceFolder: where resource paths ("Scenes/Boot", "Prefabs/Card") point on disk, the checks that
// keep a path from content inside that folder, and the index that answers whether a file is there.
//
// The index lists a directory once, when a path inside it is first looked up, so a look-up is a hash probe.
// The shipped folder does not change while the client runs, so its listings are kept for the run; any other
// root (a test's or a tool's folder, written while it is read) has a directory's listing checked against the
// directory's modification time at each look-up and read again when it changed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Object.h"

namespace rt {

class ResourceFolder {
public:
    // Default: the shipped assets' "resources" folder.
    static const std::filesystem::path& GetRoot();
    // Also forgets the index of the previous root.
    static void SetRoot(std::filesystem::path root);

    // "<root>/<resourcePath><extension>". Refused (empty, with the reason) unless the path is relative,
    // non-empty, at most 512 bytes, made of '/'-separated names none of which is empty, "." or "..", and free
    // of backslashes and zero bytes.
    static std::optional<std::filesystem::path> Resolve(std::string_view resourcePath,
                                                        std::string_view extension,
                                                        std::string* why = nullptr);
    // Resolve, when that file is a regular file (or a link to one) of the folder; empty otherwise (with the
    // reason: the refusal of Resolve, or "missing").
    static std::optional<std::filesystem::path> Find(std::string_view resourcePath, std::string_view extension,
                                                     std::string* why = nullptr);
    // The whole file; empty (with the reason) when it cannot be read or passes 64 MiB.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string* why = nullptr);
    // The parsed JSON document at the resource path; empty with the reason ("missing", "not JSON: ...").
    static std::optional<Json> ReadJson(std::string_view resourcePath, std::string* why = nullptr);
    // Parses the text of the resource path's document, counted in Counts().
    static std::optional<Json> ParseDocument(std::string_view resourcePath, std::string_view text,
                                             std::string* error = nullptr);
    // A loader that Resources hands a document may keep that document past the call without copying it:
    // this gives it shared ownership when `document` is the one being handed over, and null otherwise.
    static std::shared_ptr<const Json> ShareDocument(const Json& document);
    // Resources marks the document it is handing over for as long as the scope lives (nested loads nest).
    class HandOver {
    public:
        explicit HandOver(std::shared_ptr<const Json> document);
        ~HandOver();
        HandOver(const HandOver&) = delete;
        HandOver& operator=(const HandOver&) = delete;

    private:
        std::shared_ptr<const Json> previous_;
    };

    // What reading the folder cost since the last ResetCounts(), in numbers that do not depend on the
    // machine. Main thread only, as every resource load.
    struct Counts {
        uint64_t directoriesListed = 0;  // directory listings read from disk
        uint64_t directoriesChecked = 0;  // modification-time checks of a listing (none on the shipped folder)
        uint64_t documentsParsed = 0;     // JSON documents of the folder parsed
        uint64_t documentsParsedAgain = 0;  // of those, documents whose path had been parsed before
    };
    static const Counts& GetCounts();
    static void ResetCounts();
    // The resource paths of the documents parsed since the last ResetCounts(), sorted.
    static std::vector<std::string> ParsedDocuments();
};

}  // namespace rt
