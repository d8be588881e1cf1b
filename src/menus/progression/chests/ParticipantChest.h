// ParticipantChest: the bar of flags captured towards the participant chest (six needed) and, after a
// claim, the countdown to the next UTC midnight, when the chest unlocks again.
#pragma once

#include <chrono>
#include <string>

#include "MonoBehaviour.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "menus/progression/chests/ChestIcon.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/FreshSubscription.h"

// Refresh must run before the timer means anything: it sets both _locked and _unlockAt, which
// UpdateChestTimer relies on. The widget references may be unset, as each is tested before use.
class ParticipantChest : public rt::MonoBehaviour {
    RT_OBJECT(ParticipantChest, rt::MonoBehaviour, "ParticipantChest")
public:
    // In seconds; Update acts once its counter is above this, not at it.
    static constexpr float REFRESH_RATE = 1.0f;
    // Used both as the icon's product id and as the opened chest's id.
    static constexpr const char* CHEST_ID = "Chest_Particip";

    rt::Ref<rt::Text> _flagAmount;
    rt::Ref<rt::Image> _barFill;
    rt::Ref<rt::GameObject> _openButton;
    rt::Ref<ChestIcon> _chest;
    std::string _openChestContextTag;
    // Refresh shows one and hides the other, following the lock.
    rt::Ref<rt::GameObject> _unlockedState, _lockedState;
    rt::Ref<rt::Text> _timeLabel;
    rt::Ref<rt::GameObject> _progressBar;

    void Open();
    void Refresh();
    void UpdateChestTimer();
    void OnOpenParticipantChest(const CobbalEngine::Core::IPlayerResourcesManager::Rewards& rewards);

    // The private members are left out: they are run-time state.
    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_flagAmount", _flagAmount);
        v("_barFill", _barFill);
        v("_openButton", _openButton);
        v("_chest", _chest);
        v("_openChestContextTag", _openChestContextTag);
        v("_unlockedState", _unlockedState);
        v("_lockedState", _lockedState);
        v("_timeLabel", _timeLabel);
        v("_progressBar", _progressBar);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float _updateCounter = 0;
    // The lock as of the last Refresh, not a live value; while false, the timer does nothing.
    bool _locked = false;
    // A fixed end point, so the countdown shrinks as the clock advances.
    std::chrono::system_clock::time_point _unlockAt;
    CobbalEngine::Core::IPlayerResourcesManager* _player = nullptr;
    FreshSubscription _openSubscription;
};
