// The boot address selector (the boot waits until OK, "Custom" takes the typed text, typing picks "Custom")
// and the override logger's key.
#include "../SessionTestSupport.h"

#include "animation/AnimatorOverrideController.h"
#include "engine/core/BootManager.h"
#include "input/Input.h"
#include "session/devtools/AnimatorOverrideGenerator.h"
#include "session/devtools/BootLobbyAddressSelector.h"
#include "session/devtools/KyConnectionCheats.h"

namespace SessionTest {
namespace {

// Wires two developer components by hand and watches what they change. The address selector keeps
// the boot component disabled from its activation until OnOk, which enables it and stores the
// chosen address. The override logger writes its asset's name to the log in the frame that sees
// the space key go down.
TEST_F(SessionFixture, TheAddressSelectorHoldsTheBootUntilOkAndStoresTheChoice) {
    auto* go = rt::GameObject::Create("Selector");
    go->SetActive(false);
    auto* boot = rt::GameObject::Create("Boot")->AddComponent<CobbalEngine::Core::BootManager>();
    auto* dropdown = rt::GameObject::Create("Addresses")->AddComponent<rt::Dropdown>();
    dropdown->AddOptions(std::vector<std::string>{"10.0.0.5", "Custom", "lobby.local"});
    auto* field = rt::GameObject::Create("Field")->AddComponent<rt::InputField>();
    auto* selector = go->AddComponent<BootLobbyAddressSelector>();
    selector->m_addresses = dropdown;
    selector->m_customAddress = field;
    selector->m_bootManager = boot;
    // Comes after the three fields are set, because on activation the selector reaches the boot
    // through m_bootManager.
    go->SetActive(true);
    EXPECT_FALSE(boot->IsEnabled());
    Step();
    EXPECT_EQ(selector->ChosenAddress(), "10.0.0.5");

    dropdown->SetValue(2);
    EXPECT_EQ(selector->ChosenAddress(), "lobby.local");
    field->SetText("192.168.1.9");  // typing switches to "Custom", which takes the field's text
    // Index 1 is "Custom" in the options above; setting the text moved the selection there from 2.
    EXPECT_EQ(dropdown->GetValue(), 1);
    EXPECT_EQ(selector->ChosenAddress(), "192.168.1.9");
    selector->OnCustomAddressEditEnded("192.168.1.10");
    EXPECT_EQ(selector->ChosenAddress(), "192.168.1.10");
    dropdown->SetValue(0);
    selector->OnCustomAddressEditEnded("ignored");  // not "Custom": the edit changes nothing
    EXPECT_EQ(selector->ChosenAddress(), "10.0.0.5");

    selector->OnOk();
    EXPECT_TRUE(boot->IsEnabled());
    // What is stored is the selection at OK, entry 0, and not the text typed before it.
    EXPECT_EQ(
        rt::KeyValueStore::Default().GetString(KyServicesManagerValidator::KY_PLAYER_PREFS_CUSTOM_LOBBY_IP),
        "10.0.0.5");
}

TEST_F(SessionFixture, TheOverrideGeneratorLogsItsAssetWhenSpaceGoesDown) {
    auto* generator = rt::GameObject::Create("Generator")->AddComponent<AnimatorOverrideGenerator>();
    auto* asset = rt::CreateInstance<rt::AnimatorOverrideController>();
    asset->SetName("HeroOverrides");
    generator->m_animatorOverride = asset;
    rt::LogCapture log;
    Step();
    EXPECT_FALSE(log.Has("HeroOverrides"));
    rt::Input::InjectKey(rt::KeyCode::Space, true);
    Step();
    // Released again so that the key does not stay down after this test.
    rt::Input::InjectKey(rt::KeyCode::Space, false);
    EXPECT_TRUE(log.Has("HeroOverrides"));
}

}  // namespace
}  // namespace SessionTest
