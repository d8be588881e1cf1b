// Device folders: where the application's own resources are, and where it may write.
// Both are settings: the app sets them from its command line, tests point them at temporary folders.
#pragma once

#include <string>

namespace rt {

class Paths {
public:
    // The folder holding resources/ (shipped data assets, text assets, scenes and prefabs).
    static const std::string& AssetsRoot();
    static void SetAssetsRoot(std::string path);
    // The resources folder: <assets root>/resources unless ResourceFolder was pointed elsewhere.
    static std::string ResourcesRoot();
    // Writable per-user folder (key-value store, downloaded bundles, log file). Created on first use.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // Read-only content shipped beside the application.
    static std::string StreamingAssetsPath();
};

}  // namespace rt
