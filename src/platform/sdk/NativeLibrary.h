// NativeLibrary: the platform SDK's binding library, opened with dlopen at the first entry point asked for
// (nothing of it is loaded before), and its entry points found by name with dlsym. At load it hands the
// library the binding's handlers for native errors and its text-creation function. A library that cannot be
// opened, or an entry point it lacks, is a NotSupportedException naming it.
// EntryPoint<Sig> caches one resolved entry point; a later Unload (tests only) makes it resolve again.
// Main thread only, except Handle and Generation, which are safe to read from any thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace orbit {

class NativeLibrary {
public:
    // Every binding entry point's name starts with this.
    static constexpr const char* kPrefix = "OrbitBind_";

    // The library file: a name without a '/' is looked for beside the running executable. Applies at the next
    // load. Empty: "liborbitsdk.so".
    static void SetPath(std::string path);
    static std::string ResolvedPath();
    // The folder the stand-in SDK keeps its state in, and the file it seeds a new folder from; handed to the
    // library when it loads (a library without that hook ignores them).
    static void SetDataFolder(std::string folder, std::string seedFile);

    static bool IsLoaded();
    // Loads the library when needed; throws NotSupportedException when it cannot be opened.
    static void* Handle();
    // The address of kPrefix + name; throws NotSupportedException naming the entry point when it is missing.
    static void* Resolve(const std::string& name);
    // The address of a symbol exactly so named, or null (control hooks of the stand-in).
    static void* FindSymbol(const char* name);
    // Closes the library; cached entry points resolve again on their next call.
    static void Unload();
    static uint64_t Generation() { return _generation.load(std::memory_order_acquire); }

    // Texts from the library: it returns them made by the binding's text-creation function; this takes one,
    // copies it and frees it. A null text gives none.
    static std::optional<std::string> TakeText(char* text);
    static std::string TakeTextOrEmpty(char* text) { return TakeText(text).value_or(std::string()); }

private:
    static inline std::atomic<uint64_t> _generation{1};
};

template <class Sig>
class EntryPoint;

template <class R, class... A>
class EntryPoint<R(A...)> {
public:
    explicit constexpr EntryPoint(const char* name) : _name(name) {}

    R operator()(A... args) { return Get()(args...); }
    using Fn = R (*)(A...);
    Fn Get() {
        const uint64_t generation = NativeLibrary::Generation();
        if (_fn == nullptr || _generation != generation) {
            _fn = reinterpret_cast<Fn>(NativeLibrary::Resolve(_name));
            _generation = generation;
        }
        return _fn;
    }

private:
    const char* _name;
    Fn _fn = nullptr;
    uint64_t _generation = 0;
};

// One cached entry point per call site: ORBIT_ENTRY("orbit_User__GetId", char*(void*))(handle).
#define ORBIT_ENTRY(Name, ...)                               \
    ([]() -> ::orbit::EntryPoint<__VA_ARGS__>& {             \
        static ::orbit::EntryPoint<__VA_ARGS__> entry{Name}; \
        return entry;                                        \
    }())

}  // namespace orbit
