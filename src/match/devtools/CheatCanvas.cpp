/*
 * Debug actions that show, hide or clear scene objects by name or tag and pause the match
 * controller. Most lookups by name go through Find, which remembers its results in _dic, so
 * repeated toggles act on the same object.
 */
#include "match/devtools/CheatCanvas.h"

#include "Application.h"
#include "Transform.h"
#include "match/controller/GameController.h"
#include "rendering/SpriteRenderer.h"

namespace ProjectVantor::Session {

std::string CheatCanvas::FieldText() const {
    auto* field = textField.Get();
    return field ? field->GetText() : std::string();
}

rt::GameObject* CheatCanvas::Find(const std::string& name) {
    auto it = _dic.find(name);
    // The reference is stored on the first lookup, so an object hidden by a toggle can be shown
    // again without another search. A name that found nothing is stored as well.
    if (it == _dic.end()) it = _dic.emplace(name, rt::Ref<rt::GameObject>(rt::GameObject::Find(name))).first;
    return it->second.Get();
}

void CheatCanvas::Toggle(rt::GameObject* go) {
    if (go) go->SetActive(!go->IsActiveSelf());
}

void CheatCanvas::ToggleByName(const std::string& name) {
    Toggle(Find(name));
}

void CheatCanvas::ToggleLaserAndGoal() {
    ToggleByName("Animation Zones");
    ToggleByName("Laser Doors");
}

void CheatCanvas::ToggleTag(const std::string& tag) {
    for (rt::GameObject* go : rt::GameObject::FindGameObjectsWithTag(tag)) Toggle(go);
}

void CheatCanvas::ToggleElementSpriteByName(const std::string& name) {
    rt::GameObject* go = Find(name);
    // Only the renderer is switched; the object stays active.
    if (auto* sprite = go ? go->GetComponent<rt::SpriteRenderer>() : nullptr)
        sprite->SetEnabled(!sprite->IsEnabled());
}

void CheatCanvas::StopUpdate() {
    if (!Match::GameController::HasInstance()) return;
    auto* controller = Match::GameController::Instance();
    // Flips the controller component itself, so a second call turns it back on.
    controller->SetEnabled(!controller->IsEnabled());
}

void CheatCanvas::HideAllByName(const std::string& text) {
    for (rt::Transform* t : rt::FindObjectsOfType<rt::Transform>())
        if (t->GetGameObject()->GetName().find(text) != std::string::npos)
            t->GetGameObject()->SetActive(false);
}

void CheatCanvas::ClearAllChild(const std::string& name) {
    rt::GameObject* go = Find(name);
    if (!go) return;
    rt::Transform* parent = go->GetTransform();
    // Counting down keeps the remaining indices valid even if a child leaves the list as soon as
    // it is destroyed.
    for (int i = parent->GetChildCount() - 1; i >= 0; --i) rt::Destroy(parent->GetChild(i)->GetGameObject());
}

void CheatCanvas::HideStuff() {
    for (const char* name : {"CK_LA_KEP_EXT_BG_Middle_01", "CK_LA_KEP_EXT_BG_Front_01"})
        if (rt::GameObject* go = rt::GameObject::Find(name)) go->SetActive(false);
}

void CheatCanvas::SpineFps(int) {
    rt::Application::SetTargetFrameRate(60);
}

}  // namespace ProjectVantor::Session
