/*
 * Keeps the table of scenes and carries out loading, unloading and moving of root objects between
 * them. A load reads a document into template roots (ReadDocument), then Activate makes the scene,
 * places the roots in it and wakes them. Outside a frame LoadScene does both at once; during a
 * frame, and for the async calls, an Operation is queued and AdvanceOperations works the queue
 * from its head. All of it shares the one ManagerState, and a handle of 0 means no scene. Events
 * run inside these steps, so their listeners can call back into the manager while a step is under
 * way.
 */
#include "SceneManager.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "Application.h"
#include "GameObject.h"
#include "Log.h"
#include "ObjectTree.h"
#include "Reflection.h"
#include "ResourceFolder.h"
#include "SceneContents.h"
#include "Transform.h"

namespace rt {
namespace {

// A queued load or unload. An unload uses only op and unloadHandle; a load moves from stage 0
// (document not read) to stage 1 (roots read, waiting to be activated).
struct Operation {
    std::shared_ptr<AsyncOperation> op;
    bool unload = false;
    bool immediate = false;  // a LoadScene made during a frame: read and activate in one go
    int stage = 0;
    std::string name;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    int unloadHandle = 0;
    std::vector<Ref<GameObject>> roots;  // read at stage 0, templates until activated
};

struct ManagerState {
    std::map<int, SceneData> scenes;
    // The persistent scene is not listed here, which is why single loads, scene counts and lookups
    // by name pass it by.
    std::vector<int> order;  // loaded scenes, in load order
    int active = 0;
    int persistent = 0;
    // Raised before use, so the first handle is 1. Reset leaves it alone, so handles from before a
    // reset do not come to mean a new scene.
    int nextHandle = 0;
    std::deque<Operation> operations;
    std::optional<std::vector<std::string>> buildList;
    std::string buildListMissing;  // the file looked for, when there was none
    Event<Scene, LoadSceneMode> loaded;
    Event<Scene> unloaded;
    Event<Scene, Scene> activeChanged;
};

// Allocated once and not destroyed, so code that runs as the program ends can still ask about
// scenes.
ManagerState& State() {
    static auto* state = new ManagerState();
    return *state;
}

const std::vector<std::string>& BuildList() {
    auto& s = State();
    if (s.buildList) return *s.buildList;
    // The list is put in place before the file is read, so a missing or faulty file leaves an
    // empty list and is not read and logged again on each query.
    s.buildList.emplace();
    std::string why;
    auto file = ResourceFolder::Resolve("Scenes/BuildSettings", ".json");
    if (!file || !std::filesystem::exists(*file)) {
        s.buildListMissing = file ? file->string() : "Scenes/BuildSettings.json";
        return *s.buildList;
    }
    auto json = ResourceFolder::ReadJson("Scenes/BuildSettings", &why);
    std::vector<std::string> names;
    if (!json || !json->is_object() || !json->contains("scenes") || !(*json)["scenes"].is_array()) {
        Log::Error(
            fmt::format("Scenes/BuildSettings.json: {}", json ? "expected {\"scenes\": [names]}" : why));
        return *s.buildList;
    }
    // Entries that are not strings are skipped and take no index: ["Boot", 3, "Main"] gives Boot
    // index 0 and Main index 1.
    for (const auto& n : (*json)["scenes"])
        if (n.is_string()) s.buildList->push_back(n.get<std::string>());
    return *s.buildList;
}

// The first match counts when a name is listed twice; a name outside the list gives -1, and such a
// scene can still be loaded by name.
int BuildIndexOf(std::string_view name) {
    const auto& list = BuildList();
    auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::string ScenePath(std::string_view name) {
    return "Scenes/" + std::string(name);
}

// Checks that the scene's document exists; logs and returns false otherwise.
bool SceneExists(std::string_view name) {
    std::string why;
    // Resolve fills `why` when the path itself can't be resolved; a path that resolves but has no
    // file gets the "is missing" text instead.
    auto file = ResourceFolder::Resolve(ScenePath(name), ".json", &why);
    if (file && std::filesystem::is_regular_file(*file)) return true;
    Log::Error(fmt::format("Scene '{}' couldn't be loaded: {}", name,
                           file ? "Scenes/" + std::string(name) + ".json is missing" : why));
    return false;
}

// Callers of the async functions get an operation that has already failed, not null, so they can
// use the result without a check.
std::shared_ptr<AsyncOperation> Failed(std::string error) {
    auto op = std::make_shared<AsyncOperation>();
    op->Fail(std::move(error));
    return op;
}

// Reads the document into template roots; false with one log line on a fault of the file itself.
bool ReadDocument(std::string_view name, std::vector<Ref<GameObject>>& roots, std::string& error) {
    std::string path = ScenePath(name);
    std::string file = path + ".json";
    auto json = ResourceFolder::ReadJson(path, &error);
    // A document of the wrong shape is dropped here so that it takes the same error path as one
    // that could not be read.
    if (json && (!json->is_object() || !json->contains("roots") || !(*json)["roots"].is_array())) {
        json.reset();
        error = "expected {\"roots\": [objects]}";
    }
    if (!json) {
        error = fmt::format("{}: {}", file, error);
        Log::Error(error);
        return false;
    }
    JsonReadContext context;
    context.source = file;
    // A node that yields no object is left out and the other roots still load.
    for (const Json& node : (*json)["roots"])
        if (GameObject* root = ObjectTree::Read(node, context)) roots.emplace_back(root);
    // References wait until all the roots are read, since an object may refer to one that comes
    // later in the document.
    context.ResolveReferences();
    // Faults inside the objects are only warnings: the scene loads with what could be read.
    for (const auto& e : context.errors) Log::Warning(e);
    return true;
}

// Only fills the table. The caller appends the handle to `order`, or, for the persistent scene,
// leaves it out.
int NewScene(std::string name, std::string path, int buildIndex) {
    auto& s = State();
    int handle = ++s.nextHandle;
    SceneData& d = s.scenes[handle];
    d.handle = handle;
    d.name = std::move(name);
    d.path = std::move(path);
    d.buildIndex = buildIndex;
    d.loaded = true;
    return handle;
}

void SetActive(int handle) {
    auto& s = State();
    if (s.active == handle) return;
    int old = s.active;
    // The new handle is stored before the event, so a listener that asks for the active scene gets
    // the new one. Setting the scene that is already active raises no event.
    s.active = handle;
    s.activeChanged.Invoke(Scene(old), Scene(handle));
}

// Destroys the scene's objects now and forgets it.
void Unload(int handle) {
    auto& s = State();
    auto it = s.scenes.find(handle);
    if (it == s.scenes.end()) return;
    it->second.loaded = false;
    // Works on a copy of weak references: destroying an object can change the scene's root list or
    // take another root with it, and Get then gives null for the one that is gone.
    std::vector<Ref<GameObject>> roots(it->second.roots.begin(), it->second.roots.end());
    for (auto& root : roots)
        if (GameObject* go = root.Get()) DestroyImmediate(go);
    s.order.erase(std::remove(s.order.begin(), s.order.end(), handle), s.order.end());
    SceneContents::Changed();
    // The earliest loaded scene that remains takes over as active, or 0 when none is left. The
    // handle must already be out of `order`, or the scene being unloaded could be chosen again.
    if (s.active == handle) SetActive(s.order.empty() ? 0 : s.order.front());
    // Raised before the entry is erased, so listeners can still read the scene's name and path
    // from the handle.
    s.unloaded.Invoke(Scene(handle));
    s.scenes.erase(handle);
}

// Turns template roots into a live scene and empties `roots`. With Single and scenes 1 and 2
// loaded, 1 active, the active scene goes 1 to 2, 2 to 0, then 0 to the new handle, with an event
// for each change.
void Activate(const std::string& name, int buildIndex, LoadSceneMode mode,
              std::vector<Ref<GameObject>>& roots) {
    auto& s = State();
    if (mode == LoadSceneMode::Single) {
        // A copy, because Unload removes handles from `order` during the loop.
        auto loaded = s.order;
        for (int handle : loaded) Unload(handle);
    }
    int handle = NewScene(name, ScenePath(name), buildIndex);
    s.order.push_back(handle);
    SceneContents::Changed();
    if (mode == LoadSceneMode::Single || s.active == 0) SetActive(handle);
    std::vector<GameObject*> live;
    for (auto& root : roots)
        if (GameObject* go = root.Get()) {
            ObjectTree::PlaceInScene(go, handle);
            live.push_back(go);
        }
    roots.clear();
    // Woken together, after all the roots are in the scene, so that code run by one object can
    // already find the others.
    ObjectTree::Activate(live.data(), live.size());
    // Code run by the activation may have unloaded the new scene, in which case no loaded event is
    // raised.
    if (s.scenes.count(handle)) s.loaded.Invoke(Scene(handle), mode);
}

// For loads that were read but not activated: their templates belong to no scene, so Unload would
// not reach them.
void DropTemplates(std::vector<Ref<GameObject>>& roots) {
    for (auto& root : roots)
        if (GameObject* go = root.Get()) DestroyImmediate(go);
    roots.clear();
}

// Runs the head operation as far as it can go this frame; true when it finished.
bool Advance(Operation& o) {
    if (o.unload) {
        auto& s = State();
        // Tested when the unload runs, not when it is queued, because operations ahead of it can
        // change which scenes are loaded. A scene that has gone in the meantime passes this test,
        // Unload does nothing, and the operation completes.
        if (s.order.size() <= 1 && std::count(s.order.begin(), s.order.end(), o.unloadHandle)) {
            std::string error =
                fmt::format("Cannot unload the last loaded scene '{}'.", Scene(o.unloadHandle).GetName());
            Log::Error(error);
            o.op->Fail(error);
            return true;
        }
        Unload(o.unloadHandle);
        o.op->Complete();
        return true;
    }
    if (o.stage == 0) {
        std::string error;
        if (!ReadDocument(o.name, o.roots, error)) {
            o.op->Fail(error);
            return true;
        }
        o.stage = 1;
        o.op->SetProgress(0.9f);
        // A queued async load stops here after reading, so its activation falls in a later call;
        // an immediate one goes straight on.
        if (!o.immediate) return false;
    }
    // Until activation is allowed the load stays at the head of the queue and holds back
    // everything behind it, LoadScene calls included.
    if (!o.op->GetAllowSceneActivation()) return false;
    Activate(o.name, o.buildIndex, o.mode, o.roots);
    o.op->Complete();
    return true;
}

std::shared_ptr<AsyncOperation> Queue(std::string_view name, LoadSceneMode mode, bool immediate) {
    Operation o;
    o.op = std::make_shared<AsyncOperation>();
    // Copied because the caller's view may not last until the operation runs.
    o.name = std::string(name);
    o.buildIndex = BuildIndexOf(name);
    o.mode = mode;
    o.immediate = immediate;
    auto op = o.op;
    State().operations.push_back(std::move(o));
    return op;
}

// Valid indexes run from 0 to the list's size minus 1; anything else logs why and gives no name.
std::optional<std::string> NameAt(int buildIndex) {
    const auto& list = BuildList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        const std::string& missing = State().buildListMissing;
        if (!missing.empty())
            Log::Error(fmt::format("No scene at build index {} (the build list {} is missing).", buildIndex,
                                   missing));
        else
            Log::Error(
                fmt::format("No scene at build index {} (the build list has {}).", buildIndex, list.size()));
        return std::nullopt;
    }
    return list[static_cast<size_t>(buildIndex)];
}

}  // namespace

// The pointer leads into a map node, so adding or erasing other scenes leaves it valid; it dies
// with its own scene's entry.
SceneData* SceneManagerAccess::Find(int handle) {
    auto& s = State();
    auto it = s.scenes.find(handle);
    return it == s.scenes.end() ? nullptr : &it->second;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!SceneExists(name)) return false;
    // During a frame the load waits for AdvanceOperations, so objects that are running now are not
    // destroyed under the caller. True then means queued only: a fault in the document shows up
    // later, in the log.
    if (Application::IsInFrame()) {
        Queue(name, mode, true);
        return true;
    }
    std::vector<Ref<GameObject>> roots;
    std::string error;
    if (!ReadDocument(name, roots, error)) return false;
    Activate(std::string(name), BuildIndexOf(name), mode, roots);
    return true;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    auto name = NameAt(buildIndex);
    return name && LoadScene(*name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!SceneExists(name)) return Failed(fmt::format("Scene '{}' not found", name));
    return Queue(name, mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto name = NameAt(buildIndex);
    if (!name) return Failed(fmt::format("No scene at build index {}", buildIndex));
    return LoadSceneAsync(*name, mode);
}

// Goes through GetSceneByName, so of several loaded scenes with one name the earliest loaded is
// unloaded.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene scene = GetSceneByName(name);
    if (!scene.IsValid()) {
        std::string error = fmt::format("Cannot unload scene '{}': it is not loaded.", name);
        Log::Error(error);
        return Failed(error);
    }
    return UnloadSceneAsync(scene);
}

// Refuses the persistent scene as well. The last loaded scene is accepted here and refused when
// the operation runs.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    auto& s = State();
    if (!scene.IsLoaded() || scene.GetHandle() == s.persistent) {
        std::string error = "Cannot unload a scene that is not loaded.";
        Log::Error(error);
        return Failed(error);
    }
    Operation o;
    o.op = std::make_shared<AsyncOperation>();
    o.unload = true;
    o.unloadHandle = scene.GetHandle();
    auto op = o.op;
    s.operations.push_back(std::move(o));
    return op;
}

void SceneManager::AdvanceOperations() {
    auto& s = State();
    // One step of the head operation per frame; loads made with LoadScene during a frame all finish now.
    bool first = true;
    while (!s.operations.empty() && (first || s.operations.front().immediate)) {
        first = false;
        // Taken out of the queue before it runs, since activation can run code that queues more
        // work, and put back at the head if unfinished. With async A then LoadScene B queued, the
        // first call reads A and stops; the second activates A, then reads and activates B.
        Operation o = std::move(s.operations.front());
        s.operations.pop_front();
        if (!Advance(o)) {
            s.operations.push_front(std::move(o));
            return;
        }
    }
}

// The new scene is loaded and empty but does not become active, and no loaded event is raised. A
// refused name gives the invalid handle 0.
Scene SceneManager::CreateScene(std::string_view name) {
    if (GetSceneByName(name).IsValid() || name.empty()) {
        Log::Error(fmt::format("Cannot create a scene named '{}': the name is empty or taken.", name));
        return {};
    }
    int handle = NewScene(std::string(name), std::string(), -1);
    State().order.push_back(handle);
    return Scene(handle);
}

int SceneManager::ActiveHandle() {
    auto& s = State();
    // With no active scene, an empty "Untitled" one is made on demand, so even a plain query
    // through GetActiveScene can add a scene and raise the active-changed event.
    if (s.active == 0) {
        int handle = NewScene("Untitled", std::string(), -1);
        s.order.push_back(handle);
        SetActive(handle);
    }
    return s.active;
}

Scene SceneManager::GetActiveScene() {
    return Scene(ActiveHandle());
}

bool SceneManager::SetActiveScene(Scene scene) {
    auto& s = State();
    if (!scene.IsLoaded() || scene.GetHandle() == s.persistent) return false;
    SetActive(scene.GetHandle());
    return true;
}

int SceneManager::GetSceneCount() {
    return static_cast<int>(State().order.size());
}

Scene SceneManager::GetSceneAt(int index) {
    auto& order = State().order;
    if (index < 0 || index >= static_cast<int>(order.size())) return {};
    return Scene(order[static_cast<size_t>(index)]);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    auto& s = State();
    for (int handle : s.order)
        if (s.scenes[handle].name == name) return Scene(handle);
    return {};
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    auto& s = State();
    // The test for buildIndex >= 0 matters because scenes made at run time carry -1, and asking
    // for -1 would otherwise find one of them.
    for (int handle : s.order)
        if (s.scenes[handle].buildIndex == buildIndex && buildIndex >= 0) return Scene(handle);
    return {};
}

int SceneManager::GetSceneCountInBuildSettings() {
    return static_cast<int>(BuildList().size());
}

// Made on first use. Staying out of `order` is what lets its objects survive a Single load.
Scene SceneManager::GetPersistentScene() {
    auto& s = State();
    if (s.persistent == 0) s.persistent = NewScene("DontDestroyOnLoad", std::string(), -1);
    return Scene(s.persistent);
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene scene) {
    // Dead objects, templates and scenes that are not loaded are ignored without a log line.
    if (!IsAlive(object) || object->IsTemplate() || !scene.IsLoaded()) return;
    if (object->GetTransform()->GetParent()) {
        Log::Error(fmt::format("Only root objects can move to another scene; '{}' has a parent.",
                               object->GetName()));
        return;
    }
    if (object->scene_ == scene.GetHandle()) return;
    // Must come before SetSceneRecursive, because the scene to remove the root from is read from
    // the object's own scene_.
    RemoveRoot(object->scene_, object);
    object->SetSceneRecursive(scene.GetHandle());
    AddRoot(scene.GetHandle(), object);
}

void SceneManager::MoveToPersistent(GameObject* root) {
    MoveGameObjectToScene(root, GetPersistentScene());
}

Event<Scene, LoadSceneMode>& SceneManager::SceneLoaded() {
    return State().loaded;
}
Event<Scene>& SceneManager::SceneUnloaded() {
    return State().unloaded;
}
Event<Scene, Scene>& SceneManager::ActiveSceneChanged() {
    return State().activeChanged;
}

void SceneManager::AddRoot(int scene, GameObject* root, int index) {
    auto* d = SceneManagerAccess::Find(scene);
    if (!d) return;
    auto& roots = d->roots;
    // A negative index, or one past the end, appends: with 3 roots, both -1 and 7 insert at 3.
    if (index < 0 || index > static_cast<int>(roots.size())) index = static_cast<int>(roots.size());
    roots.insert(roots.begin() + index, root);
    SceneContents::Changed();
}

void SceneManager::RemoveRoot(int scene, GameObject* root) {
    auto* d = SceneManagerAccess::Find(scene);
    if (!d) return;
    auto it = std::find(d->roots.begin(), d->roots.end(), root);
    if (it != d->roots.end()) d->roots.erase(it);
    SceneContents::Changed();
}

// Answers 0 for an unknown scene or a root not in it, as well as for the first root.
int SceneManager::RootIndex(int scene, const GameObject* root) {
    auto* d = SceneManagerAccess::Find(scene);
    if (!d) return 0;
    auto it = std::find(d->roots.begin(), d->roots.end(), root);
    return it == d->roots.end() ? 0 : static_cast<int>(it - d->roots.begin());
}

int detail::LoadedSceneOrder(int scene) {
    auto& s = State();
    if (scene == 0) return -1;
    auto it = std::find(s.order.begin(), s.order.end(), scene);
    if (it != s.order.end()) return static_cast<int>(it - s.order.begin());
    return s.persistent == scene ? static_cast<int>(s.order.size()) : -1;
}

void SceneManager::MoveRoot(int scene, GameObject* root, int index) {
    auto* d = SceneManagerAccess::Find(scene);
    if (!d) return;
    auto it = std::find(d->roots.begin(), d->roots.end(), root);
    if (it == d->roots.end()) return;
    d->roots.erase(it);
    // The index counts positions after the root has been taken out: moving A to 2 in A, B, C
    // leaves B, C and then gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(d->roots.size()));
    d->roots.insert(d->roots.begin() + index, root);
    SceneContents::Changed();
}

// Visits the scenes in load order and the persistent one last; a false from `visit` ends the whole
// walk, not just the current scene.
void SceneManager::VisitLoadedRoots(const std::function<bool(GameObject*)>& visit) {
    auto& s = State();
    auto visitScene = [&](int handle) {
        auto* d = SceneManagerAccess::Find(handle);
        if (!d) return true;
        // Indexed, with the size read afresh each time, because `visit` may add roots and a
        // growing vector would invalidate iterators.
        for (size_t i = 0; i < d->roots.size(); ++i)
            if (!visit(d->roots[i])) return false;
        return true;
    };
    for (size_t i = 0; i < s.order.size(); ++i)
        if (!visitScene(s.order[i])) return;
    if (s.persistent) visitScene(s.persistent);
}

void SceneManager::Reset() {
    auto& s = State();
    // Moved out first, so the queue is already empty while templates are destroyed and operations
    // fail.
    auto operations = std::move(s.operations);
    s.operations.clear();
    for (auto& o : operations) {
        DropTemplates(o.roots);
        o.op->Fail("the application stopped");
    }
    auto loaded = s.order;
    for (int handle : loaded) Unload(handle);
    // Handled apart from the others because it is not in `order`; its objects are destroyed
    // without an unloaded event.
    if (s.persistent) {
        int persistent = s.persistent;
        s.persistent = 0;
        auto* d = SceneManagerAccess::Find(persistent);
        std::vector<Ref<GameObject>> roots(d->roots.begin(), d->roots.end());
        for (auto& root : roots)
            if (GameObject* go = root.Get()) DestroyImmediate(go);
        s.scenes.erase(persistent);
    }
    s.scenes.clear();
    s.order.clear();
    SceneContents::Changed();
    s.active = 0;
    // The next query reads the build list from its file again.
    s.buildList.reset();
}

}  // namespace rt
