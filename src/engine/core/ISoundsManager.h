// Sound settings and the game's sound cues.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "IUpdatable.h"
#include "ServiceTypes.h"

namespace CobbalEngine::Core {

// Maps sound settings to their keys, values and audio parameters, and takes reports of game state
// and interface moments that the audio should follow. The Set methods pass values such as time
// left or health, while the On methods mark single moments and mostly carry no data. Nothing is
// returned from either group, so gameplay code can report without depending on how the sound is
// made.
class ISoundsManager : public virtual IService {
    VANTOR_SERVICE_INTERFACE("CobbalEngine.Core.ISoundsManager")
public:
    virtual std::string GetSettingKey(SettingsManagerSetting setting) = 0;
    virtual float GetFloatSettingValue(SettingsManagerSetting setting) = 0;
    // The real-time parameter the setting drives; null when none.
    virtual const rt::AudioParameter* GetSettingRTPC(SettingsManagerSetting setting) = 0;
    virtual void InitializeSoundSettings() = 0;
    virtual void Reset() = 0;
    virtual void SetPVPOvertime(int32_t pvpOvertime) = 0;
    virtual void SetLevelArtCodeName(std::string_view levelArtCodeName) = 0;
    virtual void StartLevelMusic() = 0;
    virtual void SetCountdownTime(int32_t countDownTime) = 0;
    virtual void GameOver(GameplayEvent gameplayEvent) = 0;
    virtual void SetTimeLeft(int32_t timeLeft) = 0;
    virtual void SetPlayerHealthRatio(float playerHealthRatio) = 0;
    // A ratio has to be computed in floating point by the caller: 3 of 4 items is 0.75f, but the
    // integer division 3 / 4 gives 0. A total of zero must be handled before dividing.
    virtual void SetItemsCollectedRatio(float itemsCollectedRatio) = 0;
    // Taken by reference, so there must be a real switch object; a pointer that may be null has to
    // be checked before it is dereferenced for this call.
    virtual void TriggerGlobalSwitch(const rt::AudioSwitch& audioSwitch) = 0;
    virtual void TriggerGlobalEvent(const rt::AudioEvent& audioEvent) = 0;
    virtual void OnCardSelected() = 0;
    virtual void OnCardUnselected() = 0;
    virtual void OnCardPlayed() = 0;
    virtual void OnCardCannotBePlayed() = 0;
    virtual void OnRewardRevealed(std::string_view rewardId) = 0;
    virtual void OnNewRewardRevealed() = 0;
    virtual void OnRewardsStartStacking() = 0;
    virtual void OnFinishedChest() = 0;
    virtual void OnFinishedReward() = 0;
    virtual void OnUpgradeMaterialsToCard() = 0;
    virtual void OnUpgradeMaterialsToProfile() = 0;
    virtual void OnUpgradeFinalStatIncrease() = 0;
    virtual void OnUpgradeStatIconsPops(int32_t index) = 0;
};

}  // namespace CobbalEngine::Core
