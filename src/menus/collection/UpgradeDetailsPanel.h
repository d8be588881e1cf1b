// UpgradeDetailsPanel<T>: what the card and hero details panels share: the upgrade and cost area, the
// request whose only answer is the item's level rising, the success animation (material flights onto the
// item, its shake and growth, the white flash and sparkle, the gauges' staged upgrade, the experience
// flights to the status bar) and the failure blink of what is missing. The phases are SuccessTimeline and
// FailureTimeline; T (the panel) supplies the item's reads and its visuals through the hooks below.
// Explicitly instantiated for CardDetailsPanel and HeroDetailsPanel.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gamedata/CommonCost.h"
#include "engine/core/MonoSingleton.h"
#include "menus/collection/CardUpgradeRules.h"
#include "menus/collection/FlyingResource.h"
#include "menus/collection/UIStatsGauge.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/FreshSubscription.h"
#include "ui/framework/contexts/ChangeContext.h"

template <class T>
class UpgradeDetailsPanel : public CobbalEngine::Core::MonoSingleton<T> {
public:
    static constexpr const char* LEVEL_TEXT_KEY = "menu_level";
    static constexpr rt::Color ColorWhite{1, 1, 1, 1};
    static constexpr rt::Color ColorWhiteTransparent{1, 1, 1, 0};

    rt::Ref<rt::Text> _xpValue;
    rt::Ref<rt::GameObject> _upgradeButton, _upgradeButtonDisabledOverlay, _xpBadge, _resourceSection;
    rt::Ref<rt::GameObject> _xpBadgeTopMenu, _xpTopBarBadge;  // the status bar's level badge and its copy
    rt::Ref<rt::Text> _xpBadgeTopMenuLevelText;
    rt::Ref<ChangeContext> _context;
    rt::Ref<rt::Text> _duplicateUpgradeCost, _scUpgradeCost, _ressource1UpgradeCost, _ressource2UpgradeCost,
        _ressource3UpgradeCost;
    rt::Ref<rt::GameObject> _duplicateIcon, _scIcon, _ressource1Icon, _ressource2Icon, _ressource3Icon;
    std::vector<rt::Ref<UIStatsGauge>> _uiStatsGauge;
    std::vector<rt::Ref<FlyingResource>> _flyingResources;
    rt::Ref<rt::Image> _sparkleImageEffect;
    std::string _playerLevelUpContext;
    rt::Color _brownColor = rt::Color(0.55f, 0.35f, 0.2f, 1), _greenColor = rt::Color(0.2f, 0.8f, 0.2f, 1);
    rt::Ref<rt::Image> _upgradeBtnEffectImage, _upgradeBtnDisabledEffectImage;
    std::vector<rt::Ref<rt::Graphic>> _failureAllGraphics, _failureShowWhenMissingDuplicates,
        _failureShowWhenMissingSC, _failureShowWhenMissingResTier1, _failureShowWhenMissingResTier2,
        _failureShowWhenMissingResTier3;
    rt::Color _successBtnFlashingColor = rt::Color(1, 1, 1, 1);
    rt::Color _failureFlashingColor = rt::Color(1, 0, 0, 1);
    // Named for the card or the hero by each panel's own field list.
    float _growingFactor = 1.33f;  // growth under the arriving materials
    float _flashingSparkleDuration = 1.25f;
    Collection::UpgradeTuning _tuning;

    void ClosePanel() { ResetAnimation(); }
    void UpgradeBtn();
    void DoFailureAnimation(StoppedUpgradeReason reason);
    void SimulateSuccess();
    void ResetAnimation();

    bool IsAnimating() const { return _success.Running() || _failure.Running(); }
    bool IsWaitingForAnswer() const { return _waitingForAnswer.Active(); }
    int32_t SuccessPhase() const { return _success.Phase(); }
    const Collection::CostAreaView& CostView() const { return _costView; }
    // The gauges the last refresh filled, in gauge order.
    virtual size_t GaugesInUse() const = 0;

    template <class V>
    void Reflect(V& v) {
        CobbalEngine::Core::NamedMonoBehaviour::Reflect(v);
        v("_xpValue", _xpValue);
        v("_upgradeButton", _upgradeButton);
        v("_upgradeButtonDisabledOverlay", _upgradeButtonDisabledOverlay);
        v("_xpBadge", _xpBadge);
        v("_resourceSection", _resourceSection);
        v("_xpBadgeTopMenu", _xpBadgeTopMenu);
        v("_xpBadgeTopMenuLevelText", _xpBadgeTopMenuLevelText);
        v("_xpTopBarBadge", _xpTopBarBadge);
        v("_context", _context);
        v("_duplicateUpgradeCost", _duplicateUpgradeCost);
        v("_scUpgradeCost", _scUpgradeCost);
        v("_ressource1UpgradeCost", _ressource1UpgradeCost);
        v("_ressource2UpgradeCost", _ressource2UpgradeCost);
        v("_ressource3UpgradeCost", _ressource3UpgradeCost);
        v("_duplicateIcon", _duplicateIcon);
        v("_scIcon", _scIcon);
        v("_ressource1Icon", _ressource1Icon);
        v("_ressource2Icon", _ressource2Icon);
        v("_ressource3Icon", _ressource3Icon);
        v("_uiStatsGauge", _uiStatsGauge);
        v("_flyingResources", _flyingResources);
        v("_sparkleImageEffect", _sparkleImageEffect);
        v("_playerLevelUpContext", _playerLevelUpContext);
        v("_upgradeBtnEffectImage", _upgradeBtnEffectImage);
        v("_upgradeBtnDisabledEffectImage", _upgradeBtnDisabledEffectImage);
        v("_failureAllGraphics", _failureAllGraphics);
        v("_failureShowWhenMissingDuplicates", _failureShowWhenMissingDuplicates);
        v("_failureShowWhenMissingSC", _failureShowWhenMissingSC);
        v("_failureShowWhenMissingResTier1", _failureShowWhenMissingResTier1);
        v("_failureShowWhenMissingResTier2", _failureShowWhenMissingResTier2);
        v("_failureShowWhenMissingResTier3", _failureShowWhenMissingResTier3);
        v("_successBtnFlashingColor", _successBtnFlashingColor);
        v("_failureFlashingColor", _failureFlashingColor);
        Collection::UpgradeTuning& t = _tuning;
        v("_successBtnFlashingDuration", t.successBtnFlashingDuration);
        v("_matsAnimFlyingDuration", t.matsAnimFlyingDuration);
        v("_matsAnimFlyingCount", t.matsAnimFlyingCount);
        v("_matsAnimFlyingDelay", t.matsAnimFlyingDelay);
        v("_statsAnimBlueMoveBackDuration", t.statsAnimBlueMoveBackDuration);
        v("_statsAnimBlueDelay", t.statsAnimBlueDelay);
        v("_statsAnimBlueDelayStep", t.statsAnimBlueDelayStep);
        v("_statsAnimBlueUpdateDuration", t.statsAnimBlueUpdateDuration);
        v("_statsAnimBluePopDuration", t.statsAnimBluePopDuration);
        v("_statsAnimGreenUpdateDuration", t.statsAnimGreenUpdateDuration);
        v("_statsAnimGreenDelay", t.statsAnimGreenDelay);
        v("_xpAnimStartingDelay", t.xpAnimStartingDelay);
        v("_xpAnimFlyingDuration", t.xpAnimFlyingDuration);
        v("_xpAnimFlyingCount", t.xpAnimFlyingCount);
        v("_xpAnimFlyingDelay", t.xpAnimFlyingDelay);
        v("_failureFlashingDuration", t.failureFlashingDuration);
    }

protected:
    // The item's reads and requests.
    virtual bool HasItem() const = 0;
    virtual int32_t ItemLevel() const = 0;
    virtual StoppedUpgradeReason CanUpgradeItem() const = 0;
    virtual void ItemDuplicates(int32_t& owned, int32_t& required) const = 0;
    virtual std::shared_ptr<CommonCost> ItemCost() const = 0;
    virtual int32_t ItemXpGain() const = 0;
    virtual void SendUpgrade() = 0;
    virtual bool HeroResources() const = 0;
    // The item's parts of the cost area and the redraw once the costs come back.
    virtual rt::Text* CollectedCountText() const = 0;
    virtual rt::Text* NeededCountText() const = 0;
    virtual void DrawDuplicateIcon() {}
    virtual void OnUpgradeUIRefreshed(bool /*displayUpgrade*/, bool /*canUpgrade*/) {}
    virtual void RedrawAfterUpgrade() = 0;
    // Gauge i's staged move to the values at the new levels.
    virtual void UpgradeBarStats(size_t i, int32_t level, int32_t next, int32_t max,
                                 const UIStatsGaugeAnimInfos& timings) = 0;
    // The animated visual (the tile or the portrait), where the materials land, and the white flash.
    virtual rt::Transform* GrowingVisual() const = 0;
    virtual rt::RectTransform* MaterialDestination() const = 0;
    virtual void PlayFlash() = 0;
    virtual void ResetVisuals() = 0;

    void RefreshUpgradeUI(bool displayUpgrade, bool canUpgrade);
    void DisplayCostIcons(bool hide, StoppedUpgradeReason reason);
    // The level, next and maximum levels; next never passes the maximum.
    void ReadLevels(int32_t& level, int32_t& next, int32_t& max) const;
    // The cost area for the level just read: hidden at the maximum level.
    void RefreshUpgradeArea(int32_t level, int32_t max);
    // The sparkle's burst over the item: rises, falls back and fades.
    void PlaySparkle(float riseDuration);

    void OnDisable() override;
    void Update() override;

    int32_t _currentLevel = -1;
    bool _currentCanUpgrade = false;
    std::vector<ResourcesType> _resourcesNeeded;

private:
    void OnRecordChanged();
    // The lobby turned the upgrade down: the panel stops waiting and shows why when it can tell.
    void OnUpgradeRefused();
    void ApplySuccessStep(Collection::SuccessStep step);
    void StartFailure(StoppedUpgradeReason reason);
    void ApplyFailureFrame(const Collection::FailureFrame& frame);
    void FlyMaterials();
    void FlyExperience();
    void UpgradeGauges();

    int32_t _requestedFromLevel = 0;
    int32_t _currentPlayerLevel = 0;
    Collection::CostAreaView _costView;
    Collection::SuccessTimeline _success;
    Collection::FailureTimeline _failure;
    std::vector<rt::Ref<rt::Graphic>> _failureGraphicsToHide;
    FreshSubscription _waitingForAnswer;
    FreshSubscription _upgradeRefused;
    FlyingResourceAnimInfos _matsAnimInfos, _xpAnimInfos;
};
