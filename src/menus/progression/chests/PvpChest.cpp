/*
 * Shows the held PvP chests with their timer and price, and starts their opening. Refresh fills
 * the slots and then calls UpdatePrice, which Update also reaches through CheckPriceUpdate about
 * once per second. A click either unlocks for free or starts a purchase, depending on the timer.
 * The opening result arrives through the subscription made in OnEnable, is stored in
 * GameOptionsManager for the next context, and the panel is refreshed.
 */
#include "menus/progression/chests/PvpChest.h"

#include "GameObject.h"
#include "Time.h"
#include "gamedata/CatalogRecords.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/ITutorialManager.h"
#include "playerrecord/Player.h"
#include "menus/progression/ProgressionScreenServices.h"
#include "menus/progression/chests/ChestTimerRules.h"
#include "menus/progression/chests/LobbyProductPurchase.h"
#include "net/shared/UlmMessageEnums.h"
#include "services/notifications/PushNotificationsManager.h"

using namespace ProgressionScreens;

namespace {
void ShowOnChest(rt::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
// Null past the end, which ShowOnChest ignores, so the beam lists may be shorter than _chests.
rt::GameObject* At(const std::vector<rt::Ref<rt::GameObject>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}
// False while the tutorial manager is absent or its tutorials are not loaded, so the timer then
// runs normally.
bool FirstTimeTutorialHoldsTimer() {
    auto* tutorials = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ITutorialManager>();
    return tutorials && tutorials->HasTutorialBeenLoaded() &&
           !tutorials->HasCompletedTutorialOfType(Kyr::Ulm::UlmMessageEnums::TutorialType::Ftue);
}
}  // namespace

void PvpChest::OnEnable() {
    _openSubscription = PlayerResources()->onOpenPVPChests().Subscribe(
        [this](const std::vector<std::string>& ids,
               const std::vector<CobbalEngine::Core::IPlayerResourcesManager::Rewards>& r) {
            OnOpenPVPChests(ids, r);
        });
    // Refresh below updates the price at once; the flag set here also makes the next Update do so
    // without waiting out the interval.
    ForcePriceUpdate();
    Refresh();
}

void PvpChest::OnDisable() {
    _openSubscription.Reset();
}

void PvpChest::Update() {
    CheckPriceUpdate();
}

void PvpChest::ForcePriceUpdate() {
    _priceUpdateDue = true;
}

void PvpChest::CheckPriceUpdate() {
    const float now = rt::Time::GetTime();
    if (!_priceUpdateDue && now - _lastPriceUpdateCheckTime <= 1.0f) return;
    _priceUpdateDue = false;
    // Counted from this check, forced or not, so a forced update restarts the one-second wait.
    _lastPriceUpdateCheckTime = now;
    UpdatePrice();
}

void PvpChest::Refresh() {
    auto* player = PlayerResources();
    const int32_t held = player->GetCurrentPvpChestsCount();
    for (size_t i = 0; i < _chests.size(); ++i) {
        std::string name;
        // Slots at or past the held count keep an empty name. With 2 chests held and 4 slots,
        // slots 0 and 1 are lit and slots 2 and 3 show the inactive beam.
        if (static_cast<int32_t>(i) < held) name = player->GetPvpChestName(static_cast<int32_t>(i));
        auto* icon = _chests[i].Get();
        // An empty name is not passed on; the icon is merely hidden and keeps its former id.
        if (icon && !name.empty()) icon->SetProductId(name);
        if (icon) icon->GetGameObject()->SetActive(!name.empty());
        ShowOnChest(At(_inactiveLightBeams, i), name.empty());
        ShowOnChest(At(_activeLightBeams, i), !name.empty());
    }
    ShowOnChest(_openNowButton.Get(), held > 0);
    if (auto* button = _button.Get()) button->SetInteractable(held > 0);
    UpdatePrice();
}

void PvpChest::UpdatePrice() {
    using namespace std::chrono;
    auto* player = PlayerResources();
    // Without chests there is no timer to show, so the remaining time and price widgets are left
    // as they are.
    if (player->GetCurrentPvpChestsCount() <= 0) {
        ShowOnChest(_noTimeLeftText.Get(), false);
        return;
    }
    std::string value;
    const auto* next = player->GetNextPvpChestTime();
    const auto* start = player->GetStartPvpChestTime();
    const auto n = next ? next->ToDateTime() : std::nullopt;
    const auto s = start ? start->ToDateTime() : std::nullopt;
    // The tutorial holds the timer at its full length, which only a record with the timer's start knows;
    // without one (the offline record keeps none) the timer runs as it does after the tutorial.
    if (FirstTimeTutorialHoldsTimer() && n && s) {
        // The full span from start to opening, without the extra minute: 10:00 to 14:00 reads "4h
        // 0m" however late it is.
        value = ChestTimerRules::HoursMinutesOrMinutesSeconds(duration_cast<seconds>(*n - *s));
    } else {
        system_clock::duration remaining{};
        // The call also fills `remaining`, which is used below only when the time is not yet over.
        if (player->HasPVPChestTimeExceeded(remaining)) {
            ShowOnChest(_unlockBeforeTimeContainer.Get(), false);
            ShowOnChest(_unlockAfterTimeText.Get(), true);
            ShowOnChest(_noTimeLeftText.Get(), true);
            return;
        }
        value = ChestTimerRules::PvpChestTimerText(duration_cast<seconds>(remaining));
    }
    ShowOnChest(_noTimeLeftText.Get(), false);
    if (auto* text = _timeLeftText.Get()) {
        text->GetGameObject()->SetActive(true);
        // The text is set only when it differs from the last one. The first value always differs,
        // because _lastTimeText starts empty and a timer text never is.
        if (value != _lastTimeText) text->SetText(value);
        _lastTimeText = std::move(value);
    }
    ShowOnChest(_unlockBeforeTimeContainer.Get(), true);
    ShowOnChest(_unlockAfterTimeText.Get(), false);
    int32_t price = 0;
    // A failed lookup keeps the label as it was. The starting _lastPrice of -1 lets a first price
    // of 0 through as a change.
    if (player->TryGetLobbyPurchasablePrice(LobbyPurchasableId::PVPChest, price) && price != _lastPrice) {
        if (auto* label = _currencyPriceLabel.Get()) label->SetText(std::to_string(price));
        _lastPrice = price;
    }
}

void PvpChest::ClickBuyButton() {
    std::chrono::system_clock::duration remaining{};
    // The timer is asked again at the click, so the choice does not depend on a display that may
    // be up to a second old.
    if (PlayerResources()->HasPVPChestTimeExceeded(remaining)) {
        UnlockPVPChests(true);
        return;
    }
    StartLobbyProductPurchase(LobbyPurchasableId::PVPChest, _purchaseContextTag);
}

void PvpChest::UnlockPVPChests(bool timeIsUp) {
    // The cards are kept before the unlock request, so that those from the chests can still be
    // told from the earlier ones.
    GameOptionsManager::Instance()->KeepAllUnlockedCardsBeforeChest();
    PlayerResources()->UnlockPVPChests(timeIsUp);
}

void PvpChest::OnOpenPVPChests(
    const std::vector<std::string>& chestIds,
    const std::vector<CobbalEngine::Core::IPlayerResourcesManager::Rewards>& rewards) {
    auto& notifications = Kyr::Mobile::Services::PushNotificationsManager::Instance();
    notifications.CancelPVPChestIsReadyToClaim();
    // Three days in milliseconds: 3 x 24 x 3,600 x 1,000.
    notifications.PlayerHasntLaunchedPVPChestTimerFor3Days(259'200'000);
    auto* options = GameOptionsManager::Instance();
    options->RewardsStacks = rewards;
    options->ChestsOpened = chestIds;
    options->ChestTypeOpened = ChestType::PVP;
    // The rewards, ids and type above must be in place first, as the opened context may read them.
    Contexts()->RequestContextChange(_openChestContextTag);
    ForcePriceUpdate();
    Refresh();
}
