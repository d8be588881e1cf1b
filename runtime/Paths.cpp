/*
 * Picks two base folders on first use: assets from VANTOR_ASSETS, else an installed copy, else the
 * compiled-in directory; data from VANTOR_DATA, else a folder under HOME, else a relative one.
 * Both sit in function-local statics that the setters overwrite, so a reference handed out earlier
 * shows the new value.
 */
#include "Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "Log.h"
#include "ResourceFolder.h"

namespace rt {
namespace {

// An installed client keeps its content in <prefix>/share/vantor/assets beside <prefix>/bin/vantor, so a
// copied install finds it wherever it lands; a client run from its build tree uses the source tree's.
std::string InstalledAssets() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    // /opt/v/bin/vantor gives /opt/v/share/vantor/assets; without a resources folder inside, the
    // empty result sends the caller on to the compiled-in directory.
    auto assets = exe.parent_path().parent_path() / "share" / "vantor" / "assets";
    return std::filesystem::is_directory(assets / "resources", ec) ? assets.string() : std::string();
}

std::string& assetsRoot() {
    static std::string root = [] {
        if (const char* env = std::getenv("VANTOR_ASSETS")) return std::string(env);
        if (std::string installed = InstalledAssets(); !installed.empty()) return installed;
        return std::string(VANTOR_ASSETS_DIR);
    }();
    return root;
}

std::string& persistentRoot() {
    static std::string root = [] {
        if (const char* env = std::getenv("VANTOR_DATA")) return std::string(env);
        if (const char* home = std::getenv("HOME")) return std::string(home) + "/.local/share/vantor";
        return std::string("vantor-data");
    }();
    return root;
}

}  // namespace

const std::string& Paths::AssetsRoot() {
    return assetsRoot();
}
void Paths::SetAssetsRoot(std::string path) {
    assetsRoot() = std::move(path);
    // ResourceFolder holds its own root, so it has to follow the change.
    ResourceFolder::SetRoot(std::filesystem::path(assetsRoot()) / "resources");
}
std::string Paths::ResourcesRoot() {
    return ResourceFolder::GetRoot().string();
}
std::string Paths::StreamingAssetsPath() {
    return assetsRoot() + "/streaming";
}

const std::string& Paths::PersistentDataPath() {
    auto& root = persistentRoot();
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    // A failure is only logged; the caller still gets the path and meets the error when writing.
    if (ec) Log::Error("Paths: cannot create " + root + ": " + ec.message());
    return root;
}

void Paths::SetPersistentDataPath(std::string path) {
    persistentRoot() = std::move(path);
}

}  // namespace rt
