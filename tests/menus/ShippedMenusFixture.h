// The menus on the shipped content and the offline lobby: a fresh application (OfflineLobbyTest) in which the
// shipped boot scene has made the offline lobby and started the configured services. A test enters the
// contexts it needs as the player would reach them, each with time for its transition.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "../lobby/offline/lobby/OfflineLobbyFixture.h"
#include "RectTransform.h"
#include "SceneManager.h"
#include "input/Input.h"
#include "ui/EventSystem.h"
#include "ui/RectTransformUtility.h"
#include "engine/core/IContextManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"

namespace ProjectVantor::MobileLobby::Testing {

using CobbalEngine::Core::IContextManager;
using CobbalEngine::Core::IPlayerResourcesManager;
using CobbalEngine::Core::ServicesManager;

class ShippedMenusTest : public OfflineLobbyTest {
protected:
    // A derived fixture calls it through ASSERT_NO_FATAL_FAILURE, so that a boot that failed stops its
    // set-up.
    void SetUp() override {
        OfflineLobbyTest::SetUp();
        // The boot scene makes the application's lobby.
        FakeMobileLobby::SetInstance(nullptr);
        BeforeTheBootScene();
        ASSERT_TRUE(rt::SceneManager::LoadScene(0));
        Frames(3);
        resources = ServicesManager::Get<IPlayerResourcesManager>();
        contexts = ServicesManager::Get<IContextManager>();
    }
    // What must be in place before the boot scene's services start (test types, the quest catalogues).
    virtual void BeforeTheBootScene() {}

    void Enter(const std::string& context, int frames = 40) {
        contexts->RequestContextChange(context);
        Frames(frames);
    }
    Persistence::Player& Record() { return FakeMobileLobby::Instance().GetPlayer(); }
    // A mouse click at the middle of `path` below `root`, through the event system: fails when another
    // element covers it.
    void Tap(rt::GameObject* root, const std::string& path) {
        ASSERT_NE(root, nullptr);
        rt::Transform* child = root->GetTransform()->Find(path);
        ASSERT_NE(child, nullptr) << path;
        ASSERT_NE(dynamic_cast<rt::RectTransform*>(child), nullptr);
        const rt::Vector2 at = ScreenCentre(child);
        rt::PointerEventData pointer(rt::EventSystem::GetCurrent());
        pointer.position = at;
        std::vector<rt::RaycastResult> hits;
        rt::EventSystem::GetCurrent()->RaycastAll(pointer, hits);
        ASSERT_FALSE(hits.empty()) << path;
        bool inside = false;
        for (rt::Transform* t = hits.front().gameObject->GetTransform(); t && !inside; t = t->GetParent())
            inside = t == child;
        ASSERT_TRUE(inside) << path << " is covered by " << hits.front().gameObject->GetName();
        MouseDrag(at, {}, 0);
    }
    // The middle of a laid-out element, in screen pixels.
    static rt::Vector2 ScreenCentre(const rt::Transform* element) {
        std::array<rt::Vector3, 4> corners{};
        if (auto* rect = dynamic_cast<const rt::RectTransform*>(element)) rect->GetWorldCorners(corners);
        return rt::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
    }
    // The mouse pressed at `from`, moved by `step` pixels a frame `steps` times, released there.
    void MouseDrag(rt::Vector2 from, rt::Vector2 step, int steps) {
        rt::Input::InjectMousePosition(from);
        Frames(1);
        rt::Input::InjectMouseButton(0, true);
        Frames(1);
        for (int k = 1; k <= steps; ++k) {
            rt::Input::InjectMousePosition(from + step * static_cast<float>(k));
            Frames(1);
        }
        rt::Input::InjectMouseButton(0, false);
        Frames(1);
    }

    IPlayerResourcesManager* resources = nullptr;
    IContextManager* contexts = nullptr;
};

}  // namespace ProjectVantor::MobileLobby::Testing
