/*
 * Turns match values into what the HUD displays: fills, texts, trigger names and localization
 * keys. The functions work from their arguments alone, keep no state and touch no widget, so they
 * can be called in any order. ManaUnits is the one that writes into a list owned by its caller;
 * the others return their result by value.
 */
#include "view/hud/HudRules.h"

#include <algorithm>
#include <cmath>

namespace ProjectVantor::View {

namespace {
// The tolerance is a millionth of the larger magnitude: for 9.999 against 10 it is about 0.00001,
// so they differ. The tiny floor keeps it above zero, without which 0 would not equal 0 under the
// strict comparison.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.17549435e-38f * 8);
}
}  // namespace

void HudRules::ManaUnits(float amount, float max, bool limitedMana, std::vector<ManaUnit>& out) {
    const size_t n = out.size();
    const float f = max > 0 ? static_cast<float>(n) * amount / max : 0;
    const float k = std::floor(f);
    for (size_t i = 0; i < n; ++i) {
        const auto fi = static_cast<float>(i);
        if (fi < k)
            out[i] = {1, 1};
        else if (fi == k)
            out[i] = {f - k, limitedMana ? -1.0f : 0.5f};
        else
            out[i] = {0, -1};
    }
}

bool HudRules::ManaPulse(float amount, float max, bool limitedMana) {
    return Approximately(amount, max) || (limitedMana && Approximately(amount, 1));
}

HudRules::TimerStep HudRules::TimerEnd(int32_t seconds) {
    TimerStep step;
    step.effectShown = seconds <= 30;
    // Values from 11 to 19 and 21 to 29 match no branch: the effect is shown, but the text stays
    // Unchanged and no trigger fires. The one-time triggers belong to the exact values 30, 20 and
    // 10.
    if (seconds == 30 || seconds == 20)
        step.text = EndText::FormattedSeconds, step.triggers = {"SlowTimerText", {}};
    else if (seconds == 10)
        step.text = EndText::Number, step.triggers = {"FastTimerText", {}};
    else if ((seconds >= 1 && seconds <= 9) || seconds < 0)
        step.text = EndText::Number, step.triggers = {"LoopTimerText", {}};
    else if (seconds == 0)
        step.text = EndText::Zero, step.triggers = {"LoopTimerText", "ExitTimerText"};
    return step;
}

HudRules::CountdownStep HudRules::Countdown(int32_t seconds) {
    if (seconds >= 1 && seconds <= 3) return {std::to_string(seconds), true, false};
    return {"Go!", false, true};
}

HudRules::PowerCharge HudRules::Power(float spent, float cost) {
    PowerCharge p;
    // Rounded down, then capped at the cost: 7.9 of 10 reads 7, and 12 of 10 reads 10.
    p.spentText = static_cast<int32_t>(std::min(std::floor(spent), cost));
    // A free power is always charged.
    p.fill = cost > 0 ? std::min(1.0f, spent / cost) : 1.0f;
    // Compares the unrounded amount, so 9.9 of 10 reads 9, fills to 0.99 and is not ready.
    p.ready = spent >= cost;
    return p;
}

// The views point at string literals, so a result stays valid for the whole run.
HudRules::ObjectiveKeys HudRules::Objective(int32_t gameMode) {
    switch (gameMode) {
        case 1:
            return {"wincondition_collect_title", "wincondition_collect_description",
                    "wincondition_collect_description2"};
        case 2:
            return {"wincondition_destroy_title", "wincondition_destroy_description",
                    "wincondition_destroy_description2"};
        case 3:
            return {"wincondition_escort_title", "wincondition_escort_description",
                    "wincondition_escort_description2"};
        case 4:
            return {"wincondition_catch_title", "wincondition_catch_description",
                    "wincondition_catch_description2"};
        case 5:
            return {"wincondition_reach_title", "wincondition_reach_description",
                    "wincondition_reach_description2"};
        case 6:
            return {"wincondition_survival_title", "wincondition_survival_description",
                    "wincondition_survival_description2"};
        case 7:
            return {"wincondition_boss_title", "wincondition_boss_description",
                    "wincondition_boss_description2"};
        case 8:
            return {"wincondition_puzzle_title", "wincondition_puzzle_description",
                    "wincondition_puzzle_description2"};
        default:
            return {};
    }
}

HudRules::TitleFit HudRules::FitTitle(float boxWidth, float preferredWidth, float canvasScaleX) {
    // Written as a negation so that a NaN text width also keeps the box, just as an equal or wider
    // text does.
    if (!(preferredWidth < boxWidth)) return {boxWidth, 0};
    // A box of 200 with a text of 120 at scale 0.5 gives up 80 and shifts the bar by 80 * -0.5 *
    // 0.5 = -20.
    return {preferredWidth, (boxWidth - preferredWidth) * -0.5f * canvasScaleX};
}

}  // namespace ProjectVantor::View
