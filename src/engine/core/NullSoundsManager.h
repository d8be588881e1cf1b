// The sound service that serves when none is configured: silent, every volume setting reads 75.
#pragma once

#include "ISoundsManager.h"
#include "ScriptableService.h"

namespace CobbalEngine::Core {

// Accepts every sound call and plays nothing: game events, music and switches end in empty bodies,
// and no field records them. The setting queries answer the same for each setting, so a caller
// gets a volume but neither a key nor an audio parameter to go with it.
class NullSoundsManager : public ScriptableService<NullSoundsManager, ISoundsManager> {
    RT_OBJECT(NullSoundsManager, BaseScriptableService, "CobbalEngine.Core.NullSoundsManager")
public:
    std::string GetSettingKey(SettingsManagerSetting) override { return {}; }
    // The class has no setter for this value, so it reads 75 before and after
    // InitializeSoundSettings and Reset alike.
    float GetFloatSettingValue(SettingsManagerSetting) override { return 75; }
    // Null for each setting, so a caller must test it before passing the parameter on by
    // reference.
    const rt::AudioParameter* GetSettingRTPC(SettingsManagerSetting) override { return nullptr; }
    void InitializeSoundSettings() override {}
    void Reset() override {}
    void SetPVPOvertime(int32_t) override {}
    void SetLevelArtCodeName(std::string_view) override {}
    void StartLevelMusic() override {}
    void SetCountdownTime(int32_t) override {}
    void GameOver(GameplayEvent) override {}
    void SetTimeLeft(int32_t) override {}
    void SetPlayerHealthRatio(float) override {}
    void SetItemsCollectedRatio(float) override {}
    void TriggerGlobalSwitch(const rt::AudioSwitch&) override {}
    void TriggerGlobalEvent(const rt::AudioEvent&) override {}
    void OnCardSelected() override {}
    void OnCardUnselected() override {}
    void OnCardPlayed() override {}
    void OnCardCannotBePlayed() override {}
    void OnRewardRevealed(std::string_view) override {}
    void OnNewRewardRevealed() override {}
    void OnRewardsStartStacking() override {}
    void OnFinishedChest() override {}
    void OnFinishedReward() override {}
    void OnUpgradeMaterialsToCard() override {}
    void OnUpgradeMaterialsToProfile() override {}
    void OnUpgradeFinalStatIncrease() override {}
    void OnUpgradeStatIconsPops(int32_t) override {}
};

}  // namespace CobbalEngine::Core
