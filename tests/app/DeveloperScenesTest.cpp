// The developer scenes a developer build opens (--developer, --scene): the tools laid over the boot scene
// work from their controls, the cheat panels leave the scene as they wake, and the skeleton-animator
// browser's buttons drive it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "Application.h"
#include "ClientCommandLine.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "KeyValueStore.h"
#include "LogCapture.h"
#include "Object.h"
#include "ObjectTree.h"
#include "SceneManager.h"
#include "match/devtools/CheatCanvas.h"
#include "session/devtools/BootLobbyAddressSelector.h"
#include "session/devtools/CheatComponents.h"
#include "session/devtools/DebugEnterIp.h"
#include "session/devtools/FPSText.h"
#include "session/devtools/KyConnectionCheats.h"
#include "ui/Button.h"
#include "ui/Dropdown.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "view/tools/SpinePreview.h"
#include "view/tools/SpineTestAnimatorManager.h"

namespace {

using namespace ProjectVantor;

// Runs a real application in-process against a throwaway key-value store, loads a developer scene,
// and drives it by finding objects by name and pressing their controls. SetUp points the default
// store at an emptied temporary file before the application exists, so a test starts with no
// stored settings. The tests then alternate between pressing a control or stepping frames and
// checking the objects or the store. TearDown ends the application first, then destroys the
// remaining objects and deletes the file.
class DeveloperScenes : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side off each other's file; tests in
        // one process share the path, hence the removal before use.
        store = std::filesystem::temp_directory_path() / ("developer-" + std::to_string(::getpid()) + ".json");
        std::filesystem::remove(store);
        rt::KeyValueStore::ResetDefault(store.string());
        app = std::make_unique<rt::Application>();
        RegisterClientTypes();
    }
    void TearDown() override {
        app.reset();
        rt::ObjectTable::DestroyAll();
        std::filesystem::remove(store);
    }
    // Steps are a fixed 1/60 s of game time with no real waiting, so 60 frames count as one second
    // on any machine.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Step(1.0f / 60);
    }
    // The name must belong to an existing object with a Button, since neither lookup is checked
    // for null.
    static void Press(const char* name) { rt::GameObject::Find(name)->GetComponent<rt::Button>()->Press(); }
    static std::string StoredLobby() {
        return rt::KeyValueStore::Default().GetString(Session::KyServicesManagerValidator::KY_PLAYER_PREFS_CUSTOM_LOBBY_IP);
    }

    std::filesystem::path store;
    std::unique_ptr<rt::Application> app;
};

TEST_F(DeveloperScenes, TheToolsOverTheBootSceneWorkFromTheirControls) {
    // Capturing starts before the load, so errors logged while the scene is built and wakes count
    // too.
    rt::LogCapture log;
    ASSERT_TRUE(rt::SceneManager::LoadScene(ClientCommandLine::kDeveloperToolsScene));
    Frames(2);
    EXPECT_EQ(log.CountOfType(rt::LogType::Error) + log.CountOfType(rt::LogType::Exception), 0);
    // The cheat panels and the connection cheats leave as they wake.
    EXPECT_EQ(rt::FindObjectOfType<Session::MenuMissionsCheats>(), nullptr);
    EXPECT_EQ(rt::FindObjectOfType<Session::GamePlayerCheats>(), nullptr);
    EXPECT_EQ(rt::GameObject::Find("Connection cheats"), nullptr);
    auto* fps = rt::FindObjectOfType<Session::FPSText>();
    ASSERT_TRUE(fps && fps->text);
    // 70 frames at 1/60 s come to about 1.17 s, just past one full second.
    Frames(70);
    EXPECT_NE(fps->text->GetText(), "0");  // a second of frames counted

    // The lobby address picked in the drop-down, or typed, is stored for the next start.
    auto* selector = rt::FindObjectOfType<Session::BootLobbyAddressSelector>();
    ASSERT_TRUE(selector && selector->m_addresses && selector->m_customAddress);
    EXPECT_EQ(selector->ChosenAddress(), "127.0.0.1");
    selector->m_customAddress->SetText("10.1.2.3");  // typing picks "Custom"
    Press("Lobby address OK");
    EXPECT_EQ(StoredLobby(), "10.1.2.3");
    rt::GameObject::Find("Lobby host")->GetComponent<rt::InputField>()->SetText("lobby.test");
    Press("Set lobby host");
    EXPECT_EQ(StoredLobby(), "lobby.test");

    // The cheat canvas toggles an object named in its field.
    auto* target = rt::GameObject::Create("Laser Doors");
    rt::GameObject::Find("Cheat object")->GetComponent<rt::InputField>()->SetText("Laser Doors");
    Press("Toggle by name");
    EXPECT_FALSE(target->IsActiveSelf());
    // This press has to reach the object while it is inactive, which a search limited to active
    // objects would not manage.
    Press("Toggle by name");
    EXPECT_TRUE(target->IsActiveSelf());
}

TEST_F(DeveloperScenes, TheAnimatorBrowserStepsThroughTheSampleSkeletonsAnimations) {
    ASSERT_TRUE(rt::SceneManager::LoadScene("SpineTestAnimator"));
    Frames(2);
    auto* manager = rt::FindObjectOfType<View::SpineTestAnimatorManager>();
    ASSERT_NE(manager, nullptr);
    // Two animations are the minimum here: index 1 is read below, and the wrap-around check needs
    // a last entry that differs from the first.
    ASSERT_GE(manager->Animations().size(), 2u);
    auto* title = rt::GameObject::Find("Title")->GetComponent<rt::Text>();
    EXPECT_EQ(title->GetText(), "Tiny 0 " + manager->Animations()[0]);
    Press("NextAnimation");
    EXPECT_EQ(title->GetText(), "Tiny 0 " + manager->Animations()[1]);
    Press("PreviousAnimation");
    // The first press returns from index 1 to 0 and the second wraps to the end; with three
    // animations the index goes 1, 0, 2.
    Press("PreviousAnimation");
    EXPECT_EQ(title->GetText(), "Tiny 0 " + manager->Animations().back());
    Press("MoveUp");
    EXPECT_EQ(rt::GameObject::Find("Target")->GetTransform()->GetPosition(), (rt::Vector3{0, 1, 0}));
    auto* preview = rt::FindObjectOfType<View::SpinePreview>();
    ASSERT_NE(preview, nullptr);
    EXPECT_NE(preview->Animation(), nullptr);
    EXPECT_NE(preview->Renderer(), nullptr);

    // Every scene --scene names loads.
    for (std::string_view scene : ClientCommandLine::kDeveloperScenes) {
        ASSERT_TRUE(rt::SceneManager::LoadScene(scene)) << scene;
        Frames(1);
    }
    // This depends on the list's order: a scene without a DebugEnterIp appended to
    // kDeveloperScenes would make it fail.
    EXPECT_NE(rt::FindObjectOfType<Session::DebugEnterIp>(), nullptr);  // the last one
}

}  // namespace
