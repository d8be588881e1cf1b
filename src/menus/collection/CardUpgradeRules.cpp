/*
 * Holds the decisions behind the upgrade panels as plain calculations and two clocks, without
 * touching any widget. One group turns costs, stop reasons and levels into what to show: which
 * costs are visible or red, what kind of resource flies, and which three numbers a gauge gets. The
 * two timelines are started once and then advanced with each frame's time; the success one returns
 * the steps that fell due, in order, and the failure one returns the blend of the blinking button.
 * The caller carries out the results, so order and timing are decided here alone.
 */
#include "menus/collection/CardUpgradeRules.h"

#include <charconv>
#include <cstdlib>

#include <algorithm>

#include "menus/collection/TileUpgradeState.h"

namespace Collection {

using R = StoppedUpgradeReason;

// A cost is shown only when it is above zero and the area is not hidden. The needs list follows
// the order soft currency, tier 1, 2, 3, with the hero or card material chosen by heroResources.
// For a card with sc 100, tier1 0 and tier2 3 it holds soft currency and card tier 2. Duplicates
// never enter it.
CostAreaView CostArea(bool hide, StoppedUpgradeReason reason, int32_t owned, int32_t required,
                      const UpgradeCost& cost, bool heroResources) {
    CostAreaView v;
    v.showDuplicates = !hide && required > 0;
    v.showSc = !hide && cost.sc > 0;
    v.showTier1 = !hide && cost.tier1 > 0;
    v.showTier2 = !hide && cost.tier2 > 0;
    v.showTier3 = !hide && cost.tier3 > 0;
    if (v.showSc) v.needs.push_back(ResourcesType::SoftCurrency);
    if (v.showTier1)
        v.needs.push_back(heroResources ? ResourcesType::HeroCraftsMaterialTier1
                                        : ResourcesType::CardCraftsMaterialTier1);
    if (v.showTier2)
        v.needs.push_back(heroResources ? ResourcesType::HeroCraftsMaterialTier2
                                        : ResourcesType::CardCraftsMaterialTier2);
    if (v.showTier3)
        v.needs.push_back(heroResources ? ResourcesType::HeroCraftsMaterialTier3
                                        : ResourcesType::CardCraftsMaterialTier3);
    if (!hide) {
        v.collected = "x" + std::to_string(owned);
        v.needed = "x" + std::to_string(required);
        v.redDuplicates = Has(reason, R::NotEnoughDuplicates);
        v.redSc = Has(reason, R::NotEnoughSoftCurrency);
        v.redTier1 = Has(reason, R::NotEnoughResTier1);
        v.redTier2 = Has(reason, R::NotEnoughResTier2);
        v.redTier3 = Has(reason, R::NotEnoughResTier3);
    }
    // Set even when the area is hidden, unlike the texts and red flags above.
    v.collectedBelowRequirement = owned < required;
    return v;
}

// Successive flights cycle through the needs: with two entries, k = 0, 1, 2 gives the first, the
// second and the first again. Negative k counts as 0. An empty list falls back to duplicates,
// which also avoids a remainder by zero.
ResourcesType FlightKind(int32_t k, const std::vector<ResourcesType>& needs, bool hero) {
    if (needs.empty()) return hero ? ResourcesType::HeroDuplicate : ResourcesType::CardDuplicate;
    return needs[static_cast<size_t>(std::max(k, 0)) % needs.size()];
}

// Levels count from 1 and values from 0, and level 0 shares the first value with level 1. Levels
// 0, 1 and 5 give indexes 0, 0 and 4, which need at least five values; with four the result is
// empty, not clamped.
std::optional<GaugeIndexes> GaugeValueIndexes(int32_t level, int32_t next, int32_t max, int32_t valueCount) {
    auto index = [](int32_t l) { return std::max(l, 1) - 1; };
    GaugeIndexes g{index(level), index(next), index(max)};
    if (g.current >= valueCount || g.next >= valueCount || g.max >= valueCount) return std::nullopt;
    return g;
}

// All or nothing: one missing or unreadable number empties the whole result, so a gauge never
// mixes good and bad values.
std::optional<StatTriple> CardGaugeValues(const std::vector<std::string>& values, int32_t level, int32_t next,
                                          int32_t max, bool positive) {
    const auto indexes = GaugeValueIndexes(level, next, max, static_cast<int32_t>(values.size()));
    if (!indexes) return std::nullopt;
    auto parse = [&](int32_t index, int32_t& out) {
        const std::string& text = values[static_cast<size_t>(index)];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        // The whole text must be a number that fits: "12%", an empty text or an overflowing value
        // fails. With positive set, "-15" becomes 15.
        if (error != std::errc() || end != text.data() + text.size()) return false;
        if (positive) out = std::abs(out);
        return true;
    };
    StatTriple triple;
    if (!parse(indexes->current, triple.current) || !parse(indexes->next, triple.next) ||
        !parse(indexes->max, triple.max))
        return std::nullopt;
    return triple;
}

// True if at least one shortage is among the reasons, even combined with others. FailureTimeline
// uses it to decide whether to blink at all.
bool IsMissingResource(StoppedUpgradeReason reason) {
    return Has(reason, R::NotEnoughDuplicates) || Has(reason, R::NotEnoughSoftCurrency) ||
           Has(reason, R::NotEnoughResTier1) || Has(reason, R::NotEnoughResTier2) ||
           Has(reason, R::NotEnoughResTier3);
}

// Rewinds everything, so a sequence can be restarted halfway. A negative gauge count is taken as
// 0.
void SuccessTimeline::Start(int32_t gaugesInUse) {
    _phase = 0;
    _timer = 0.f;
    _gauges = std::max(gaugesInUse, 0);
    _flashEnded = _cardFlashed = _opened = false;
}

// Returns nothing while idle. A change of phase runs the loop again, so the next phase's opening
// step comes in the same frame and a phase of zero length costs no frame. Time left over at a
// change is dropped, as each phase sets its own starting clock.
std::vector<SuccessStep> SuccessTimeline::Advance(float dt) {
    std::vector<SuccessStep> steps;
    if (_phase < 0) return steps;
    _timer += dt;
    const UpgradeTuning& t = _tuning;
    for (bool again = true; again && _phase >= 0;) {
        again = false;
        switch (_phase) {
            case 0:
                steps.push_back(SuccessStep::Start);
                Enter(1, 0.f);
                again = true;
                break;
            case 1:
                if (Opens()) steps.push_back(SuccessStep::FlyMaterials);
                if (!_flashEnded && _timer > t.successBtnFlashingDuration) {
                    _flashEnded = true;
                    steps.push_back(SuccessStep::ButtonFlashEnd);
                }
                if (!_cardFlashed && _timer >= t.MatsFull()) {
                    _cardFlashed = true;
                    steps.push_back(SuccessStep::CardFlash);
                }
                // Carries no flag, so it is given on each frame from this mark until the phase
                // ends, and the receiver must bear repeats. With the mark at 0.6 and a button
                // flash of 1.0, it repeats from 0.6 to 1.0.
                if (_timer >= t.MatsPlusCard()) steps.push_back(SuccessStep::RefreshCosts);
                if (_timer >= t.successBtnFlashingDuration && _timer >= t.MatsPlusCard()) {
                    // Covers a clock exactly equal to the flash duration, which the strict test
                    // above lets pass. The flag keeps the step to one per run.
                    if (!_flashEnded) {
                        _flashEnded = true;
                        steps.push_back(SuccessStep::ButtonFlashEnd);
                    }
                    Enter(2, 0.f);
                    again = true;
                }
                break;
            case 2:
                if (Opens()) steps.push_back(SuccessStep::UpgradeGauges);
                if (_timer >= t.StatsPhase1(_gauges)) {
                    // The clock starts below zero to make the delay: with 0.5 it starts at -0.5,
                    // and the phase does nothing until it reaches 0.
                    Enter(3, -t.xpAnimStartingDelay);
                    again = true;
                }
                break;
            case 3:
                if (_timer < 0.f) break;
                if (Opens()) steps.push_back(SuccessStep::FlyExperience);
                if (_timer >= t.XpFull()) {
                    steps.push_back(SuccessStep::ExperienceDone);
                    Enter(4, 0.f);
                    again = true;
                }
                break;
            case 4:
                if (Opens()) steps.push_back(SuccessStep::FinalStats);
                if (_timer >= t.StatsPhase2()) {
                    Enter(5, 0.f);
                    again = true;
                }
                break;
            case 5:
                steps.push_back(SuccessStep::Finished);
                // A negative phase marks the end; later calls return no steps until Start.
                _phase = -1;
                break;
            default:
                _phase = -1;
                break;
        }
    }
    return steps;
}

void FailureTimeline::Start(StoppedUpgradeReason reason) {
    _running = true;
    _started = false;
    _blink = IsMissingResource(reason);
    _bounces = 0;
    _bounceTimer = 0.f;
}

FailureFrame FailureTimeline::Advance(float dt) {
    FailureFrame f;
    if (!_running) {
        f.finished = true;
        return f;
    }
    if (!_started) {  // the first frame only chooses the phase
        _started = true;
        if (!_blink) {
            _running = false;
            f.finished = true;
        }
        return f;
    }
    _bounceTimer += dt;
    // One long frame may complete several bounces. With a duration of 0.25 and a clock of 0.6, two
    // are counted and 0.1 remains. The test for a positive duration keeps the loop from running
    // forever, and the one below ends the blink before dividing by it.
    while (_duration > 0.f && _bounceTimer >= _duration && _bounces < 4) {
        _bounceTimer -= _duration;
        ++_bounces;
    }
    if (_bounces >= 4 || _duration <= 0.f) {
        _running = false;
        _blink = false;
        f.finished = true;
        return f;
    }
    const float frac = std::clamp(_bounceTimer / _duration, 0.f, 1.f);
    // Even bounces raise the button's weight from 0 to 1 and odd ones bring it back, so the ends
    // meet without a jump. A remainder of 0.1 in 0.25 on bounce 2 gives weight 0.4 and alpha 0.6.
    // Stopping after four leaves the weight back near 0.
    if (_bounces % 2 == 0) {
        f.buttonWeight = frac;
        f.alpha = 1.f - frac;
    } else {
        f.buttonWeight = 1.f - frac;
        f.alpha = frac;
    }
    return f;
}

}  // namespace Collection
