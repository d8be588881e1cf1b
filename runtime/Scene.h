// Scene: a value handle on a scene of the SceneManager. A handle outlives its scene safely: once the scene is
// unloaded the handle is no longer valid and its queries answer empty values.
#pragma once

#include <string>
#include <vector>

namespace rt {

class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int GetHandle() const { return handle_; }
    // True while the scene exists (loaded, or being loaded).
    bool IsValid() const;
    bool IsLoaded() const;
    // The name the scene was loaded by ("Boot"); empty for an invalid handle.
    std::string GetName() const;
    // Resource path of its document ("Scenes/Boot"); empty for a scene made at run time.
    std::string GetPath() const;
    // Index in the build list, -1 when not in it.
    int GetBuildIndex() const;
    int GetRootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    void GetRootGameObjects(std::vector<GameObject*>& out) const;  // replaces the contents

    bool operator==(const Scene&) const = default;

private:
    int handle_ = 0;
};

}  // namespace rt
