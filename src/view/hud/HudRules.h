// HudRules: the HUD's number rules as plain functions (mana units, timer steps, countdown, power charge),
// so that the widgets only copy their results.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ProjectVantor::View {

struct HudRules {
    struct ManaUnit {
        float fill = 0;
        float alpha = -1;  // negative: the unit keeps its alpha
    };
    // The fill of n units for amount of max. A max of 0 or below shows every unit empty.
    static void ManaUnits(float amount, float max, bool limitedMana, std::vector<ManaUnit>& out);
    // "7" for 7.9: the amount truncated toward zero.
    static int32_t ManaText(float amount) { return static_cast<int32_t>(amount); }
    // Whether the mana pulse plays: full, or down to its last unit with limited mana.
    static bool ManaPulse(float amount, float max, bool limitedMana);

    // The end-of-time effect at a timer value.
    enum class EndText { Unchanged, FormattedSeconds, Number, Zero };
    struct TimerStep {
        bool effectShown = false;
        EndText text = EndText::Unchanged;
        std::array<std::string_view, 2> triggers{};  // empty names: none
    };
    static TimerStep TimerEnd(int32_t seconds);

    // The countdown text for a countdown value: "1" to "3" shown, "Go!" hidden otherwise.
    struct CountdownStep {
        std::string text;
        bool visible = false;
        bool hideLater = false;
    };
    static CountdownStep Countdown(int32_t seconds);

    // The hero power's charge display for a spent amount and a power cost.
    struct PowerCharge {
        int32_t spentText = 0;
        float fill = 0;
        bool ready = false;
    };
    static PowerCharge Power(float spent, float cost);

    // c / t, 0 when nothing is to be collected.
    static float Ratio(float done, float total) { return total > 0 ? done / total : 0; }

    // A stage looks easy outside the campaign (chapter below 0) or with a deck score above 5.
    static bool EasyStage(int32_t chapterIndex, int32_t score) { return chapterIndex < 0 || score > 5; }

    // The localization keys of a game mode's objective (title, description, second description); empty for
    // modes without an objective text.
    struct ObjectiveKeys {
        std::string_view title, description, description2;
    };
    static ObjectiveKeys Objective(int32_t gameMode);

    // The top bar's mode title shrunk to its text: a box wider than the text takes the text's width and the
    // objective bar beside it moves left by half the width given up (canvas units times the canvas's
    // horizontal scale); a box already narrow enough keeps its width and the bar stays.
    struct TitleFit {
        float width = 0;
        float barShiftX = 0;
    };
    static TitleFit FitTitle(float boxWidth, float preferredWidth, float canvasScaleX);
};

}  // namespace ProjectVantor::View
