#include "ResourceFolder.h"

#include <fstream>
#include <system_error>

#include "Paths.h"
#include "Reflection.h"

namespace rt {
namespace {

constexpr size_t kMaxPathBytes = 512;
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

std::filesystem::path& Root() {
    static auto* root = new std::filesystem::path(std::filesystem::path(Paths::AssetsRoot()) / "resources");
    return *root;
}

bool Fail(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}

bool ValidResourcePath(std::string_view path, std::string* why) {
    if (path.empty()) return Fail(why, "empty resource path");
    if (path.size() > kMaxPathBytes) return Fail(why, "resource path too long");
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos)
        return Fail(why, "resource path with a forbidden character");
    if (path.front() == '/') return Fail(why, "absolute resource path");
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return Fail(why, "resource path with an empty, . or .. part");
        start = end + 1;
    }
    return true;
}

}  // namespace

const std::filesystem::path& ResourceFolder::GetRoot() {
    return Root();
}

void ResourceFolder::SetRoot(std::filesystem::path root) {
    Root() = std::move(root);
}

std::optional<std::filesystem::path> ResourceFolder::Resolve(std::string_view resourcePath,
                                                             std::string_view extension, std::string* why) {
    if (!ValidResourcePath(resourcePath, why)) return std::nullopt;
    std::string name(resourcePath);
    name += extension;
    return Root() / name;
}

std::optional<std::string> ResourceFolder::ReadFile(const std::filesystem::path& file, std::string* why) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Fail(why, "missing");
        return std::nullopt;
    }
    auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxFileBytes) {
        Fail(why, ec ? "unreadable" : "larger than 64 MiB");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) {
        Fail(why, "unreadable");
        return std::nullopt;
    }
    return text;
}

std::optional<Json> ResourceFolder::ReadJson(std::string_view resourcePath, std::string* why) {
    auto file = Resolve(resourcePath, ".json", why);
    if (!file) return std::nullopt;
    auto text = ReadFile(*file, why);
    if (!text) return std::nullopt;
    std::string error;
    auto json = ParseJson(*text, &error);
    if (!json && why) *why = "not JSON: " + error;
    return json;
}

}  // namespace rt
