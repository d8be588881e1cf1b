// The menus on the shipped content and the offline lobby: a fresh application (OfflineLobbyTest) in which the
// shipped boot scene has made the offline lobby and started the configured services. A test enters the
// contexts it needs as the player would reach them, each with time for its transition.
#pragma once

#include <string>

#include "../lobby/offline/lobby/OfflineLobbyFixture.h"
#include "SceneManager.h"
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

    IPlayerResourcesManager* resources = nullptr;
    IContextManager* contexts = nullptr;
};

}  // namespace ProjectVantor::MobileLobby::Testing
