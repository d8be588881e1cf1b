// HeroDetailsPanel: the full-screen panel of one hero: name, description, power, level, stats gauges, the
// costs of the next upgrade and the upgrade and use buttons. As the card panel, an upgrade press either
// sends the request and plays the success animation once the record shows the hero's level raised (nothing
// else counts as the answer), or blinks what is missing. Each gauge in use remembers the stat it shows, so
// the upgrade animation moves the same gauges the refresh filled.
#pragma once

#include <string>
#include <vector>

#include "cardmodel/Hero.h"
#include "engine/core/MonoSingleton.h"
#include "menus/collection/CardUpgradeRules.h"
#include "menus/collection/GaugeRules.h"
#include "menus/collection/UIStatsGauge.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/FreshSubscription.h"
#include "ui/framework/contexts/ChangeContext.h"

class HeroDetailsPanel : public CobbalEngine::Core::MonoSingleton<HeroDetailsPanel> {
    RT_OBJECT(HeroDetailsPanel, CobbalEngine::Core::NamedMonoBehaviour, "HeroDetailsPanel")
public:
    static constexpr const char* LEVEL_TEXT_KEY = "menu_level";
    using Hero = ProjectVantor::CardModel::Hero;
    // The tutorial's use-button step allows or forbids the use button.
    static inline bool CanEnableUseButton = true;

    rt::Ref<rt::Text> _heroName, _heroDescription, _heroSkillDescription, _heroLevel, _badgeLevelValue;
    rt::Ref<rt::Text> _hero_CollectedLabel, _hero_CollectedCount, _hero_NeededLabel, _hero_NeededCount, _xpValue,
        _heroDuplicates;
    rt::Ref<rt::Image> _heroIllustration, _imageFlashingEffect, _heroDuplicatesFill;
    rt::Ref<rt::GameObject> _useBtn, _upgradeButton, _upgradeButtonDisabledOverlay, _xpBadge, _resourceSection,
        _belowIconUpgradeVisual, _belowIconDuplicatesCountVisual;
    rt::Ref<ChangeContext> _context;
    rt::Ref<rt::Text> _duplicateUpgradeCost, _scUpgradeCost, _ressource1UpgradeCost, _ressource2UpgradeCost,
        _ressource3UpgradeCost;
    rt::Ref<rt::GameObject> _duplicateIcon, _scIcon, _ressource1Icon, _ressource2Icon, _ressource3Icon;
    std::vector<rt::Ref<UIStatsGauge>> _uiStatsGauges;
    std::string _playerLevelUpContext;
    rt::Color _brownColor = rt::Color(0.55f, 0.35f, 0.2f, 1), _greenColor = rt::Color(0.2f, 0.8f, 0.2f, 1);
    rt::Ref<rt::Image> _upgradeBtnEffectImage, _upgradeBtnDisabledEffectImage;
    std::vector<rt::Ref<rt::Graphic>> _failureAllGraphics, _failureShowWhenMissingDuplicates,
        _failureShowWhenMissingSC, _failureShowWhenMissingResTier1, _failureShowWhenMissingResTier2,
        _failureShowWhenMissingResTier3;
    rt::Color _successBtnFlashingColor = rt::Color(1, 1, 1, 1);
    rt::Color _failureFlashingColor = rt::Color(1, 0, 0, 1);
    Collection::UpgradeTuning _tuning;

    void OpenPanel(Hero* hero);
    void ClosePanel() { ResetAnimation(); }
    void UpgradeBtn();
    void UseBtn();
    void DoFailureAnimation(StoppedUpgradeReason reason);
    void SimulateSuccess();
    void RefreshUI();
    void ResetAnimation();

    Hero* CurrentHero() const { return _currentHero; }
    bool IsAnimating() const { return _success.Running() || _failure.Running(); }
    bool IsWaitingForAnswer() const { return _waitingForAnswer.Active(); }
    // The stat each gauge in use shows, in gauge order.
    const std::vector<HeroStatsGaugeInfoType>& GaugeStats() const { return _gaugeStats; }
    // The gauge triple of a stat at the given hero levels.
    Collection::StatTriple StatValues(HeroStatsGaugeInfoType stat, int32_t level, int32_t next, int32_t max) const;

    template <class V>
    void Reflect(V& v) {
        NamedMonoBehaviour::Reflect(v);
        v("_heroName", _heroName);
        v("_heroDescription", _heroDescription);
        v("_heroSkillDescription", _heroSkillDescription);
        v("_heroLevel", _heroLevel);
        v("_badgeLevelValue", _badgeLevelValue);
        v("_hero_CollectedLabel", _hero_CollectedLabel);
        v("_hero_CollectedCount", _hero_CollectedCount);
        v("_hero_NeededLabel", _hero_NeededLabel);
        v("_hero_NeededCount", _hero_NeededCount);
        v("_xpValue", _xpValue);
        v("_heroDuplicates", _heroDuplicates);
        v("_heroIllustration", _heroIllustration);
        v("_imageFlashingEffect", _imageFlashingEffect);
        v("_heroDuplicatesFill", _heroDuplicatesFill);
        v("_useBtn", _useBtn);
        v("_upgradeButton", _upgradeButton);
        v("_upgradeButtonDisabledOverlay", _upgradeButtonDisabledOverlay);
        v("_xpBadge", _xpBadge);
        v("_resourceSection", _resourceSection);
        v("_belowIconUpgradeVisual", _belowIconUpgradeVisual);
        v("_belowIconDuplicatesCountVisual", _belowIconDuplicatesCountVisual);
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
        v("_uiStatsGauges", _uiStatsGauges);
        v("_playerLevelUpContext", _playerLevelUpContext);
        v("_upgradeBtnEffectImage", _upgradeBtnEffectImage);
        v("_upgradeBtnDisabledEffectImage", _upgradeBtnDisabledEffectImage);
        v("_failureAllGraphics", _failureAllGraphics);
        v("_failureShowWhenMissingDuplicates", _failureShowWhenMissingDuplicates);
        v("_failureShowWhenMissingSC", _failureShowWhenMissingSC);
        v("_failureShowWhenMissingResTier1", _failureShowWhenMissingResTier1);
        v("_failureShowWhenMissingResTier2", _failureShowWhenMissingResTier2);
        v("_failureShowWhenMissingResTier3", _failureShowWhenMissingResTier3);
    }

protected:
    void OnDisable() override;
    void Update() override;

private:
    void RefreshUpgradeUI(bool displayUpgrade, bool canUpgrade);
    void DisplayCostIcons(bool hide, StoppedUpgradeReason reason);
    void ResetBarsStats();
    void UpgradeBarStats(int32_t level, int32_t next, int32_t max);
    void OnRecordChanged();
    void ApplySuccessStep(Collection::SuccessStep step);
    void StartFailure(StoppedUpgradeReason reason);
    void ApplyFailureFrame(const Collection::FailureFrame& frame);
    int32_t HeroId() const;
    std::vector<int32_t> Levels() const;  // level, next, maximum

    Hero* _currentHero = nullptr;
    int32_t _currentHeroLevel = -1, _requestedFromLevel = 0, _currentPlayerLevel = 0;
    bool _currentHeroCanUpgrade = false;
    std::vector<HeroStatsGaugeInfoType> _gaugeStats;
    std::vector<const HeroStatsGaugeInfo*> _gaugeInfos;
    Collection::CostAreaView _costView;
    Collection::SuccessTimeline _success;
    Collection::FailureTimeline _failure;
    std::vector<rt::Ref<rt::Graphic>> _failureGraphicsToHide;
    FreshSubscription _waitingForAnswer;
};
