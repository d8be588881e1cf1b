// SceneManager: the loaded scenes, loading and unloading them, and their notifications.
//
// A scene document is a JSON file under the resources folder, "Scenes/<name>.json":
//     {"roots": [ <object>, ... ]}
// where each object is as ObjectTree describes. The build list, "Scenes/BuildSettings.json" with
// {"scenes": ["Boot", ...]}, gives scenes their build index; a scene outside the list loads by name all the
// same.
//
// Single mode unloads every loaded scene (persistent objects excepted) before the new scene's objects wake;
// additive mode adds the scene. LoadScene between frames loads at once; during a frame (while a component may
// be running in a scene about to go away) it completes at the start of the next frame. LoadSceneAsync reads
// the document in the first frame after the request and activates the scene in the next one (later when
// activation is held back); requests complete one after the other, in request order. A missing or malformed
// document logs one line naming the file and the fault and loads nothing; the async operation then completes
// at once as failed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AsyncOperation.h"
#include "Event.h"
#include "Scene.h"

namespace rt {

class GameObject;

class SceneManager {
public:
    // False (after the log line) when the scene cannot be found or read; true when loaded or queued.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects in the frame after the request. The last loaded scene cannot be unloaded.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

    // An empty loaded scene made at run time; invalid when a loaded scene already has the name.
    static Scene CreateScene(std::string_view name);
    // The scene new objects go to; there always is one (an empty "Untitled" scene before any load).
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    // Loaded scenes, in load order (the persistent scene is not among them).
    static int GetSceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    static int GetSceneCountInBuildSettings();
    // The scene of objects kept across single-mode loads.
    static Scene GetPersistentScene();
    // Moves a root object to another loaded scene.
    static void MoveGameObjectToScene(GameObject* object, Scene scene);
    // Every root of the loaded scenes in load order, then the persistent ones; the visitor returns false to
    // stop. The visitor must not add or remove roots.
    static void VisitLoadedRoots(const std::function<bool(GameObject*)>& visit);

    // Raised after a scene's objects have woken; after a scene's objects have been destroyed; when the active
    // scene changes (old, new).
    static Event<Scene, LoadSceneMode>& SceneLoaded();
    static Event<Scene>& SceneUnloaded();
    static Event<Scene, Scene>& ActiveSceneChanged();

    // For the frame driver: advances the pending loads and unloads (once per frame, before anything runs).
    static void AdvanceOperations();
    // Unloads everything, persistent objects too, and forgets the build list; for shutdown and tests.
    static void Reset();

private:
    friend class GameObject;
    friend class Transform;
    friend class Scene;
    friend class ObjectTree;
    friend struct SceneManagerAccess;
    // Scene root lists, kept in sibling order.
    static void AddRoot(int scene, GameObject* root, int index = -1);
    static void RemoveRoot(int scene, GameObject* root);
    static int RootIndex(int scene, const GameObject* root);
    static void MoveRoot(int scene, GameObject* root, int index);
    static int ActiveHandle();
    static void MoveToPersistent(GameObject* root);
};

// Engine-internal view of one scene.
struct SceneData {
    int handle = 0;
    std::string name;
    std::string path;
    int buildIndex = -1;
    bool loaded = false;
    std::vector<GameObject*> roots;
};

struct SceneManagerAccess {
    static SceneData* Find(int handle);
};

}  // namespace rt
