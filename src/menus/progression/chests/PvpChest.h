// PvpChest: the panel of the chests won in PvP matches: one slot per held chest, the time until they open
// for free and the open-now price (lobby-only product PVPChest), refreshed once per second.
#pragma once

#include <string>
#include <vector>

#include "MonoBehaviour.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "menus/progression/chests/ChestIcon.h"
#include "ui/Text.h"
#include "ui/framework/FreshSubscription.h"
#include "ui/framework/widgets/XButton.h"

class PvpChest : public rt::MonoBehaviour {
    RT_OBJECT(PvpChest, rt::MonoBehaviour, "PvpChest")
public:
    std::vector<rt::Ref<ChestIcon>> _chests;
    std::vector<rt::Ref<rt::GameObject>> _inactiveLightBeams, _activeLightBeams;
    rt::Ref<rt::GameObject> _noTimeLeftText;
    rt::Ref<rt::Text> _timeLeftText;
    rt::Ref<rt::Text> _currencyPriceLabel;
    rt::Ref<rt::GameObject> _openNowButton;
    rt::Ref<XButton> _button;
    rt::Ref<rt::GameObject> _unlockAfterTimeText;
    rt::Ref<rt::GameObject> _unlockBeforeTimeContainer;
    std::string _openChestContextTag, _purchaseContextTag;

    // The open-now button: free once the timer is over, else through the confirmation popup.
    void ClickBuyButton();
    // Opens every held PvP chest through the lobby; paid unless the timer is over.
    static void UnlockPVPChests(bool timeIsUp);
    void Refresh();
    void UpdatePrice();
    void CheckPriceUpdate();
    void OnOpenPVPChests(const std::vector<std::string>& chestIds,
                         const std::vector<CobbalEngine::Core::IPlayerResourcesManager::Rewards>& rewards);

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_chests", _chests);
        v("_inactiveLightBeams", _inactiveLightBeams);
        v("_activeLightBeams", _activeLightBeams);
        v("_noTimeLeftText", _noTimeLeftText);
        v("_timeLeftText", _timeLeftText);
        v("_currencyPriceLabel", _currencyPriceLabel);
        v("_openNowButton", _openNowButton);
        v("_button", _button);
        v("_unlockAfterTimeText", _unlockAfterTimeText);
        v("_unlockBeforeTimeContainer", _unlockBeforeTimeContainer);
        v("_openChestContextTag", _openChestContextTag);
        v("_purchaseContextTag", _purchaseContextTag);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ForcePriceUpdate();
    float _lastPriceUpdateCheckTime = 0;
    bool _priceUpdateDue = true;
    std::string _lastTimeText;
    int32_t _lastPrice = -1;
    FreshSubscription _openSubscription;
};
