/*
 * Shows one hero in full and supplies the hero's side of the shared upgrade flow. OpenPanel stores
 * the hero and calls RefreshUI, which writes the texts, reads the current, next and highest level,
 * and fills the gauges through ResetBarsStats. The small Item overrides answer the base class by
 * passing the hero's id to the player's record. The lists _gaugeStats and _gaugeInfos run parallel
 * to the gauges in use, and UpgradeBarStats relies on that to animate the gauges by index.
 */
#include "menus/collection/HeroDetailsPanel.h"

#include <algorithm>
#include <charconv>

#include "GameObject.h"
#include "Log.h"
#include "RectTransform.h"
#include "TransformTweens.h"
#include "cardmodel/Card.h"
#include "cardmodel/TaggedValuesNode.h"
#include "gamedata/CommonCost.h"
#include "playerrecord/Player.h"
#include "menus/collection/CollectionServices.h"
#include "menus/collection/DeckRules.h"
#include "menus/collection/TileUpgradeState.h"
#include "menus/collection/WidgetSetters.h"
#include "ui/UiTweens.h"

using namespace Collection;

namespace {

// The power card's first "STRENGTH" value at a hero level; 0 when absent or not a number.
int32_t Strength(const ProjectVantor::CardModel::Card* power, int32_t heroLevel) {
    // Values are listed from level 1, so level 3 reads m_values[2]. The first matching tag
    // decides: when it has no value for the level the result is 0, and later entries are not
    // looked at.
    const auto* node = power ? power->TaggedValues() : nullptr;
    if (!node) return 0;
    for (const auto& entry : node->m_allTaggedValues) {
        if (!EqualsIgnoringCase(entry.m_tag, "STRENGTH")) continue;
        const int32_t index = heroLevel - 1;
        if (index < 0 || index >= static_cast<int32_t>(entry.m_values.size())) return 0;
        const std::string& text = entry.m_values[index];
        float value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text has to be a number, and its fraction is cut off: "12.9" gives 12, while
        // "12a" gives 0 because parsing stops before the end.
        return error == std::errc() && end == text.data() + text.size() ? static_cast<int32_t>(value) : 0;
    }
    return 0;
}

}  // namespace

int32_t HeroDetailsPanel::HeroId() const {
    // With no hero the id is 0, and the queries below pass that on to the record as it is.
    return _currentHero ? _currentHero->GetUniqueIdHashCode() : 0;
}
int32_t HeroDetailsPanel::ItemLevel() const {
    return PlayerResources()->GetHeroLevel(HeroId());
}
StoppedUpgradeReason HeroDetailsPanel::CanUpgradeItem() const {
    return PlayerResources()->CanUpgradeHero(HeroId());
}
void HeroDetailsPanel::ItemDuplicates(int32_t& owned, int32_t& required) const {
    PlayerResources()->GetHeroesForUpgrade(HeroId(), owned, required);
}
std::shared_ptr<CommonCost> HeroDetailsPanel::ItemCost() const {
    return PlayerResources()->GetUpgradeHeroCost(HeroId());
}
int32_t HeroDetailsPanel::ItemXpGain() const {
    return PlayerResources()->GetUpgradeHeroXPGain(HeroId());
}
void HeroDetailsPanel::SendUpgrade() {
    rt::Log::Info("Upgrading now");
    PlayerResources()->UpgradeHero(HeroId());
}

StatTriple HeroDetailsPanel::StatValues(HeroStatsGaugeInfoType stat, int32_t level, int32_t next,
                                        int32_t max) const {
    if (!_currentHero) return {};
    // The lambdas capture this bare pointer, so the sources are meant for use within this call
    // only. Health and armour depend on hero level and player level, strength on the hero level
    // alone.
    const Hero* hero = _currentHero;
    HeroStatSources sources;
    sources.baseHealth = [hero](int32_t l, int32_t p) { return hero->GetBaseHealth(l, p); };
    sources.timeToFullHealth = [hero](int32_t l, int32_t p) { return hero->GetTimeToFullHealth(l, p); };
    sources.armorBaseHealth = [hero](int32_t l, int32_t p) { return hero->GetArmorBaseHealth(l, p); };
    sources.strength = [hero](int32_t l) { return Strength(hero->PowerCard(), l); };
    auto* resources = PlayerResources();
    // The cast carries the number over unchanged, so HeroStatsGaugeInfoType and HeroStat must
    // number their stats alike.
    return HeroStatTriple(static_cast<HeroStat>(stat), sources, level, next, max,
                          resources->GetCurrentPlayerLevel(), resources->GetMaxPlayerLevel());
}

void HeroDetailsPanel::OpenPanel(Hero* hero) {
    // A running upgrade animation is reset before the hero changes, so that it doesn't go on with
    // the new hero's values. The level stays at -1 until RefreshUI has read the real one, and the
    // context is requested last, when the panel is already filled.
    ResetAnimation();
    _currentHero = hero;
    _currentLevel = -1;
    RefreshUI();
    if (auto* context = _context.Get()) context->RequestContextChange();
}

void HeroDetailsPanel::RefreshUI() {
    if (!_currentHero) return;
    const auto* deck = PlayerResources()->GetCurrentDeck();
    const bool isDeckHero = deck && deck->m_heroIdHashCode == HeroId();
    Activate(_useBtn, CanEnableUseButton && !isDeckHero);
    Write(_heroName, Localize(_currentHero->NameLocalizationKey()));
    if (_heroIllustration) _heroIllustration->SetSprite(Assets()->GetIcon(_currentHero->Visual()));
    Write(_heroDescription, Localize(_currentHero->DescriptionLocalizationKey()));
    Write(_heroSkillDescription,
          _currentHero->PowerCard() ? Localize(_currentHero->PowerCard()->NameKey()) : std::string());
    int32_t level = 0, next = 0, max = 0;
    ReadLevels(level, next, max);
    // Stored because RedrawAfterUpgrade writes the level texts from this field and not from the
    // record.
    _currentLevel = level;
    Write(_heroLevel, LevelLine(Localize(LEVEL_TEXT_KEY), level));
    Write(_badgeLevelValue, std::to_string(level));
    RefreshUpgradeArea(level, max);
    ResetBarsStats(level, next, max);
}

void HeroDetailsPanel::ResetBarsStats(int32_t level, int32_t next, int32_t max) {
    // Both lists are rebuilt together with the gauges, so entry i of each describes gauge i. The
    // hero must not be null here; RefreshUI has checked it.
    _gaugeStats.clear();
    _gaugeInfos.clear();
    size_t used = 0;
    for (HeroStatsGaugeInfo* info : Assets()->GetAllHeroStatsGaugeInfo()) {
        if (!info) continue;
        if (used >= _uiStatsGauge.size()) {
            rt::Log::Error("Not enough stats gauges to display all stats for hero " + _currentHero->Name());
            break;
        }
        const StatTriple triple = StatValues(info->m_type, level, next, max);
        // A stat that isn't shown uses up no gauge. If the second of three stats is skipped, the
        // third goes to gauge 1, and the lists hold two entries.
        if (!triple.Shown()) continue;
        UIStatsGauge* gauge = _uiStatsGauge[used].Get();
        // An unassigned gauge ends the filling instead of being skipped, which keeps the used
        // gauges and the list entries in step.
        if (!gauge) break;
        gauge->GetGameObject()->SetActive(true);
        gauge->SetGaugeInfoAndValues(static_cast<int>(used), triple.current, triple.next, triple.max, info);
        _gaugeStats.push_back(info->m_type);
        _gaugeInfos.push_back(info);
        ++used;
    }
    // Gauges past the last one used may still show stats of an earlier hero, so they are hidden.
    for (size_t i = used; i < _uiStatsGauge.size(); ++i)
        if (_uiStatsGauge[i]) _uiStatsGauge[i]->GetGameObject()->SetActive(false);
}

void HeroDetailsPanel::UpgradeBarStats(size_t i, int32_t level, int32_t next, int32_t max,
                                       const UIStatsGaugeAnimInfos& timings) {
    // The index counts gauges in use, not stats. Both bounds matter, as the lists can be shorter
    // than the row of gauges.
    if (i >= _gaugeStats.size() || i >= _uiStatsGauge.size()) return;
    UIStatsGauge* gauge = _uiStatsGauge[i].Get();
    if (!gauge) return;
    const StatTriple triple = StatValues(_gaugeStats[i], level, next, max);
    gauge->SetGaugeInfoAndValuesAnimated(triple.current, triple.next, triple.max, _gaugeInfos[i], timings);
}

void HeroDetailsPanel::OnUpgradeUIRefreshed(bool displayUpgrade, bool canUpgrade) {
    // The two visuals under the portrait exclude each other: the upgrade marker when an upgrade is
    // possible, the duplicates count when it isn't. In the first case the count is hidden, so its
    // text and bar are not updated.
    Activate(_belowIconUpgradeVisual, displayUpgrade && canUpgrade);
    Activate(_belowIconDuplicatesCountVisual, displayUpgrade && !canUpgrade);
    if (canUpgrade) return;
    int32_t owned = 0, required = 0;
    ItemDuplicates(owned, required);
    Write(_heroDuplicates, std::to_string(owned) + "/" + std::to_string(required));
    // With nothing required the bar is full.
    if (_heroDuplicatesFill)
        _heroDuplicatesFill->SetFillAmount(required == 0 ? 1.f : GaugeFraction(owned, required));
}

void HeroDetailsPanel::DrawDuplicateIcon() {
    if (!_duplicateIcon || !_currentHero) return;
    if (auto* image = _duplicateIcon->GetComponent<rt::Image>())
        image->SetSprite(Assets()->GetIcon(_currentHero->Visual()));
}

void HeroDetailsPanel::RedrawAfterUpgrade() {
    // Only the two level texts are rewritten here; the gauges get their new values from
    // UpgradeBarStats.
    Write(_heroLevel, LevelLine(Localize(LEVEL_TEXT_KEY), _currentLevel));
    Write(_badgeLevelValue, std::to_string(_currentLevel));
}

rt::Transform* HeroDetailsPanel::GrowingVisual() const {
    return _heroIllustration ? _heroIllustration->GetTransform() : nullptr;
}

rt::RectTransform* HeroDetailsPanel::MaterialDestination() const {
    // Null also when the portrait's transform is not a RectTransform.
    return _heroIllustration ? dynamic_cast<rt::RectTransform*>(_heroIllustration->GetTransform()) : nullptr;
}

// The portrait fades back in under a white copy of itself that squashes back to shape.
void HeroDetailsPanel::PlayFlash() {
    const float d = _tuning.cardFlashingDuration;
    const float g = _growingFactor;
    rt::Image* portrait = _heroIllustration.Get();
    if (portrait) {
        // GrowingVisual hands out this same transform, so any scale left on it is undone before
        // the fade begins.
        portrait->GetTransform()->SetLocalScale({1, 1, 1});
        SetAlpha(portrait, 0);
        rt::DOFade(portrait, 1, d).SetLink(portrait);
    }
    if (auto* flash = _imageFlashingEffect.Get()) {
        SetAlpha(flash, 1);
        flash->SetSprite(portrait ? portrait->GetSprite() : nullptr);
        rt::DOFade(flash, 0, d).SetLink(flash);
        // The callback runs on later frames, so it holds references and checks that both images
        // still exist. It copies the flash's scale to the portrait, which keeps the two in the
        // same shape.
        rt::Ref<rt::Image> from(flash), to(portrait);
        auto copyScale = [from, to] {
            if (from && to) to->GetTransform()->SetLocalScale(from->GetTransform()->GetLocalScale());
        };
        rt::Transform* t = flash->GetTransform();
        // With g = 1.2 and d = 1, the first 0.25 s aim at a scale of 1.2 by 0.8, wide and low. The
        // delay then starts the second tween at 0.25 s, aiming at 0.8 by 1.2, so both are over at
        // 0.5, the value PlaySparkle gets.
        rt::DOScale(t, rt::Vector3(g, 2 - g, 1), d / 4).SetEase(rt::Ease::Flash, 2).OnUpdate(copyScale);
        rt::DOScale(t, rt::Vector3(2 - g, g, 1), d / 4)
            .SetDelay(d / 4)
            .SetEase(rt::Ease::Flash, 2)
            .OnUpdate(copyScale);
    }
    PlaySparkle(d / 2);
}

void HeroDetailsPanel::ResetVisuals() {
    // The state PlayFlash's fades end in: portrait opaque, white copy invisible.
    SetAlpha(_heroIllustration.Get(), 1);
    SetAlpha(_imageFlashingEffect.Get(), 0);
}

void HeroDetailsPanel::UseBtn() {
    if (_currentHero) PlayerResources()->UpdateCurrentDeckHero(_currentHero);
    // The panel is left even when there was no hero to put in the deck.
    Contexts()->RequestContextBack();
}
