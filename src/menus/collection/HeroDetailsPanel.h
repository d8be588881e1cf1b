// HeroDetailsPanel: the full-screen panel of one hero: name, description, power, level, stats gauges, the
// costs of the next upgrade and the upgrade and use buttons. The request, its answer and both animations are
// UpgradeDetailsPanel's; here the portrait takes the card tile's place. Each gauge in use remembers the stat
// it shows, so the upgrade animation moves the same gauges the refresh filled.
#pragma once

#include <string>
#include <vector>

#include "cardmodel/Hero.h"
#include "input/Input.h"
#include "menus/collection/GaugeRules.h"
#include "menus/collection/UpgradeDetailsPanel.h"

class HeroDetailsPanel : public UpgradeDetailsPanel<HeroDetailsPanel> {
    RT_OBJECT(HeroDetailsPanel, CobbalEngine::Core::NamedMonoBehaviour, "HeroDetailsPanel")
public:
    using Hero = ProjectVantor::CardModel::Hero;
    // The tutorial's use-button step allows or forbids the use button.
    static inline bool CanEnableUseButton = true;
    static constexpr rt::KeyCode kSimulateSuccessKey = rt::KeyCode::D;  // developer builds

    rt::Ref<rt::Text> _heroName, _heroDescription, _heroSkillDescription, _heroLevel, _badgeLevelValue;
    rt::Ref<rt::Text> _hero_CollectedLabel, _hero_CollectedCount, _hero_NeededLabel, _hero_NeededCount,
        _heroDuplicates;
    rt::Ref<rt::Image> _heroIllustration, _imageFlashingEffect, _heroDuplicatesFill;
    rt::Ref<rt::GameObject> _useBtn, _belowIconUpgradeVisual, _belowIconDuplicatesCountVisual;

    void OpenPanel(Hero* hero);
    void UseBtn();
    void RefreshUI();

    Hero* CurrentHero() const { return _currentHero; }
    size_t GaugesInUse() const override { return _gaugeStats.size(); }
    // The stat each gauge in use shows, in gauge order.
    const std::vector<HeroStatsGaugeInfoType>& GaugeStats() const { return _gaugeStats; }
    // The gauge triple of a stat at the given hero levels.
    Collection::StatTriple StatValues(HeroStatsGaugeInfoType stat, int32_t level, int32_t next,
                                      int32_t max) const;

    template <class V>
    void Reflect(V& v) {
        UpgradeDetailsPanel::Reflect(v);
        v("_heroGrowingFactor", _growingFactor);
        v("_heroFlashingDuration", _tuning.cardFlashingDuration);
        v("_heroFlashingSparkleDuration", _flashingSparkleDuration);
        v("_heroName", _heroName);
        v("_heroDescription", _heroDescription);
        v("_heroSkillDescription", _heroSkillDescription);
        v("_heroLevel", _heroLevel);
        v("_badgeLevelValue", _badgeLevelValue);
        v("_hero_CollectedLabel", _hero_CollectedLabel);
        v("_hero_CollectedCount", _hero_CollectedCount);
        v("_hero_NeededLabel", _hero_NeededLabel);
        v("_hero_NeededCount", _hero_NeededCount);
        v("_heroDuplicates", _heroDuplicates);
        v("_heroIllustration", _heroIllustration);
        v("_imageFlashingEffect", _imageFlashingEffect);
        v("_heroDuplicatesFill", _heroDuplicatesFill);
        v("_useBtn", _useBtn);
        v("_belowIconUpgradeVisual", _belowIconUpgradeVisual);
        v("_belowIconDuplicatesCountVisual", _belowIconDuplicatesCountVisual);
    }

protected:
    bool HasItem() const override { return _currentHero != nullptr; }
    int32_t ItemLevel() const override;
    StoppedUpgradeReason CanUpgradeItem() const override;
    void ItemDuplicates(int32_t& owned, int32_t& required) const override;
    std::shared_ptr<CommonCost> ItemCost() const override;
    int32_t ItemXpGain() const override;
    void SendUpgrade() override;
    bool HeroResources() const override { return true; }
    rt::Text* CollectedCountText() const override { return _hero_CollectedCount.Get(); }
    rt::Text* NeededCountText() const override { return _hero_NeededCount.Get(); }
    void DrawDuplicateIcon() override;
    void OnUpgradeUIRefreshed(bool displayUpgrade, bool canUpgrade) override;
    void RedrawAfterUpgrade() override;
    void UpgradeBarStats(size_t i, int32_t level, int32_t next, int32_t max,
                         const UIStatsGaugeAnimInfos& timings) override;
    rt::Transform* GrowingVisual() const override;
    rt::RectTransform* MaterialDestination() const override;
    void PlayFlash() override;
    void ResetVisuals() override;

private:
    int32_t HeroId() const;
    void ResetBarsStats(int32_t level, int32_t next, int32_t max);

    Hero* _currentHero = nullptr;
    std::vector<HeroStatsGaugeInfoType> _gaugeStats;
    std::vector<const HeroStatsGaugeInfo*> _gaugeInfos;
};
