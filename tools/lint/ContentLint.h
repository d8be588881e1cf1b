// The content lint: reads every scene, prefab and data asset of a resources folder with the registered types
// and reports what the client would meet unset or missing at run time:
//   unset        a reference field of a client component or asset that the document leaves empty
//   unused-type  a registered client component type that no document holds
//   missing-key  a localization key named by a document or the code that a language file lacks
//   missing-path an asset path in a document that resolves to nothing
//   fault        any other fault of a document (unknown type, value of the wrong kind, bad local reference)
//   name-key     a card document whose stored name key is not its asset's name: validation (the card's first
//                levelling) would replace the key with the name
//   literal-text a text a scene or prefab writes in words that no localization binding writes: it shows as it
//                stands in every language
// The allow-list names the findings that are meant, each with its reason.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ProjectVantor::Lint {

enum class Kind { Unset, UnusedType, MissingKey, MissingPath, Fault, NameKey, LiteralText };
constexpr size_t kKindCount = 7;

std::string_view KindName(Kind kind);
bool KindFromName(std::string_view name, Kind& out);

// One finding: the document (resource file, or source file for the code's keys), the object path inside it
// ("-" for a data asset or a type), and the item (field, key, type or path).
struct Finding {
    Kind kind = Kind::Fault;
    std::string document;
    std::string object;
    std::string item;
};
std::string Format(const Finding& finding);

struct Options {
    std::filesystem::path resources;  // the resources folder (also the folder the engine reads)
    // Source folders scanned for the localization keys the code names; none for no scan.
    std::vector<std::filesystem::path> sources;
};

struct Report {
    std::vector<Finding> findings;
    size_t scenes = 0, prefabs = 0, dataAssets = 0, otherFiles = 0;
    size_t components = 0;       // components of the client's types read
    size_t referenceFields = 0;  // reference fields met (set or not) in those components and assets
    size_t keys = 0;             // localization keys named (documents and code)
    size_t languages = 0;
};

// Reads the folder; the types must be registered and ResourceFolder's root set to options.resources.
Report Run(const Options& options);

// Allow-list lines: "kind | document | object | item | reason"; '*' in the first four matches any run of
// characters; blank lines and lines starting with '#' are skipped. The reason may not be empty.
struct AllowEntry {
    Kind kind = Kind::Fault;
    std::string document, object, item, reason;
    int line = 0;
    size_t uses = 0;
};
std::vector<AllowEntry> ParseAllowList(std::string_view text, std::vector<std::string>& errors);
bool Matches(std::string_view pattern, std::string_view text);

struct Verdict {
    std::vector<Finding> failing;  // findings no entry allows
    size_t allowed = 0;
    std::vector<const AllowEntry*> stale;  // entries that allowed nothing
};
Verdict Apply(const Report& report, std::vector<AllowEntry>& allowList);

}  // namespace ProjectVantor::Lint
