/*
 * Answers each query by looking the handle up anew through SceneManagerAccess::Find and keeps no
 * pointer between calls, so a handle whose scene was erased simply gets the empty answer.
 */
#include "Scene.h"

#include "SceneManager.h"

namespace rt {

bool Scene::IsValid() const {
    return SceneManagerAccess::Find(handle_) != nullptr;
}

// Already false while Unload destroys the scene's objects, although IsValid stays true until the
// scene is erased after the unloaded event.
bool Scene::IsLoaded() const {
    auto* s = SceneManagerAccess::Find(handle_);
    return s && s->loaded;
}

std::string Scene::GetName() const {
    auto* s = SceneManagerAccess::Find(handle_);
    return s ? s->name : std::string();
}

std::string Scene::GetPath() const {
    auto* s = SceneManagerAccess::Find(handle_);
    return s ? s->path : std::string();
}

int Scene::GetBuildIndex() const {
    auto* s = SceneManagerAccess::Find(handle_);
    return s ? s->buildIndex : -1;
}

int Scene::GetRootCount() const {
    auto* s = SceneManagerAccess::Find(handle_);
    return s ? static_cast<int>(s->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    GetRootGameObjects(out);
    return out;
}

void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
    out.clear();
    if (auto* s = SceneManagerAccess::Find(handle_)) out = s->roots;
}

}  // namespace rt
