/*
 * Drives a panel with two states, locked with a countdown and unlocked with a flag bar. Refresh
 * reads the lock from the player resources and sets the widgets, while Update only paces the
 * countdown text. Open sends the claim; its rewards come back through the subscription, are stored
 * in GameOptionsManager for the chest-opening context, and the panel is refreshed.
 */
#include "menus/progression/chests/ParticipantChest.h"

#include "GameObject.h"
#include "Time.h"
#include "content/levels/GameOptionsManager.h"
#include "playerrecord/Player.h"
#include "menus/progression/ProgressionScreenServices.h"
#include "menus/progression/chests/ChestTimerRules.h"

using namespace ProgressionScreens;

namespace {
void SetShown(rt::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void ParticipantChest::Awake() {
    _player = PlayerResources();
}

void ParticipantChest::OnEnable() {
    // The callback captures this panel, so it is held only while the panel is enabled; OnDisable
    // drops it.
    _openSubscription = PlayerResources()->onOpenParticipantChest().Subscribe(
        [this](const CobbalEngine::Core::IPlayerResourcesManager::Rewards& r) { OnOpenParticipantChest(r); });
}

void ParticipantChest::OnDisable() {
    _openSubscription.Reset();
}

void ParticipantChest::Update() {
    _updateCounter += rt::Time::GetDeltaTime();
    if (_updateCounter <= REFRESH_RATE) return;
    // Subtracting keeps the overshoot: a counter at 1.25 goes on from 0.25, so the ticks do not
    // drift.
    _updateCounter -= REFRESH_RATE;
    UpdateChestTimer();
}

void ParticipantChest::Refresh() {
    auto* player = PlayerResources();
    _locked = player->IsParticipantChestLocked();
    _unlockAt = ChestTimerRules::NextUtcMidnight(UtcNow());
    SetShown(_lockedState.Get(), _locked);
    SetShown(_unlockedState.Get(), !_locked);
    if (!_locked) {
        const auto progress =
            ChestTimerRules::ParticipantProgressFor(player->GetFlagForParticipantChestCount());
        if (auto* text = _flagAmount.Get()) text->SetText(progress.flagText);
        if (auto* fill = _barFill.Get()) fill->SetFillAmount(progress.fill);
        SetShown(_progressBar.Get(), progress.showBar);
        SetShown(_openButton.Get(), progress.showOpen);
        // The id is constant, so once the icon holds it this call changes nothing.
        if (auto* chest = _chest.Get()) chest->SetProductId(CHEST_ID);
    }
    UpdateChestTimer();
}

void ParticipantChest::UpdateChestTimer() {
    if (!_locked) return;
    // Counted to the midnight after the refresh: the next midnight of "now" would move on at 00:00 itself
    // and the countdown would never reach zero.
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(_unlockAt - UtcNow());
    if (left.count() <= 0) {
        Refresh();
        return;
    }
    if (auto* label = _timeLabel.Get()) label->SetText(ChestTimerRules::HoursMinutesOrMinutesSeconds(left));
}

void ParticipantChest::Open() {
    // Must come before the claim, or the cards kept as "before" could already include those from
    // the chest.
    GameOptionsManager::Instance()->KeepAllUnlockedCardsBeforeChest();
    PlayerResources()->ClaimParticipantChest();
}

void ParticipantChest::OnOpenParticipantChest(
    const CobbalEngine::Core::IPlayerResourcesManager::Rewards& rewards) {
    auto* options = GameOptionsManager::Instance();
    options->RewardsStacks = {rewards};
    options->ChestsOpened = {CHEST_ID};
    options->ChestTypeOpened = ChestType::Participant;
    // Requested after the rewards, chest id and type are stored, since the new context may read
    // them.
    Contexts()->RequestContextChange(_openChestContextTag);
    Refresh();
}
