#include "menus/collection/HeroDetailsPanel.h"

#include <algorithm>
#include <charconv>

#include "GameObject.h"
#include "Log.h"
#include "Time.h"
#include "cardmodel/Card.h"
#include "cardmodel/TaggedValuesNode.h"
#include "content/data/CommonCost.h"
#include "menus/collection/CollectionServices.h"
#include "lobby/offline/record/Player.h"
#include "menus/collection/DeckRules.h"
#include "menus/collection/TileUpgradeState.h"

using namespace Collection;

namespace {

void Activate(const rt::Ref<rt::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
void Write(const rt::Ref<rt::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}
void Tint(const rt::Ref<rt::Text>& text, bool red) {
    if (auto* t = text.Get()) t->SetColor(red ? rt::Color(1, 0, 0, 1) : rt::Color(1, 1, 1, 1));
}
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'a' && x <= 'z' ? x - 32 : x) == (y >= 'a' && y <= 'z' ? y - 32 : y);
           });
}

// The power card's first "STRENGTH" value at a hero level; 0 when absent or not a number.
int32_t Strength(const ProjectVantor::CardModel::Card* power, int32_t heroLevel) {
    const auto* node = power ? power->TaggedValues() : nullptr;
    if (!node) return 0;
    for (const auto& entry : node->m_allTaggedValues) {
        if (!EqualsIgnoringCase(entry.m_tag, "STRENGTH")) continue;
        const int32_t index = heroLevel - 1;
        if (index < 0 || index >= static_cast<int32_t>(entry.m_values.size())) return 0;
        const std::string& text = entry.m_values[index];
        float value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() ? static_cast<int32_t>(value) : 0;
    }
    return 0;
}

}  // namespace

int32_t HeroDetailsPanel::HeroId() const { return _currentHero ? _currentHero->GetUniqueIdHashCode() : 0; }

std::vector<int32_t> HeroDetailsPanel::Levels() const {
    auto* resources = PlayerResources();
    const int32_t level = resources->GetHeroLevel(HeroId());
    const int32_t max = resources->GetGadgetsAndHeroesMaxLevel();
    return {level, std::min(level + 1, max), max};
}

StatTriple HeroDetailsPanel::StatValues(HeroStatsGaugeInfoType stat, int32_t level, int32_t next,
                                        int32_t max) const {
    if (!_currentHero) return {};
    const Hero* hero = _currentHero;
    HeroStatSources sources;
    sources.baseHealth = [hero](int32_t l, int32_t p) { return hero->GetBaseHealth(l, p); };
    sources.timeToFullHealth = [hero](int32_t l, int32_t p) { return hero->GetTimeToFullHealth(l, p); };
    sources.armorBaseHealth = [hero](int32_t l, int32_t p) { return hero->GetArmorBaseHealth(l, p); };
    sources.strength = [hero](int32_t l) { return Strength(hero->PowerCard(), l); };
    auto* resources = PlayerResources();
    return HeroStatTriple(static_cast<HeroStat>(stat), sources, level, next, max,
                          resources->GetCurrentPlayerLevel(), resources->GetMaxPlayerLevel());
}

void HeroDetailsPanel::OpenPanel(Hero* hero) {
    ResetAnimation();
    _currentHero = hero;
    _currentHeroLevel = -1;
    RefreshUI();
    if (auto* context = _context.Get()) context->RequestContextChange();
}

void HeroDetailsPanel::RefreshUI() {
    if (!_currentHero) return;
    auto* resources = PlayerResources();
    const auto* deck = resources->GetCurrentDeck();
    const bool isDeckHero = deck && deck->m_heroIdHashCode == HeroId();
    Activate(_useBtn, CanEnableUseButton && !isDeckHero);
    Write(_heroName, Localize(_currentHero->NameLocalizationKey()));
    if (_heroIllustration) _heroIllustration->SetSprite(Assets()->GetIcon(_currentHero->Visual()));
    Write(_heroDescription, Localize(_currentHero->DescriptionLocalizationKey()));
    Write(_heroSkillDescription,
          _currentHero->PowerCard() ? Localize(_currentHero->PowerCard()->NameKey()) : std::string());
    const std::vector<int32_t> levels = Levels();
    _currentHeroLevel = levels[0];
    Write(_heroLevel, LevelLine(Localize(LEVEL_TEXT_KEY), levels[0]));
    Write(_badgeLevelValue, std::to_string(levels[0]));
    ResetBarsStats();
    if (levels[0] >= levels[2]) {
        RefreshUpgradeUI(false, false);
        DisplayCostIcons(true, StoppedUpgradeReason::None);
    } else {
        const StoppedUpgradeReason reason = resources->CanUpgradeHero(HeroId());
        RefreshUpgradeUI(true, reason == StoppedUpgradeReason::None);
        DisplayCostIcons(false, reason);
    }
}

void HeroDetailsPanel::ResetBarsStats() {
    _gaugeStats.clear();
    _gaugeInfos.clear();
    const std::vector<int32_t> levels = Levels();
    size_t used = 0;
    for (HeroStatsGaugeInfo* info : Assets()->GetAllHeroStatsGaugeInfo()) {
        if (!info) continue;
        if (used >= _uiStatsGauges.size()) {
            rt::Log::Error("Not enough stats gauges to display all stats for hero " + _currentHero->Name());
            break;
        }
        const StatTriple triple = StatValues(info->m_type, levels[0], levels[1], levels[2]);
        if (!triple.Shown()) continue;
        UIStatsGauge* gauge = _uiStatsGauges[used].Get();
        if (!gauge) break;
        gauge->GetGameObject()->SetActive(true);
        gauge->SetGaugeInfoAndValues(static_cast<int>(used), triple.current, triple.next, triple.max, info);
        _gaugeStats.push_back(info->m_type);
        _gaugeInfos.push_back(info);
        ++used;
    }
    for (size_t i = used; i < _uiStatsGauges.size(); ++i)
        if (_uiStatsGauges[i]) _uiStatsGauges[i]->GetGameObject()->SetActive(false);
}

void HeroDetailsPanel::UpgradeBarStats(int32_t level, int32_t next, int32_t max) {
    for (size_t i = 0; i < _gaugeStats.size() && i < _uiStatsGauges.size(); ++i) {
        UIStatsGauge* gauge = _uiStatsGauges[i].Get();
        if (!gauge) continue;
        const StatTriple triple = StatValues(_gaugeStats[i], level, next, max);
        const UIStatsGaugeAnimInfos timings(
            _tuning.statsAnimBlueMoveBackDuration, _tuning.statsAnimBlueUpdateDuration,
            _tuning.statsAnimBluePopDuration, _tuning.statsAnimGreenUpdateDuration,
            _tuning.statsAnimBlueDelay + _tuning.statsAnimBlueDelayStep * static_cast<float>(i),
            _tuning.statsAnimGreenDelay, 0.2f, false);
        gauge->SetGaugeInfoAndValuesAnimated(triple.current, triple.next, triple.max, _gaugeInfos[i], timings);
    }
}

void HeroDetailsPanel::RefreshUpgradeUI(bool displayUpgrade, bool canUpgrade) {
    Activate(_upgradeButton, displayUpgrade);
    Activate(_upgradeButtonDisabledOverlay, displayUpgrade && !canUpgrade);
    Activate(_xpBadge, displayUpgrade && canUpgrade);
    Activate(_belowIconUpgradeVisual, displayUpgrade && canUpgrade);
    Activate(_belowIconDuplicatesCountVisual, displayUpgrade && !canUpgrade);
    if (canUpgrade) {
        Write(_xpValue, "+" + std::to_string(PlayerResources()->GetUpgradeHeroXPGain(HeroId())));
        return;
    }
    int32_t owned = 0, required = 0;
    PlayerResources()->GetHeroesForUpgrade(HeroId(), owned, required);
    Write(_heroDuplicates, std::to_string(owned) + "/" + std::to_string(required));
    // With nothing required the bar is full.
    if (_heroDuplicatesFill)
        _heroDuplicatesFill->SetFillAmount(required == 0 ? 1.f : GaugeFraction(owned, required));
}

void HeroDetailsPanel::DisplayCostIcons(bool hide, StoppedUpgradeReason reason) {
    auto* resources = PlayerResources();
    int32_t owned = 0, required = 0;
    resources->GetHeroesForUpgrade(HeroId(), owned, required);
    UpgradeCost cost;
    if (auto record = resources->GetUpgradeHeroCost(HeroId()))
        cost = {record->SC, record->ResourceTier1, record->ResourceTier2, record->ResourceTier3};
    _costView = CostArea(hide, reason, owned, required, cost);
    const CostAreaView& v = _costView;
    Activate(_duplicateIcon, v.showDuplicates);
    if (_duplicateIcon)
        if (auto* image = _duplicateIcon->GetComponent<rt::Image>())
            image->SetSprite(Assets()->GetIcon(_currentHero->Visual()));
    Activate(_scIcon, v.showSc);
    Activate(_ressource1Icon, v.showTier1);
    Activate(_ressource2Icon, v.showTier2);
    Activate(_ressource3Icon, v.showTier3);
    if (!hide) {
        Write(_hero_CollectedCount, v.collected);
        Write(_hero_NeededCount, v.needed);
        Write(_duplicateUpgradeCost, std::to_string(required));
        Write(_scUpgradeCost, std::to_string(cost.sc));
        Write(_ressource1UpgradeCost, std::to_string(cost.tier1));
        Write(_ressource2UpgradeCost, std::to_string(cost.tier2));
        Write(_ressource3UpgradeCost, std::to_string(cost.tier3));
        Tint(_duplicateUpgradeCost, v.redDuplicates);
        Tint(_scUpgradeCost, v.redSc);
        Tint(_ressource1UpgradeCost, v.redTier1);
        Tint(_ressource2UpgradeCost, v.redTier2);
        Tint(_ressource3UpgradeCost, v.redTier3);
    }
    if (auto* t = _hero_CollectedCount.Get()) t->SetColor(v.collectedBelowRequirement ? _brownColor : _greenColor);
}

void HeroDetailsPanel::UpgradeBtn() {
    if (IsAnimating() || !_currentHero) return;
    auto* resources = PlayerResources();
    const StoppedUpgradeReason reason = resources->CanUpgradeHero(HeroId());
    if (reason != StoppedUpgradeReason::None) {
        StartFailure(reason);
        return;
    }
    _currentPlayerLevel = resources->GetCurrentPlayerLevel();
    _requestedFromLevel = resources->GetHeroLevel(HeroId());
    _waitingForAnswer.Reset();
    rt::Ref<HeroDetailsPanel> self(this);
    _waitingForAnswer = resources->onPlayerObjectChanged().Subscribe([self] {
        if (auto* s = self.Get()) s->OnRecordChanged();
    });
    rt::Log::Info("Upgrading now");
    resources->UpgradeHero(HeroId());
}

// The upgrade's own answer is the hero's level rising; any other record change keeps the panel waiting.
void HeroDetailsPanel::OnRecordChanged() {
    if (!_currentHero || PlayerResources()->GetHeroLevel(HeroId()) <= _requestedFromLevel) return;
    _waitingForAnswer.Reset();
    if (!IsAnimating()) _success.Start(static_cast<int32_t>(_gaugeStats.size()));
}

void HeroDetailsPanel::SimulateSuccess() {
    _currentPlayerLevel = PlayerResources()->GetCurrentPlayerLevel();
    _success.Start(static_cast<int32_t>(_gaugeStats.size()));
}

void HeroDetailsPanel::DoFailureAnimation(StoppedUpgradeReason reason) {
    if (!IsAnimating()) StartFailure(reason);
}

void HeroDetailsPanel::UseBtn() {
    if (_currentHero) PlayerResources()->UpdateCurrentDeckHero(_currentHero);
    Contexts()->RequestContextBack();
}

void HeroDetailsPanel::StartFailure(StoppedUpgradeReason reason) {
    if (IsAnimating()) return;
    _failure = FailureTimeline(_tuning.failureFlashingDuration);
    _failure.Start(reason);
    _failureGraphicsToHide = _failureAllGraphics;
    const std::pair<StoppedUpgradeReason, const std::vector<rt::Ref<rt::Graphic>>*> lists[] = {
        {StoppedUpgradeReason::NotEnoughDuplicates, &_failureShowWhenMissingDuplicates},
        {StoppedUpgradeReason::NotEnoughSoftCurrency, &_failureShowWhenMissingSC},
        {StoppedUpgradeReason::NotEnoughResTier1, &_failureShowWhenMissingResTier1},
        {StoppedUpgradeReason::NotEnoughResTier2, &_failureShowWhenMissingResTier2},
        {StoppedUpgradeReason::NotEnoughResTier3, &_failureShowWhenMissingResTier3},
    };
    for (const auto& [flag, list] : lists) {
        if (Has(reason, flag)) continue;
        std::erase_if(_failureGraphicsToHide, [&](const rt::Ref<rt::Graphic>& g) {
            return std::any_of(list->begin(), list->end(), [&](const auto& o) { return o.Get() == g.Get(); });
        });
    }
    if (auto* image = _upgradeBtnDisabledEffectImage.Get()) {
        image->SetEnabled(_failure.Blinking());
        rt::Color c = _failureFlashingColor;
        c.a = 0;
        image->SetColor(c);
    }
}

void HeroDetailsPanel::ApplyFailureFrame(const FailureFrame& frame) {
    auto* image = _upgradeBtnDisabledEffectImage.Get();
    auto setAlpha = [&](float alpha) {
        for (auto& g : _failureGraphicsToHide)
            if (auto* graphic = g.Get()) {
                rt::Color c = graphic->GetColor();
                c.a = alpha;
                graphic->SetColor(c);
            }
    };
    if (frame.finished) {
        if (image) {
            image->SetEnabled(false);
            image->SetColor(rt::Color(1, 1, 1, 1));
        }
        setAlpha(1.f);
        return;
    }
    if (image) {
        rt::Color c = _failureFlashingColor;
        c.a = _failureFlashingColor.a * frame.buttonWeight;
        image->SetColor(c);
    }
    setAlpha(frame.alpha);
}

void HeroDetailsPanel::ApplySuccessStep(SuccessStep step) {
    auto* resources = PlayerResources();
    switch (step) {
        case SuccessStep::Start:
            _currentHeroLevel = resources->GetHeroLevel(HeroId());
            _currentHeroCanUpgrade = resources->CanUpgradeHero(HeroId()) == StoppedUpgradeReason::None;
            break;
        case SuccessStep::FlyMaterials:
            if (auto* image = _upgradeBtnEffectImage.Get()) {
                image->SetEnabled(true);
                image->SetColor(_successBtnFlashingColor);
            }
            Activate(_resourceSection, false);
            break;
        case SuccessStep::ButtonFlashEnd:
            if (auto* image = _upgradeBtnEffectImage.Get()) image->SetEnabled(false);
            break;
        case SuccessStep::CardFlash:
            break;
        case SuccessStep::RefreshCosts: {
            Activate(_resourceSection, true);
            const int32_t max = resources->GetGadgetsAndHeroesMaxLevel();
            const StoppedUpgradeReason reason = resources->CanUpgradeHero(HeroId());
            RefreshUpgradeUI(_currentHeroLevel != max, reason == StoppedUpgradeReason::None);
            DisplayCostIcons(_currentHeroLevel == max, reason);
            Write(_heroLevel, LevelLine(Localize(LEVEL_TEXT_KEY), _currentHeroLevel));
            Write(_badgeLevelValue, std::to_string(_currentHeroLevel));
            break;
        }
        case SuccessStep::UpgradeGauges: {
            const std::vector<int32_t> levels = Levels();
            UpgradeBarStats(levels[0], levels[1], levels[2]);
            break;
        }
        case SuccessStep::FlyExperience:
        case SuccessStep::FinalStats:
            break;
        case SuccessStep::ExperienceDone:
            Activate(_xpBadge, _currentHeroCanUpgrade);
            if (_currentHeroCanUpgrade)
                Write(_xpValue, "+" + std::to_string(resources->GetUpgradeHeroXPGain(HeroId())));
            break;
        case SuccessStep::Finished:
            if (resources->GetCurrentPlayerLevel() > _currentPlayerLevel) {
                Contexts()->RequestContextBack();
                Contexts()->RequestContextChange(_playerLevelUpContext);
            }
            break;
    }
}

void HeroDetailsPanel::Update() {
    const float dt = rt::Time::GetDeltaTime();
    if (_success.Running()) {
        for (SuccessStep step : _success.Advance(dt)) ApplySuccessStep(step);
    } else if (_failure.Running()) {
        ApplyFailureFrame(_failure.Advance(dt));
    }
}

void HeroDetailsPanel::ResetAnimation() {
    _success.Reset();
    _failure = FailureTimeline(_tuning.failureFlashingDuration);
    for (auto* image : {_upgradeBtnEffectImage.Get(), _upgradeBtnDisabledEffectImage.Get()})
        if (image) image->SetEnabled(false);
    if (_heroIllustration) {
        rt::Color c = _heroIllustration->GetColor();
        c.a = 1;
        _heroIllustration->SetColor(c);
    }
    if (_imageFlashingEffect) {
        rt::Color c = _imageFlashingEffect->GetColor();
        c.a = 0;
        _imageFlashingEffect->SetColor(c);
    }
}

void HeroDetailsPanel::OnDisable() {
    ResetAnimation();
    _waitingForAnswer.Reset();
}
