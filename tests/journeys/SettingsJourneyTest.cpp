// A returning player sets the volumes on the settings screen with the mouse: a click on a slider's track
// moves it there, a drag of its handle follows the pointer, and each change is kept and applied.
#include <gtest/gtest.h>

#include <array>

#include "JourneySteps.h"
#include "input/Input.h"
#include "KeyValueStore.h"
#include "RectTransform.h"
#include "content/sound/SettingsManagerSetting.h"
#include "engine/core/ISoundsManager.h"
#include "engine/core/ServicesManager.h"
#include "ui/framework/widgets/SmallBehaviours.h"

namespace {

using namespace Journeys;
using CobbalEngine::Core::ISoundsManager;
using CobbalEngine::Core::ServicesManager;
using Setting = SettingsManagerSetting;

// The screen point at `fraction` of the way along the element's width, at its middle height.
rt::Vector2 AlongTrack(const rt::GameObject* element, float fraction) {
    std::array<rt::Vector3, 4> corners;
    dynamic_cast<const rt::RectTransform*>(element->GetTransform())->GetWorldCorners(corners);
    const rt::Vector3 at = corners[0] + (corners[3] - corners[0]) * fraction + (corners[1] - corners[0]) * 0.5f;
    return JourneyDriver::WorldToScreen(at);
}

// The mouse pressed at `from`, moved to `to` over a few frames and released there, as a hand does.
void MouseDrag(JourneyDriver& d, rt::Vector2 from, rt::Vector2 to) {
    rt::Input::InjectMousePosition(from);
    d.Frames(1);
    rt::Input::InjectMouseButton(0, true);
    d.Frames(1);
    for (int i = 1; i <= 6; ++i) {
        rt::Input::InjectMousePosition(from + (to - from) * (static_cast<float>(i) / 6));
        d.Frames(1);
    }
    rt::Input::InjectMouseButton(0, false);
    d.Frames(1);
}

TEST(SettingsJourney, TheVolumeSlidersFollowAClickAndADrag) {
    JourneyDriver d("settings-volumes");
    ASSERT_TRUE(StartReturningPlayerAtTheMainMenu(d));
    ASSERT_TRUE(d.Tap("MainMenuCanvas/MainMenu/MainMenuContent/SettingsButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/Settings"));
    ASSERT_TRUE(d.WaitFor([&] { return !d.InTransition(); }, "the screen settled"));
    auto* sounds = ServicesManager::Get<ISoundsManager>();
    struct Row {
        const char* slider;
        Setting setting;
    };
    for (const Row& row : {Row{"MusicVolume", Setting::MusicVolume}, Row{"SfxVolume", Setting::SFXVolume},
                           Row{"UiVolume", Setting::UIVolume}}) {
        SCOPED_TRACE(row.slider);
        const std::string path = std::string("MainMenuCanvas/Settings/SettingsContent/") + row.slider;
        rt::GameObject* element = d.Find(path);
        ASSERT_NE(element, nullptr);
        auto* slider = element->GetComponent<TrackableSlider>();
        ASSERT_NE(slider, nullptr);
        const std::string key = sounds->GetSettingKey(row.setting);

        // A click a quarter of the way along the track.
        MouseDrag(d, AlongTrack(element, 0.25f), AlongTrack(element, 0.25f));
        EXPECT_NEAR(slider->GetValue(), 25, 6);
        EXPECT_EQ(rt::KeyValueStore::Default().GetFloat(key, -1), slider->GetValue());

        // The handle dragged to the track's far end.
        MouseDrag(d, AlongTrack(slider->GetHandleRect()->GetGameObject(), 0.5f), AlongTrack(element, 1.2f));
        EXPECT_EQ(slider->GetValue(), 100);
        EXPECT_EQ(rt::KeyValueStore::Default().GetFloat(key, -1), 100);
        EXPECT_EQ(sounds->GetFloatSettingValue(row.setting), 100);
    }
}

}  // namespace
