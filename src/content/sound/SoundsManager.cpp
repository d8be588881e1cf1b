/*
 * Turns game calls into switches, events and parameter values of the audio library. The level id
 * and art code choose the music and ambiance, and the match clock is compared with its previous
 * value so that a cue fires when a limit is crossed, not on each tick. Switches and events pass
 * through two trigger methods that share one cached scene object, while volume, health and item
 * values are set as global parameters. Reset has to run between matches, because the music and
 * game-over flags otherwise keep blocking StartLevelMusic and SetTimeLeft.
 */
#include "SoundsManager.h"

#include <fmt/format.h>

#include "CurrentLevel.h"
#include "KeyValueStore.h"
#include "Log.h"

namespace {

using CobbalEngine::Core::GameplayEvent;

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr clamps the length, so a text shorter than the prefix compares unequal instead of
    // reading past its end.
    return text.substr(0, prefix.size()) == prefix;
}

// The reward-key rules: a card id or a hero id by its prefix.
bool IsCardReward(std::string_view id) {
    for (std::string_view prefix : {"A_", "B_", "M_", "O_", "CARD_"})
        if (StartsWith(id, prefix)) return true;
    return false;
}

bool IsHeroReward(std::string_view id) {
    return StartsWith(id, "HERO_") || StartsWith(id, "Hero_");
}

}  // namespace

std::string SoundsManager::GetSettingKey(SettingsManagerSetting setting) {
    switch (setting) {
        case SettingsManagerSetting::MusicVolume:
            return MUSIC_VOLUME_KEY;
        case SettingsManagerSetting::SFXVolume:
            return SFX_VOLUME_KEY;
        case SettingsManagerSetting::UIVolume:
            return UI_VOLUME_KEY;
    }
    // A value outside the enum gets an empty key, which GetFloatSettingValue treats as nothing
    // stored.
    return {};
}

float SoundsManager::GetFloatSettingValue(SettingsManagerSetting setting) {
    // Stays in force only for a value outside the enum; the three known settings replace it with
    // the default set in the asset.
    float fallback = 75;
    switch (setting) {
        case SettingsManagerSetting::MusicVolume:
            fallback = _musicVolumeDefaultValue;
            break;
        case SettingsManagerSetting::SFXVolume:
            fallback = _sfxVolumeDefaultValue;
            break;
        case SettingsManagerSetting::UIVolume:
            fallback = _uiVolumeDefaultValue;
            break;
    }
    const std::string key = GetSettingKey(setting);
    auto& store = rt::KeyValueStore::Default();
    if (key.empty() || !store.HasKey(key)) return fallback;
    return store.GetFloat(key, fallback);
}

// The pointer refers to a member of this manager, so it must not outlive it. A value outside the
// enum gives null.
const rt::AudioParameter* SoundsManager::GetSettingRTPC(SettingsManagerSetting setting) {
    switch (setting) {
        case SettingsManagerSetting::MusicVolume:
            return &_musicVolumeRTPC;
        case SettingsManagerSetting::SFXVolume:
            return &_sfxVolumeRTPC;
        case SettingsManagerSetting::UIVolume:
            return &_uiVolumeRTPC;
    }
    return nullptr;
}

void SoundsManager::InitializeSoundSettings() {
    for (auto setting : {SettingsManagerSetting::MusicVolume, SettingsManagerSetting::SFXVolume,
                         SettingsManagerSetting::UIVolume})
        GetSettingRTPC(setting)->SetGlobalValue(GetFloatSettingValue(setting));
}

// Clears only the per-match progress. The art code, the overtime threshold and the cached global
// object stay until they are set again.
void SoundsManager::Reset() {
    _previousTimeLeft = kTimeLeftUnset;
    _levelMusicStarted = false;
    _gameOver = false;
}

void SoundsManager::SetPVPOvertime(int32_t pvpOvertime) {
    // The clock runs below zero in overtime, so the threshold is negative for an overtime longer
    // than 15: with 60 it is 15 - 60 = -45, the point where 15 of the 60 remain.
    _littleTimeLeftOverTimeThreshold = 15 - pvpOvertime;
}

bool SoundsManager::IsBossLevel() const {
    // Levels 15, 30, 45 and so on are boss levels.
    return SoundLevel::CurrentLevelId() % 15 == 0;
}

SoundsManager::Environment SoundsManager::CurrentEnvironment() const {
    if (_levelArtCodeName == "TAV_EXT")
        return {&_darkSideOfMarsSwitch, &_darkSideOfMarsAmbianceEvent, &_littleTimeLeftDarkSideOfMarsSwitch};
    if (_levelArtCodeName == "CITY_INT")
        return {&_citySwitch, &_cityAmbianceEvent, &_littleTimeLeftCitySwitch};
    if (_levelArtCodeName == "VENUS_EXT")
        return {&_venusSwitch, &_venusAmbianceEvent, &_littleTimeLeftVenusSwitch};
    // Any other art code, an unset one included, falls back to this set; the comparisons above are
    // exact and case-sensitive.
    return {&_lightSideOfMarsSwitch, &_lightSideOfMarsAmbianceEvent, &_littleTimeLeftLightSideOfMarsSwitch};
}

// Runs once until Reset. The level id and art code must be set before the call, since they are
// read here and a later change does not restart the music.
void SoundsManager::StartLevelMusic() {
    if (_levelMusicStarted) return;
    _levelMusicStarted = true;
    const bool boss = IsBossLevel();
    if (boss) TriggerGlobalSwitch(_bossFightSwitch);
    const Environment environment = CurrentEnvironment();
    // A boss level replaces only the music switch; its ambiance still comes from the art code.
    if (!boss) TriggerGlobalSwitch(*environment.music);
    TriggerGlobalEvent(*environment.ambiance);
}

void SoundsManager::SetCountdownTime(int32_t countDownTime) {
    if (countDownTime <= 3) TriggerGlobalEvent(_countDown);
}

void SoundsManager::GameOver(GameplayEvent gameplayEvent) {
    // Set for every event, even one without a sting below, so that later clock ticks cannot switch
    // the music away from the result.
    _gameOver = true;
    switch (gameplayEvent) {
        case GameplayEvent::StageWon:
            TriggerGlobalEvent(_youWinEvent);
            TriggerGlobalSwitch(_matchWonSwitch);
            break;
        case GameplayEvent::StageDraw:
            TriggerGlobalEvent(_drawEvent);
            TriggerGlobalSwitch(_matchDrawSwitch);
            break;
        case GameplayEvent::StageLost:
            TriggerGlobalEvent(_youLoseEvent);
            TriggerGlobalSwitch(_matchLostSwitch);
            break;
        default:
            break;
    }
}

// Each call takes at most one branch. With a threshold of -45, going from 31 to 30 starts the
// little-time-left music, 0 to -1 the overtime music, and -44 to -45 its last variation. The first
// call after Reset only records the time, because the unset value lies below all three limits.
void SoundsManager::SetTimeLeft(int32_t timeLeft) {
    if (_gameOver) return;
    if (timeLeft >= 0) {
        if (timeLeft <= 30 && _previousTimeLeft > 30) {
            TriggerGlobalSwitch(IsBossLevel() ? _littleTimeLeftBossFightSwitch
                                              : *CurrentEnvironment().littleTimeLeft);
            TriggerGlobalEvent(_littleTimeLeftEvent);
        }
    } else if (_previousTimeLeft >= 0) {
        TriggerGlobalSwitch(_overTimeSwitch);
    } else if (_previousTimeLeft > _littleTimeLeftOverTimeThreshold &&
               timeLeft <= _littleTimeLeftOverTimeThreshold) {
        TriggerGlobalSwitch(_littleTimeLeftInOvertimeSwitch);
    }
    _previousTimeLeft = timeLeft;
}

void SoundsManager::SetPlayerHealthRatio(float playerHealthRatio) {
    // The parameter takes a percentage: a ratio of 0.25 is sent as 25. Nothing is clamped here.
    _playerHealthRTPC.SetGlobalValue(playerHealthRatio * 100);
}

void SoundsManager::SetItemsCollectedRatio(float itemsCollectedRatio) {
    _itemsCollectedRTPC.SetGlobalValue(itemsCollectedRatio * 100);
}

rt::GameObject* SoundsManager::GlobalObject() {
    // An empty reference leads to a new search by name, so a failed search is repeated on the next
    // call. The result can be null.
    if (rt::GameObject* cached = _wwiseGlobal.Get()) return cached;
    rt::GameObject* found = rt::GameObject::Find(GLOBAL_OBJECT_NAME);
    _wwiseGlobal = found;
    return found;
}

void SoundsManager::TriggerGlobalSwitch(const rt::AudioSwitch& audioSwitch) {
    audioSwitch.SetValue(GlobalObject());
}

void SoundsManager::TriggerGlobalEvent(const rt::AudioEvent& audioEvent) {
    audioEvent.Post(GlobalObject());
}

// The first matching rule wins: prefixes are tested before the substrings, and an id that matches
// none plays nothing.
void SoundsManager::OnRewardRevealed(std::string_view rewardId) {
    if (IsCardReward(rewardId))
        TriggerGlobalEvent(_cardReveal);
    else if (IsHeroReward(rewardId))
        TriggerGlobalEvent(_heroReveal);
    else if (rewardId.find("CURRENCY") != std::string_view::npos)
        TriggerGlobalEvent(_currencyReveal);
    else if (rewardId.find("CARD_TIER") != std::string_view::npos)
        TriggerGlobalEvent(_cardMaterialReveal);
    else if (rewardId.find("HERO_TIER") != std::string_view::npos)
        TriggerGlobalEvent(_heroMaterialReveal);
}

void SoundsManager::OnUpgradeStatIconsPops(int32_t index) {
    // The sign is tested before the cast, as a negative index would turn into a huge size_t. The
    // list's length is set in the asset, so an index beyond it is logged and ignored.
    if (index < 0 || static_cast<size_t>(index) >= _upgradeStatIconsPops.size()) {
        rt::Log::Error(fmt::format("StatIconsPops not found for index {}", index));
        return;
    }
    TriggerGlobalEvent(_upgradeStatIconsPops[static_cast<size_t>(index)]);
}
