/*
 * Checks the sound manager by reading back the calls that reach the audio engine. The fixture
 * starts each test with a new application and a freshly loaded manager, then clears the calls made
 * while loading, so a test sees only its own cues. Tests drive the manager directly and compare
 * the accepted events and switches, in order, through Cues(), which also empties the record.
 * Engine parameters are read back by name instead, because Cues() leaves them out. The last tests
 * cover components that act while the application steps or when they are destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "Application.h"
#include "GameObject.h"
#include "KeyValueStore.h"
#include "LogCapture.h"
#include "Resources.h"
#include "audio/AudioEngine.h"
#include "content/ContentAssetRegistration.h"
#include "content/sound/CurrentLevel.h"
#include "content/sound/SoundsManager.h"
#include "content/sound/WaitForAudioExtensions.h"
#include "content/sound/WwiseGlobalTrigger.h"
#include "content/sound/WwiseParticlePlaySound.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/ServicesManager.h"
#include "rendering/ParticleSystem.h"

namespace {

using CobbalEngine::Core::GameplayEvent;

// The audio engine, the resources and the object table are static state that outlives a test
// object, so whatever a test leaves in them has to be cleared here or the next test would see it.
class SoundsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CobbalEngine::Core::RegisterEngineCoreTypes();
        ProjectVantor::RegisterContentAssetTypes();
        // The process id in the name keeps test processes that run at the same time from sharing
        // one preferences file.
        prefs_ =
            std::filesystem::temp_directory_path() / ("vantor_sound_" + std::to_string(::getpid()) + ".json");
        // A file left under the same name would supply stored volumes, and the checks for default
        // volumes would then fail.
        std::filesystem::remove(prefs_);
        rt::KeyValueStore::ResetDefault(prefs_.string());
        app_ = std::make_unique<rt::Application>();
        rt::AudioEngine::Reset();
        rt::AudioEngine::Initialize();
        // The manager is not handed this object, yet its cues are expected to carry this object's
        // instance id, so it is created before the manager.
        global_ = rt::GameObject::Create("WwiseGlobal");
        // The shipped asset names every audio object after its role.
        sounds_ = rt::Instantiate(rt::Resources::Load<SoundsManager>("Services/SoundsManager"));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // a null manager. TearDown still runs.
        ASSERT_NE(sounds_, nullptr);
        // Level 1 is an ordinary level, so boss music appears only in tests that pick another
        // level.
        SetLevel(1);
        // This comes last so that calls made by loading or by the level change do not count as a
        // test's cues.
        rt::AudioEngine::ClearCalls();
    }
    // The application goes first, while the audio engine and the objects still exist. Destroying
    // the objects leaves global_ and sounds_ dangling, which is harmless only because every test
    // gets a new fixture.
    void TearDown() override {
        app_.reset();
        rt::AudioEngine::Reset();
        rt::Resources::UnloadAll();
        rt::ObjectTable::DestroyAll();
        std::filesystem::remove(prefs_);
    }
    static void SetLevel(int32_t id) { SoundLevel::SetCurrentLevelId(id); }

    // Accepted events and switches, in order: "Play_X" or "Group=State".
    static std::vector<std::string> Cues() {
        std::vector<std::string> out;
        for (const auto& call : rt::AudioEngine::GetCalls()) {
            // A call the engine did not accept is left out, so a cue with a refused name shows up
            // as an absent entry in the comparison.
            if (!call.accepted) continue;
            if (call.kind == rt::AudioCallKind::PostEvent) out.push_back(call.name);
            if (call.kind == rt::AudioCallKind::SetSwitch) out.push_back(call.name + "=" + call.value);
        }
        // Emptying the record lets the next Cues() report only what happened since this one. Tests
        // rely on that to show that a step was silent, and a test that needs the raw calls must
        // read them first.
        rt::AudioEngine::ClearCalls();
        return out;
    }
    using Cues_t = std::vector<std::string>;

    std::filesystem::path prefs_;
    std::unique_ptr<rt::Application> app_;
    rt::GameObject* global_ = nullptr;
    SoundsManager* sounds_ = nullptr;
};

// The value 7 matches none of the three settings. It gives an empty key, the default volume of 75
// and a null parameter, with no exception.
TEST_F(SoundsManagerTest, SettingsReadStoredVolumesElseDefaults) {
    EXPECT_EQ(sounds_->GetSettingKey(SettingsManagerSetting::MusicVolume), "MUSIC_VOLUME");
    EXPECT_EQ(sounds_->GetSettingKey(SettingsManagerSetting::SFXVolume), "SFX_VOLUME");
    EXPECT_EQ(sounds_->GetSettingKey(SettingsManagerSetting::UIVolume), "UI_VOLUME");
    EXPECT_EQ(sounds_->GetSettingKey(static_cast<SettingsManagerSetting>(7)), "");
    EXPECT_EQ(sounds_->GetFloatSettingValue(static_cast<SettingsManagerSetting>(7)), 75);
    EXPECT_EQ(sounds_->GetSettingRTPC(static_cast<SettingsManagerSetting>(7)), nullptr);

    // Only one volume is stored, so the same call shows both paths: 20.5 reaches the engine
    // unrounded, while the other two fall back to 75.
    rt::KeyValueStore::Default().SetFloat("SFX_VOLUME", 20.5f);
    sounds_->InitializeSoundSettings();
    EXPECT_EQ(rt::AudioEngine::GetRTPCValue("MusicVolume"), 75);
    EXPECT_EQ(rt::AudioEngine::GetRTPCValue("SFXVolume"), 20.5f);
    EXPECT_EQ(rt::AudioEngine::GetRTPCValue("UIVolume"), 75);
}

// The boss levels here, 30, 0 and -15, are all multiples of 15, and zero and negative ids count
// too. A boss level replaces only the music, so level 30 with CITY_INT plays BossFight over the
// City ambiance. Art codes are case-sensitive: "city_int" falls back to LightSide just as an empty
// code does.
TEST_F(SoundsManagerTest, LevelMusicByArtCodeAndBossLevel) {
    struct Case {
        int32_t level;
        const char* artCode;
        Cues_t expected;
    };
    const Case cases[] = {
        {1, "TAV_EXT", {"Music=DarkSide", "Play_Ambiance_DarkSide"}},
        {2, "CITY_INT", {"Music=City", "Play_Ambiance_City"}},
        {3, "VENUS_EXT", {"Music=Venus", "Play_Ambiance_Venus"}},
        {4, "city_int", {"Music=LightSide", "Play_Ambiance_LightSide"}},
        {5, "", {"Music=LightSide", "Play_Ambiance_LightSide"}},
        {30, "CITY_INT", {"Music=BossFight", "Play_Ambiance_City"}},
        {0, "VENUS_EXT", {"Music=BossFight", "Play_Ambiance_Venus"}},
        {-15, "", {"Music=BossFight", "Play_Ambiance_LightSide"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.artCode);
        SetLevel(c.level);
        // Reset lets the music start again. Without it every case after the first would be silent,
        // as the repeated StartLevelMusic below shows.
        sounds_->Reset();
        sounds_->SetLevelArtCodeName(c.artCode);
        sounds_->StartLevelMusic();
        EXPECT_EQ(Cues(), c.expected);
        sounds_->StartLevelMusic();  // again before Reset: nothing
        EXPECT_TRUE(Cues().empty());
    }
}

// The cue needs a previous time above 30 and a new time of 30 or less. Going from 31 to 30 plays
// it, and from 30 to 29 does not. A first call has no previous time to compare with.
TEST_F(SoundsManagerTest, LittleTimeLeftOnlyWhenCrossingThirty) {
    sounds_->SetLevelArtCodeName("CITY_INT");
    sounds_->SetTimeLeft(30);  // first call: never a cue
    EXPECT_TRUE(Cues().empty());
    sounds_->SetTimeLeft(29);
    EXPECT_TRUE(Cues().empty());

    sounds_->Reset();
    sounds_->SetTimeLeft(31);
    sounds_->SetTimeLeft(30);
    EXPECT_EQ(Cues(), (Cues_t{"Music=City_LittleTimeLeft", "Play_LittleTimeLeft"}));
    sounds_->SetTimeLeft(29);
    EXPECT_TRUE(Cues().empty());

    SetLevel(45);
    sounds_->Reset();
    // The time may skip over 30: a jump from 40 to 10 still counts as one crossing. On boss level
    // 45 the switch takes the BossFight name.
    sounds_->SetTimeLeft(40);
    sounds_->SetTimeLeft(10);
    EXPECT_EQ(Cues(), (Cues_t{"Music=BossFight_LittleTimeLeft", "Play_LittleTimeLeft"}));
}

// Overtime is counted as negative time left. With 60 of overtime the threshold is -45, which is 15
// before the end at -60.
TEST_F(SoundsManagerTest, OvertimeSwitchesFollowTheThreshold) {
    sounds_->SetPVPOvertime(60);
    EXPECT_EQ(sounds_->LittleTimeLeftOverTimeThreshold(), -45);
    // This sets the previous value, so the next call is a step from 0 to -1, which enters
    // overtime. Likewise, -44 to -45 reaches the threshold and -46 is already past it.
    sounds_->SetTimeLeft(0);
    sounds_->SetTimeLeft(-1);
    EXPECT_EQ(Cues(), Cues_t{"Music=OverTime"});
    sounds_->SetTimeLeft(-44);
    EXPECT_TRUE(Cues().empty());
    sounds_->SetTimeLeft(-45);
    EXPECT_EQ(Cues(), Cues_t{"Music=OverTime_LittleTimeLeft"});
    sounds_->SetTimeLeft(-46);
    EXPECT_TRUE(Cues().empty());
}

// The sting is posted before the music switch. StageSelected has no sting, but it stops the clock
// cues all the same.
TEST_F(SoundsManagerTest, GameOverPlaysTheStingAndStopsClockCues) {
    struct Case {
        GameplayEvent event;
        Cues_t expected;
    };
    const Case cases[] = {
        {GameplayEvent::StageWon, {"Play_YouWin", "Music=Won"}},
        {GameplayEvent::StageDraw, {"Play_Draw", "Music=Draw"}},
        {GameplayEvent::StageLost, {"Play_YouLose", "Music=Lost"}},
        {GameplayEvent::StageSelected, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.event));
        sounds_->Reset();
        sounds_->SetTimeLeft(40);
        sounds_->GameOver(c.event);
        EXPECT_EQ(Cues(), c.expected);
        // Going from 40 to 20 would normally cross 30 and play a cue. The previous time also stays
        // at 40, so after a game over the call does not even record the new value.
        sounds_->SetTimeLeft(20);  // the clock no longer plays anything
        EXPECT_TRUE(Cues().empty());
        EXPECT_EQ(sounds_->PreviousTimeLeft(), 40);
    }
}

// The order of the rules decides ids that fit several: CARD_CURRENCY_X is revealed as a card, not
// as currency, and EPIC_CARD_TIER_2 as card material, not as a card. "HERO_" and "Hero_" are both
// accepted but "hero_" is not. A null expectation means no cue at all.
TEST_F(SoundsManagerTest, RewardRevealByIdRulesInOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {"A_SOLDIER", "Play_CardReveal"},
        {"CARD_CURRENCY_X", "Play_CardReveal"},
        {"HERO_ZED", "Play_HeroReveal"},
        {"Hero_Zed", "Play_HeroReveal"},
        {"SOFT_CURRENCY", "Play_CurrencyReveal"},
        {"EPIC_CARD_TIER_2", "Play_CardMaterialReveal"},
        {"X_HERO_TIER_1", "Play_HeroMaterialReveal"},
        {"hero_zed", nullptr},
        {"Z_THING", nullptr},
    };
    for (const auto& [id, expected] : cases) {
        SCOPED_TRACE(id);
        sounds_->OnRewardRevealed(id);
        EXPECT_EQ(Cues(), expected ? Cues_t{expected} : Cues_t{});
    }
}

TEST_F(SoundsManagerTest, CuesAndParametersGoToTheGlobalObject) {
    sounds_->OnCardSelected();
    sounds_->OnCardUnselected();
    // A countdown of 4 is silent and 3 plays, so these five calls produce four cues.
    sounds_->SetCountdownTime(4);
    sounds_->SetCountdownTime(3);
    // The argument counts from zero and the event names from one, so index 2 plays
    // Play_StatIconPop_3.
    sounds_->OnUpgradeStatIconsPops(2);
    // The ids have to be checked before Cues(), which clears the calls.
    for (const auto& call : rt::AudioEngine::GetCalls()) EXPECT_EQ(call.objectId, global_->GetInstanceID());
    EXPECT_EQ(Cues(),
              (Cues_t{"Play_CardSelected", "Play_CardPlacedBack", "Play_Countdown", "Play_StatIconPop_3"}));

    // Ratios are scaled to percentages before they reach the engine, so 0.25 is stored as 25.
    sounds_->SetPlayerHealthRatio(0.25f);
    sounds_->SetItemsCollectedRatio(1.0f);
    EXPECT_EQ(rt::AudioEngine::GetRTPCValue("PlayerHealth"), 25);
    EXPECT_EQ(rt::AudioEngine::GetRTPCValue("ItemsCollected"), 100);

    rt::LogCapture log;
    // Valid indexes end at 2. An index on either side of the range is logged and plays nothing.
    sounds_->OnUpgradeStatIconsPops(3);
    sounds_->OnUpgradeStatIconsPops(-1);
    EXPECT_EQ(log.Count("StatIconsPops not found for index 3"), 1);
    EXPECT_EQ(log.Count("StatIconsPops not found for index -1"), 1);
    EXPECT_TRUE(Cues().empty());
}

TEST_F(SoundsManagerTest, GlobalTriggerSetsItsSwitchThenPostsItsEventAtItsTiming) {
    CobbalEngine::Core::ServicesManager::Instance()->RegisterService<CobbalEngine::Core::ISoundsManager>(
        sounds_);
    // One step and a drained record beforehand make sure that the cues checked below come from the
    // triggers.
    app_->Step(0.016f);
    Cues();
    auto* go = rt::GameObject::Create("trigger");
    // The timing is left at its default, which fires on the first step and not again on the
    // second.
    auto* onStart = go->AddComponent<WwiseGlobalTrigger>();
    onStart->_switch = {"Music", "City"};
    onStart->_event = {"Play_Ambiance_City"};
    auto* onDestroy = go->AddComponent<WwiseGlobalTrigger>();
    onDestroy->_timing = WwiseGlobalTrigger::Timing::OnDestroy;
    onDestroy->_event = {"Play_Stinger"};
    app_->Step(0.016f);
    EXPECT_EQ(Cues(), (Cues_t{"Music=City", "Play_Ambiance_City"}));
    app_->Step(0.016f);
    EXPECT_TRUE(Cues().empty());
    // Immediate destruction posts the event at once, with no further step. This trigger has no
    // switch set, so only the event appears.
    rt::DestroyImmediate(onDestroy);
    EXPECT_EQ(Cues(), (Cues_t{"Play_Stinger"}));
}

TEST_F(SoundsManagerTest, ParticleSoundPlaysEachTimeTheSystemStartsPlaying) {
    auto* go = rt::GameObject::Create("sparks");
    auto* particles = go->AddComponent<rt::ParticleSystem>();
    // The system is stopped before the sound component is added, so the later Play() is a real
    // change from stopped to playing.
    particles->Stop();
    auto* sound = go->AddComponent<WwiseParticlePlaySound>();
    sound->_event = {"Play_Sparks"};
    sound->_switch = {"Surface", "Metal"};
    app_->Step(0.016f);
    Cues();
    particles->Play();
    // Two steps while playing still give one pair of cues. The event comes before the switch here,
    // the reverse of the global trigger.
    app_->Step(0.016f);
    app_->Step(0.016f);
    // This is a copy, taken before Cues() clears the record, because Cues() does not return the
    // object ids.
    const auto calls = rt::AudioEngine::GetCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().objectId, go->GetInstanceID()) << "on its own object";
    EXPECT_EQ(Cues(), (Cues_t{"Play_Sparks", "Surface=Metal"}));
    // The step after Stop() lets the component see the stopped state before the next start.
    particles->Stop();
    app_->Step(0.016f);
    particles->Play();
    app_->Step(0.016f);
    EXPECT_EQ(Cues(), (Cues_t{"Play_Sparks", "Surface=Metal"}));
}

TEST_F(SoundsManagerTest, WaitForAudioRunsTheActionOnceTheSourceStops) {
    auto* source = rt::GameObject::Create("voice")->AddComponent<rt::AudioSource>();
    source->Play();  // no clip: it stops at its next update
    int done = 0;
    WaitForAudioExtensions::OnComplete(source, [&] { ++done; });
    // The action does not run inside OnComplete itself, even for a source that is about to stop.
    EXPECT_EQ(done, 0);
    // Several steps leave time for the source to stop and for the wait to notice, and they also
    // show that the action does not run twice.
    for (int i = 0; i < 4; ++i) app_->Step(0.016f);
    EXPECT_EQ(done, 1);

    auto* gone = rt::GameObject::Create("gone")->AddComponent<rt::AudioSource>();
    WaitForAudioExtensions::OnComplete(gone, [&] { ++done; });
    rt::DestroyImmediate(gone->GetGameObject());
    for (int i = 0; i < 3; ++i) app_->Step(0.016f);
    EXPECT_EQ(done, 2) << "a destroyed source counts as stopped";

    rt::LogCapture log;
    // A null action is refused with a log line.
    WaitForAudioExtensions::OnComplete(source, nullptr);
    EXPECT_EQ(log.Count("[WaitForAudioExtensions] OnComplete needs an action."), 1);
}

}  // namespace
