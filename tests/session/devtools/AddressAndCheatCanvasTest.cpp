// The boot address selector (the boot waits until OK, "Custom" takes the typed text, typing picks "Custom"),
// the scene-debugging canvas's cached toggles and the override logger's key.
#include "../SessionTestSupport.h"

#include "animation/AnimatorOverrideController.h"
#include "engine/core/BootManager.h"
#include "input/Input.h"
#include "session/devtools/AnimatorOverrideGenerator.h"
#include "session/devtools/BootLobbyAddressSelector.h"
#include "session/devtools/CheatCanvas.h"
#include "session/devtools/KyConnectionCheats.h"

namespace SessionTest {
namespace {

// Builds developer tools by hand, wires their fields and checks their effect on scene objects, the
// key-value store or the log. The address selector disables the boot component when it is
// activated; OnOk enables it again and stores the chosen address. The canvas finds objects by name
// or tag and flips their active state, remembering its lookups. The override logger reacts to a
// key that has to be injected before the frame that reads it.
TEST_F(SessionFixture, TheAddressSelectorHoldsTheBootUntilOkAndStoresTheChoice) {
    auto* go = rt::GameObject::Create("Selector");
    // Kept inactive until its fields are assigned, because activation is when the selector needs
    // m_bootManager to hold the boot.
    go->SetActive(false);
    auto* boot = rt::GameObject::Create("Boot")->AddComponent<CobbalEngine::Core::BootManager>();
    auto* dropdown = rt::GameObject::Create("Addresses")->AddComponent<rt::Dropdown>();
    dropdown->AddOptions(std::vector<std::string>{"10.0.0.5", "Custom", "lobby.local"});
    auto* field = rt::GameObject::Create("Field")->AddComponent<rt::InputField>();
    auto* selector = go->AddComponent<BootLobbyAddressSelector>();
    selector->m_addresses = dropdown;
    selector->m_customAddress = field;
    selector->m_bootManager = boot;
    go->SetActive(true);
    EXPECT_FALSE(boot->IsEnabled());
    Step();
    EXPECT_EQ(selector->ChosenAddress(), "10.0.0.5");

    dropdown->SetValue(2);
    EXPECT_EQ(selector->ChosenAddress(), "lobby.local");
    field->SetText("192.168.1.9");  // typing switches to "Custom", which takes the field's text
    EXPECT_EQ(dropdown->GetValue(), 1);
    EXPECT_EQ(selector->ChosenAddress(), "192.168.1.9");
    // The text passed at the end of an edit wins over the field, which still holds 192.168.1.9.
    selector->OnCustomAddressEditEnded("192.168.1.10");
    EXPECT_EQ(selector->ChosenAddress(), "192.168.1.10");
    dropdown->SetValue(0);
    selector->OnCustomAddressEditEnded("ignored");  // not "Custom": the edit changes nothing
    EXPECT_EQ(selector->ChosenAddress(), "10.0.0.5");

    selector->OnOk();
    EXPECT_TRUE(boot->IsEnabled());
    EXPECT_EQ(
        rt::KeyValueStore::Default().GetString(KyServicesManagerValidator::KY_PLAYER_PREFS_CUSTOM_LOBBY_IP),
        "10.0.0.5");
}

TEST_F(SessionFixture, TheCheatCanvasTogglesByNameAndTagAndCachesItsLookups) {
    auto* canvas = rt::GameObject::Create("Cheats")->AddComponent<CheatCanvas>();
    auto* laser = rt::GameObject::Create("Laser Doors");
    auto* zones = rt::GameObject::Create("Animation Zones");
    // Both objects start active and go off in one call; the toggle by name then brings back only
    // the doors.
    canvas->ToggleLaserAndGoal();
    EXPECT_FALSE(laser->IsActiveSelf());
    EXPECT_FALSE(zones->IsActiveSelf());
    canvas->ToggleByName("Laser Doors");
    EXPECT_TRUE(laser->IsActiveSelf());

    canvas->ToggleByName("Later");  // a miss is cached too
    auto* later = rt::GameObject::Create("Later");
    canvas->ToggleByName("Later");
    // Still active because the second toggle used the remembered miss; a new lookup would have
    // switched it off.
    EXPECT_TRUE(later->IsActiveSelf());

    auto* a = rt::GameObject::Create("A");
    auto* b = rt::GameObject::Create("B");
    a->SetTag("Debug");
    b->SetTag("Debug");
    canvas->ToggleTag("Debug");
    EXPECT_FALSE(a->IsActiveSelf());
    EXPECT_FALSE(b->IsActiveSelf());

    auto* parent = rt::GameObject::Create("Parent");
    for (const char* name : {"BG_x", "BG_y"})
        rt::GameObject::Create(name)->GetTransform()->SetParent(parent->GetTransform());
    // The argument is only the start of the children's names, and Find no longer returns a hidden
    // object.
    canvas->HideAllByName("BG_");
    EXPECT_FALSE(rt::GameObject::Find("BG_x"));
    canvas->ClearAllChild("Parent");
    // Hidden children have to go as well, and they are counted only after a frame has removed
    // them.
    Step();
    EXPECT_EQ(parent->GetTransform()->GetChildCount(), 0);
}

TEST_F(SessionFixture, TheOverrideGeneratorLogsItsAssetWhenSpaceGoesDown) {
    auto* generator = rt::GameObject::Create("Generator")->AddComponent<AnimatorOverrideGenerator>();
    auto* asset = rt::CreateInstance<rt::AnimatorOverrideController>();
    asset->SetName("HeroOverrides");
    generator->m_animatorOverride = asset;
    rt::LogCapture log;
    Step();
    EXPECT_FALSE(log.Has("HeroOverrides"));
    // The earlier frame without the key logged nothing, so the name can come only from this press.
    rt::Input::InjectKey(rt::KeyCode::Space, true);
    Step();
    rt::Input::InjectKey(rt::KeyCode::Space, false);
    EXPECT_TRUE(log.Has("HeroOverrides"));
}

}  // namespace
}  // namespace SessionTest
