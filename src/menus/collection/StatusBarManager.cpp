#include "menus/collection/StatusBarManager.h"

#include "Clock.h"
#include "Time.h"
#include "lobby/offline/record/SerializableDateTime.h"
#include "menus/collection/CollectionServices.h"
#include "menus/collection/StatusBarRules.h"

using namespace Collection;

void StatusBarManager::OnEnable() {
    auto* resources = PlayerResources();
    rt::Ref<StatusBarManager> self(this);
    _recordChanged.Reset();
    _recordChanged = resources->onPlayerObjectChanged().Subscribe([self] {
        if (auto* s = self.Get()) s->RefreshUI();
    });
    _chestCurrency.Reset();
    _chestCurrency = resources->onOpenChestCurrency().Subscribe([self](int32_t, int32_t) {
        if (auto* s = self.Get()) s->RefreshUI();
    });
    RefreshUI();
}

void StatusBarManager::OnDisable() {
    if (!_canDisable) return;
    _recordChanged.Reset();
    _chestCurrency.Reset();
}

void StatusBarManager::RefreshUI() {
    auto* resources = PlayerResources();
    if (auto* t = _hardCurrencyText.Get()) t->SetText(std::to_string(resources->GetHardCurrency()));
    if (auto* t = _softCurrencyText.Get()) t->SetText(std::to_string(resources->GetSoftCurrency()));
    if (auto* t = _levelText.Get()) t->SetText(std::to_string(resources->GetCurrentPlayerLevel()));
}

void NavBarFreeChestNotification::OnEnable() {
    rt::Ref<NavBarFreeChestNotification> self(this);
    _freeChestOpened.Reset();
    _freeChestOpened = PlayerResources()->onOpenFreeChest().Subscribe([self](const auto&) {
        if (auto* s = self.Get()) s->Refresh();
    });
    Refresh();
}

void NavBarFreeChestNotification::Refresh() {
    const auto* next = PlayerResources()->GetNextFreeChestTime();
    const auto now = std::chrono::floor<std::chrono::seconds>(rt::Clock::Current().UtcNow());
    if (auto* image = _notificationImg.Get())
        image->SetEnabled(FreeChestClaimable(next ? next->ToDateTime() : std::nullopt, now));
    _lastRefreshTime = rt::Time::GetTime();
}

void NavBarFreeChestNotification::Update() {
    if (rt::Time::GetTime() - _lastRefreshTime > 1.f) Refresh();
}
