// SoundsManager: the service behind ISoundsManager. It applies the three stored volume settings, starts the
// level music and ambiance chosen by the level's art code and boss status, follows the match clock into the
// little-time-left and overtime variations, plays the match-end stings and offers the named cues of card
// handling, reward reveals and upgrades. Every event and switch goes to the global sound object (the scene
// object named "WwiseGlobal", cached); the audio project's objects are references set in the asset.
// Main thread only.
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "GameObject.h"
#include "audio/AudioReferences.h"
#include "content/sound/SettingsManagerSetting.h"
#include "engine/core/ISoundsManager.h"
#include "engine/core/ScriptableService.h"
#include "engine/events/GameplayEvent.h"

// A match goes through this object in a fixed order: Reset, then the art code and overtime length,
// then StartLevelMusic, then clock ticks through SetTimeLeft, and GameOver at the end. The public
// references are asset data that the code here only reads; the private fields hold the progress of
// the current match and are not part of Reflect.
class SoundsManager
    : public CobbalEngine::Core::ScriptableService<SoundsManager, CobbalEngine::Core::ISoundsManager> {
    RT_OBJECT(SoundsManager, CobbalEngine::Core::BaseScriptableService, "SoundsManager")
public:
    // Keys of the stored volumes. Changing one makes the values already saved under it
    // unreachable, and the default applies again.
    static constexpr const char* MUSIC_VOLUME_KEY = "MUSIC_VOLUME";
    static constexpr const char* SFX_VOLUME_KEY = "SFX_VOLUME";
    static constexpr const char* UI_VOLUME_KEY = "UI_VOLUME";
    // The scene object must carry exactly this name, since GlobalObject finds it by name.
    static constexpr const char* GLOBAL_OBJECT_NAME = "WwiseGlobal";
    // Lowest int32_t, so that no "was above the limit" test in SetTimeLeft holds before a first
    // time has been recorded.
    static constexpr int32_t kTimeLeftUnset = INT32_MIN;

    rt::AudioParameter _musicVolumeRTPC;
    // Used while the store has no value under the setting's key; the same holds for the two
    // defaults below.
    float _musicVolumeDefaultValue = 75;
    rt::AudioParameter _sfxVolumeRTPC;
    float _sfxVolumeDefaultValue = 75;
    rt::AudioParameter _uiVolumeRTPC;
    float _uiVolumeDefaultValue = 75;
    // Posted on every countdown call with 3 or less, not once per countdown.
    rt::AudioEvent _countDown;
    // Each environment owns three references: the music switch, the ambiance event and the switch
    // for the last stretch of the match. CurrentEnvironment picks them as one set, so a new
    // environment needs all three, a branch there and three lines in Reflect.
    rt::AudioSwitch _lightSideOfMarsSwitch;
    rt::AudioEvent _lightSideOfMarsAmbianceEvent;
    rt::AudioSwitch _littleTimeLeftLightSideOfMarsSwitch;
    rt::AudioSwitch _darkSideOfMarsSwitch;
    rt::AudioEvent _darkSideOfMarsAmbianceEvent;
    rt::AudioSwitch _littleTimeLeftDarkSideOfMarsSwitch;
    rt::AudioSwitch _citySwitch;
    rt::AudioEvent _cityAmbianceEvent;
    rt::AudioSwitch _littleTimeLeftCitySwitch;
    rt::AudioSwitch _venusSwitch;
    rt::AudioEvent _venusAmbianceEvent;
    rt::AudioSwitch _littleTimeLeftVenusSwitch;
    // Boss levels have their own music switches but no ambiance event, as the ambiance follows the
    // environment.
    rt::AudioSwitch _bossFightSwitch;
    rt::AudioSwitch _littleTimeLeftBossFightSwitch;
    // Each result pairs a switch with an event; GameOver posts the event first and then sets the
    // switch.
    rt::AudioSwitch _matchWonSwitch;
    rt::AudioEvent _youWinEvent;
    rt::AudioSwitch _matchLostSwitch;
    rt::AudioEvent _youLoseEvent;
    rt::AudioSwitch _matchDrawSwitch;
    rt::AudioEvent _drawEvent;
    // Posted together with the little-time-left switch when the clock falls to 30 or below, on
    // boss and ordinary levels alike.
    rt::AudioEvent _littleTimeLeftEvent;
    // Set when the clock goes from zero or more to below zero.
    rt::AudioSwitch _overTimeSwitch;
    // Set when the clock passes _littleTimeLeftOverTimeThreshold during overtime.
    rt::AudioSwitch _littleTimeLeftInOvertimeSwitch;
    // Both parameters receive the ratio multiplied by 100.
    rt::AudioParameter _playerHealthRTPC;
    rt::AudioParameter _itemsCollectedRTPC;
    rt::AudioEvent _cardSelected, _cardPlacedBack, _cardPlayed, _cardCannotBePlayed;
    rt::AudioEvent _cardReveal, _currencyReveal, _cardMaterialReveal, _heroMaterialReveal, _heroReveal,
        _newCardReveal;
    rt::AudioEvent _rewardStartStacking, _finishedChest, _finishedReward;
    rt::AudioEvent _upgradeMaterialsToCard;
    // One event per icon position, indexed from 0 by OnUpgradeStatIconsPops.
    std::vector<rt::AudioEvent> _upgradeStatIconsPops;
    rt::AudioEvent _upgradeMaterialsToProfile, _upgradeFinalStatIncrease;

    std::string GetSettingKey(SettingsManagerSetting setting) override;
    float GetFloatSettingValue(SettingsManagerSetting setting) override;
    const rt::AudioParameter* GetSettingRTPC(SettingsManagerSetting setting) override;
    void InitializeSoundSettings() override;
    void Reset() override;
    void SetPVPOvertime(int32_t pvpOvertime) override;
    void SetLevelArtCodeName(std::string_view levelArtCodeName) override {
        // Copies the text, so the caller's buffer may go away afterwards. It must be set before
        // StartLevelMusic, and SetTimeLeft reads it again for the little-time-left switch.
        _levelArtCodeName = levelArtCodeName;
    }
    void StartLevelMusic() override;
    void SetCountdownTime(int32_t countDownTime) override;
    void GameOver(CobbalEngine::Core::GameplayEvent gameplayEvent) override;
    void SetTimeLeft(int32_t timeLeft) override;
    void SetPlayerHealthRatio(float playerHealthRatio) override;
    void SetItemsCollectedRatio(float itemsCollectedRatio) override;
    void TriggerGlobalSwitch(const rt::AudioSwitch& audioSwitch) override;
    void TriggerGlobalEvent(const rt::AudioEvent& audioEvent) override;
    void OnCardSelected() override { TriggerGlobalEvent(_cardSelected); }
    void OnCardUnselected() override { TriggerGlobalEvent(_cardPlacedBack); }
    void OnCardPlayed() override { TriggerGlobalEvent(_cardPlayed); }
    void OnCardCannotBePlayed() override { TriggerGlobalEvent(_cardCannotBePlayed); }
    void OnRewardRevealed(std::string_view rewardId) override;
    void OnNewRewardRevealed() override { TriggerGlobalEvent(_newCardReveal); }
    void OnRewardsStartStacking() override { TriggerGlobalEvent(_rewardStartStacking); }
    void OnFinishedChest() override { TriggerGlobalEvent(_finishedChest); }
    void OnFinishedReward() override { TriggerGlobalEvent(_finishedReward); }
    void OnUpgradeMaterialsToCard() override { TriggerGlobalEvent(_upgradeMaterialsToCard); }
    void OnUpgradeMaterialsToProfile() override { TriggerGlobalEvent(_upgradeMaterialsToProfile); }
    void OnUpgradeFinalStatIncrease() override { TriggerGlobalEvent(_upgradeFinalStatIncrease); }
    void OnUpgradeStatIconsPops(int32_t index) override;

    // Gives kTimeLeftUnset until SetTimeLeft has recorded a time. After GameOver it stays at the
    // last time recorded before the end.
    int32_t PreviousTimeLeft() const { return _previousTimeLeft; }
    int32_t LittleTimeLeftOverTimeThreshold() const { return _littleTimeLeftOverTimeThreshold; }

    template <class V>
    void Reflect(V& v) {
        // The base fields are visited first. The strings are the names under which the values are
        // stored in the asset, so renaming a member must leave its string unchanged or existing
        // data no longer finds it.
        BaseScriptableService::Reflect(v);
        v("_musicVolumeRTPC", _musicVolumeRTPC);
        v("_musicVolumeDefaultValue", _musicVolumeDefaultValue);
        v("_sfxVolumeRTPC", _sfxVolumeRTPC);
        v("_sfxVolumeDefaultValue", _sfxVolumeDefaultValue);
        v("_uiVolumeRTPC", _uiVolumeRTPC);
        v("_uiVolumeDefaultValue", _uiVolumeDefaultValue);
        v("_countDown", _countDown);
        v("_lightSideOfMarsSwitch", _lightSideOfMarsSwitch);
        v("_lightSideOfMarsAmbianceEvent", _lightSideOfMarsAmbianceEvent);
        v("_littleTimeLeftLightSideOfMarsSwitch", _littleTimeLeftLightSideOfMarsSwitch);
        v("_darkSideOfMarsSwitch", _darkSideOfMarsSwitch);
        v("_darkSideOfMarsAmbianceEvent", _darkSideOfMarsAmbianceEvent);
        v("_littleTimeLeftDarkSideOfMarsSwitch", _littleTimeLeftDarkSideOfMarsSwitch);
        v("_citySwitch", _citySwitch);
        v("_cityAmbianceEvent", _cityAmbianceEvent);
        v("_littleTimeLeftCitySwitch", _littleTimeLeftCitySwitch);
        v("_venusSwitch", _venusSwitch);
        v("_venusAmbianceEvent", _venusAmbianceEvent);
        v("_littleTimeLeftVenusSwitch", _littleTimeLeftVenusSwitch);
        v("_bossFightSwitch", _bossFightSwitch);
        v("_littleTimeLeftBossFightSwitch", _littleTimeLeftBossFightSwitch);
        v("_matchWonSwitch", _matchWonSwitch);
        v("_youWinEvent", _youWinEvent);
        v("_matchLostSwitch", _matchLostSwitch);
        v("_youLoseEvent", _youLoseEvent);
        v("_matchDrawSwitch", _matchDrawSwitch);
        v("_drawEvent", _drawEvent);
        v("_littleTimeLeftEvent", _littleTimeLeftEvent);
        v("_overTimeSwitch", _overTimeSwitch);
        v("_littleTimeLeftInOvertimeSwitch", _littleTimeLeftInOvertimeSwitch);
        v("_playerHealthRTPC", _playerHealthRTPC);
        v("_itemsCollectedRTPC", _itemsCollectedRTPC);
        v("_cardSelected", _cardSelected);
        v("_cardPlacedBack", _cardPlacedBack);
        v("_cardPlayed", _cardPlayed);
        v("_cardCannotBePlayed", _cardCannotBePlayed);
        v("_cardReveal", _cardReveal);
        v("_currencyReveal", _currencyReveal);
        v("_cardMaterialReveal", _cardMaterialReveal);
        v("_heroMaterialReveal", _heroMaterialReveal);
        v("_heroReveal", _heroReveal);
        v("_newCardReveal", _newCardReveal);
        v("_rewardStartStacking", _rewardStartStacking);
        v("_finishedChest", _finishedChest);
        v("_finishedReward", _finishedReward);
        v("_upgradeMaterialsToCard", _upgradeMaterialsToCard);
        // The whole list is passed as one value, so its length comes from the data.
        v("_upgradeStatIconsPops", _upgradeStatIconsPops);
        v("_upgradeMaterialsToProfile", _upgradeMaterialsToProfile);
        v("_upgradeFinalStatIncrease", _upgradeFinalStatIncrease);
    }

private:
    // The music pair of the current art code: switch, ambiance, little-time-left switch.
    struct Environment {
        // The three pointers refer to members of the manager that made the set, and
        // CurrentEnvironment fills all of them, so callers dereference them without a null test.
        const rt::AudioSwitch* music;
        const rt::AudioEvent* ambiance;
        const rt::AudioSwitch* littleTimeLeft;
    };
    Environment CurrentEnvironment() const;
    bool IsBossLevel() const;
    rt::GameObject* GlobalObject();

    // Time of the last accepted SetTimeLeft call. Comparing it with the new time is what makes
    // each cue fire on a crossing.
    int32_t _previousTimeLeft = kTimeLeftUnset;
    // Until SetPVPOvertime replaces it, this positive value cannot be crossed by a clock below
    // zero, so the last overtime variation stays silent.
    int32_t _littleTimeLeftOverTimeThreshold = 15;
    std::string _levelArtCodeName;
    // Cache filled by GlobalObject on first use; it saves a search by name for each sound.
    rt::Ref<rt::GameObject> _wwiseGlobal;
    // Makes repeated StartLevelMusic calls harmless: the ambiance event is posted once per Reset.
    bool _levelMusicStarted = false;
    // While set, SetTimeLeft returns before recording anything.
    bool _gameOver = false;
};
