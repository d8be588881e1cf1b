// The settings popup: a released slider reports, stores and applies its value; the notification rows show
// the category mask and the switch-all-off button leaves only the category that has no row.
#include "services/ServicesTestSupport.h"

#include "Reflection.h"
#include "audio/AudioEngine.h"
#include "audio/AudioReferences.h"
#include "engine/core/NullSoundsManager.h"
#include "services/ServicesRegistration.h"
#include "services/analytics/KyEventLogQueueController.h"
#include "services/settings/SettingsManager.h"

namespace ServicesTest {
namespace {

using namespace Kyr::Mobile::Services;

// A sound manager with known answers: the setting's number gives both its store key and its audio
// parameter, so a test can tell exactly where a slider value must end up.
class TestSounds final : public CobbalEngine::Core::NullSoundsManager {
    RT_OBJECT(TestSounds, CobbalEngine::Core::NullSoundsManager, "Tests.TestSounds")
public:
    std::string GetSettingKey(SettingsManagerSetting s) override {
        return "VOLUME_" + std::to_string(static_cast<int>(s));
    }
    // The same start value for each setting, independent of the store, so a slider that shows 80
    // got it from here.
    float GetFloatSettingValue(SettingsManagerSetting) override { return 80; }
    const rt::AudioParameter* GetSettingRTPC(SettingsManagerSetting s) override {
        return &parameters[static_cast<int>(s)];
    }
    // Indexed by the setting's number, so the order matters and only 0 to 2 are valid. Setting 0
    // pairs the key VOLUME_0 with MusicVolume.
    rt::AudioParameter parameters[3] = {{"MusicVolume"}, {"SFXVolume"}, {"UIVolume"}};
};
RT_OBJECT_JSON(TestSounds)

class Settings : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        RegisterServicesTypes();
        ConfigureAnalyticsService();
        rt::AudioEngine::Initialize();
        CobbalEngine::Core::ServicesManager::Instance()->RegisterService<CobbalEngine::Core::ISoundsManager>(
            rt::CreateInstance<TestSounds>());
        rt::GameObject::Create("KyServicesManager")->AddComponent<KyEventLogQueueController>();
        rt::services::AnalyticsService::StartSDK("user-1");
        // Without a stored mask the categories start switched on, which the row test relies on.
        rt::KeyValueStore::Default().DeleteKey(PushNotificationsManager::NOTIFICATIONS_SETTINGS_KEY);

        auto* popup = rt::GameObject::Create("SettingsPopup");
        // The popup stays inactive while it is put together, because the slider, its range and the
        // row template are assigned after the component is added. Activating it as the last step
        // lets the settings component start with these fields filled.
        popup->SetActive(false);
        auto* list = rt::GameObject::Create("Notifications");
        list->GetTransform()->SetParent(popup->GetTransform());
        auto* rowTemplate = rt::GameObject::Create("Row");
        rowTemplate->GetTransform()->SetParent(list->GetTransform());
        auto* element = rowTemplate->AddComponent<NotificationToggleElement>();
        element->toggle = rowTemplate->AddComponent<rt::Toggle>();
        // The template stays hidden; the tests look at the rows in notificationToggles instead.
        rowTemplate->SetActive(false);
        auto* music = rt::GameObject::Create("Music");
        music->GetTransform()->SetParent(popup->GetTransform());
        settings = popup->AddComponent<SettingsManager>();
        settings->musicVolumeSlider = music->AddComponent<TrackableSlider>();
        // The range has to contain both the start value 80 and the released value 35 used below.
        settings->musicVolumeSlider->SetMinValue(0);
        settings->musicVolumeSlider->SetMaxValue(100);
        settings->notificationElement = element;
        popup->SetActive(true);
    }
    void TearDown() override {
        // Parameter values live in the static audio engine, so they are reset here and do not
        // reach the next test.
        rt::AudioEngine::Reset();
        ServicesFixture::TearDown();
    }
    SettingsManager* settings = nullptr;
};

TEST_F(Settings, AReleasedSliderIsReportedStoredAndApplied) {
    EXPECT_EQ(settings->musicVolumeSlider->GetValue(), 80.0f);
    // The event carries the previous value first and the new one second, which is why 80 is
    // expected as previousValue and 35 as newValue.
    settings->musicVolumeSlider->onSliderDone.Invoke(80, 35);
    const auto& events = rt::services::AnalyticsService::Events();
    // Exactly one event also shows that opening the popup and filling the slider with 80 reported
    // nothing.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "options");
    EXPECT_EQ(events[0].params.at("optionName"), "music_slider");
    EXPECT_EQ(events[0].params.at("newValue"), "35");
    EXPECT_EQ(events[0].params.at("previousValue"), "80");
    // One release must reach two places: the store under the key from TestSounds, and the audio
    // engine under the parameter name of the same setting.
    EXPECT_EQ(rt::KeyValueStore::Default().GetFloat("VOLUME_0"), 35.0f);
    EXPECT_EQ(rt::AudioEngine::GetRTPCValue("MusicVolume"), 35.0f);
}

TEST_F(Settings, TheNotificationRowsShowTheMaskAndCanAllBeSwitchedOff) {
    // The rows are compared with the category list and not with a fixed number, so a category
    // added to the list needs a row as well.
    ASSERT_EQ(settings->notificationToggles.size(), PushNotificationsManager::NotificationCategories.size());
    for (auto& row : settings->notificationToggles) EXPECT_TRUE(row->toggle->IsOn());
    settings->DisableAll();
    for (auto& row : settings->notificationToggles) EXPECT_FALSE(row->toggle->IsOn());
    // From 2047 the rows clear bits 0 to 9, together 1023, and leave bit 10, which is 1024.
    // Writing a plain 0 to the mask would fail here.
    EXPECT_EQ(PushNotificationsManager::Instance().NotificationCategorySettings(), 1024);
}

}  // namespace
}  // namespace ServicesTest
