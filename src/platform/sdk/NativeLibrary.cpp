/*
 * Loads the SDK binding library on demand and looks up its symbols, with one mutex held around
 * each load, lookup and unload. Handle, Resolve and FindSymbol go through LoadLocked, which
 * returns the open handle or else opens, checks and sets up the library first. A new path waits
 * for the next load, while a new data folder also reaches a library that is already open.
 */
#include "NativeLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "OrbitExceptions.h"
#include "PendingNativeError.h"

namespace orbit {
namespace {

std::mutex gLock;
void* gHandle = nullptr;
std::string gPath;
std::string gDataFolder;
std::string gSeedFile;

// Allocates with malloc because TakeText releases the text with free; the two must change
// together. A null text, or a failed allocation, gives null.
char* CreateText(const char* text) {
    if (!text) return nullptr;
    const size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(n));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

// For "/opt/game/client" this gives "/opt/game". readlink writes no terminating zero, so the
// string is built from the returned length. If the link cannot be read, the current directory
// stands in.
std::string ExecutableFolder() {
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0) return ".";
    std::string path(buffer, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The caller must hold gLock. gHandle is set only at the very end, so a load that throws leaves it
// null and the next call tries again from the start.
void* LoadLocked() {
    if (gHandle) return gHandle;
    const std::string path = NativeLibrary::ResolvedPath();
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        throw NotSupportedException("The platform SDK library '" + path +
                                    "' could not be loaded: " + (why ? why : "unknown error"));
    }
    using GeneralFn = void (*)(void (*)(int32_t, const char*));
    using ArgumentFn = void (*)(void (*)(int32_t, const char*, const char*));
    using StringFn = void (*)(char* (*)(const char*));
    auto general = reinterpret_cast<GeneralFn>(dlsym(handle, "OrbitBind_RegisterNativeErrorHandler"));
    auto argument = reinterpret_cast<ArgumentFn>(dlsym(handle, "OrbitBind_RegisterArgumentErrorHandler"));
    auto strings = reinterpret_cast<StringFn>(dlsym(handle, "OrbitBind_RegisterStringCreator"));
    if (!general || !argument || !strings) {
        dlclose(handle);
        throw NotSupportedException("The platform SDK library '" + path +
                                    "' lacks its registration entry points");
    }
    // The entry points that start-up and every frame call: a library without one of them would fail there, once
    // per frame, or never answer. It is refused here, once, as a library that is not there.
    for (const char* entry : {"orbit_Orbit_Initialize", "orbit_Orbit__IsInitialized", "orbit_Orbit_Pump",
                              "orbit_Orbit__Terminate"}) {
        const std::string symbol = std::string(NativeLibrary::kPrefix) + entry;
        if (!dlsym(handle, symbol.c_str())) {
            dlclose(handle);
            throw NotSupportedException("The platform SDK library '" + path + "' lacks its entry point '" +
                                        symbol + "'");
        }
    }
    // Registration waits until the checks have passed, so a refused library is closed without ever
    // having received these function pointers. The handlers are in place before orbitsdk_Open
    // runs.
    general(&PendingNativeError::OnGeneralError);
    argument(&PendingNativeError::OnArgumentError);
    strings(&CreateText);
    using OpenFn = bool (*)(const char*, const char*);
    if (auto open = reinterpret_cast<OpenFn>(dlsym(handle, "orbitsdk_Open")); open && !gDataFolder.empty())
        open(gDataFolder.c_str(), gSeedFile.c_str());
    gHandle = handle;
    return gHandle;
}

}  // namespace

void NativeLibrary::SetPath(std::string path) {
    std::lock_guard lock(gLock);
    gPath = std::move(path);
}

// Takes no lock: LoadLocked calls it with gLock held, and std::mutex must not be locked twice by
// one thread. A path with a slash, such as "lib/sdk.so", goes to dlopen as written.
std::string NativeLibrary::ResolvedPath() {
    std::string path = gPath.empty() ? std::string("liborbitsdk.so") : gPath;
    if (path.find('/') == std::string::npos) path = ExecutableFolder() + "/" + path;
    return path;
}

void NativeLibrary::SetDataFolder(std::string folder, std::string seedFile) {
    std::lock_guard lock(gLock);
    gDataFolder = std::move(folder);
    gSeedFile = std::move(seedFile);
    // With no library open the values just wait for LoadLocked to hand them over. An empty folder
    // is never passed on.
    if (!gHandle || gDataFolder.empty()) return;
    using OpenFn = bool (*)(const char*, const char*);
    if (auto open = reinterpret_cast<OpenFn>(dlsym(gHandle, "orbitsdk_Open")))
        open(gDataFolder.c_str(), gSeedFile.c_str());
}

bool NativeLibrary::IsLoaded() {
    std::lock_guard lock(gLock);
    return gHandle != nullptr;
}

void* NativeLibrary::Handle() {
    std::lock_guard lock(gLock);
    return LoadLocked();
}

void* NativeLibrary::Resolve(const std::string& name) {
    std::lock_guard lock(gLock);
    void* handle = LoadLocked();
    const std::string symbol = std::string(kPrefix) + name;
    void* address = dlsym(handle, symbol.c_str());
    if (!address) throw NotSupportedException("The platform SDK entry point '" + symbol + "' is missing");
    return address;
}

// The name is used without kPrefix. A missing symbol gives null, but a library that fails to load
// still throws.
void* NativeLibrary::FindSymbol(const char* name) {
    std::lock_guard lock(gLock);
    return dlsym(LoadLocked(), name);
}

void NativeLibrary::Unload() {
    std::lock_guard lock(gLock);
    if (!gHandle) return;
    dlclose(gHandle);
    gHandle = nullptr;
    // EntryPoint compares this number with the one it resolved under, so raising it keeps cached
    // addresses into the closed library from being called.
    _generation.fetch_add(1, std::memory_order_acq_rel);
}

std::optional<std::string> NativeLibrary::TakeText(char* text) {
    if (!text) return std::nullopt;
    std::string copy(text);
    std::free(text);
    return copy;
}

}  // namespace orbit
