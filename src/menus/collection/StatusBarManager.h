// StatusBarManager: the main menu's top bar (hard currency, soft currency, player level), redrawn on every
// player-record change; while enabled it also follows the platform's hard and soft currency wallets, and asks
// them for fresh balances after a chest paid out currency. NavBarFreeChestNotification: the badge shown while
// the free chest can be claimed, checked once per second of game time and on each free-chest opening.
#pragma once

#include "MonoBehaviour.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/FreshSubscription.h"

namespace Kyr::Mobile::Services {
class QuessaWallet;
}

class StatusBarManager : public rt::MonoBehaviour {
    RT_OBJECT(StatusBarManager, rt::MonoBehaviour, "StatusBarManager")
public:
    rt::Ref<rt::Text> _softCurrencyText, _hardCurrencyText, _levelText;

    void RefreshUI();
    void RegisterWallets();
    void UnRegisterWallets();
    void UIRefreshWallet(const Kyr::Mobile::Services::QuessaWallet& wallet);
    void RefreshWallets();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_softCurrencyText", _softCurrencyText);
        v("_hardCurrencyText", _hardCurrencyText);
        v("_levelText", _levelText);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override { _canDisable = false; }

private:
    void RegisterWallet(Kyr::Mobile::Services::QuessaWallet* wallet, FreshSubscription& token);

    bool _canDisable = true;
    FreshSubscription _recordChanged, _chestCurrency, _hardWallet, _softWallet;
};

class NavBarFreeChestNotification : public rt::MonoBehaviour {
    RT_OBJECT(NavBarFreeChestNotification, rt::MonoBehaviour, "NavBarFreeChestNotification")
public:
    rt::Ref<rt::Image> _notificationImg;

    void Refresh();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_notificationImg", _notificationImg);
    }

protected:
    void OnEnable() override;
    void OnDisable() override { _freeChestOpened.Reset(); }
    void Update() override;

private:
    float _lastRefreshTime = 0.f;
    FreshSubscription _freeChestOpened;
};
