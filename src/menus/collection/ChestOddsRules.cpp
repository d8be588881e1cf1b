/*
 * Matches a chest's odds lines to the fixed popup slots of kOddsKeys and returns a view for
 * display. For each slot the first remaining line with its key is consumed, and the line's
 * probability makes the entry guaranteed, a chance or hidden. FormatOdds supplies the text of both
 * shown kinds, while a slot without a line keeps its default, hidden state.
 */
#include "menus/collection/ChestOddsRules.h"

#include <algorithm>
#include <cstdio>

namespace Collection {

std::string FormatOdds(const OddsLine& line) {
    char percent[32];
    // Two decimals round tiny odds away: a probability of 0.00004 prints as 0.00, yet the entry
    // still counts as a chance.
    std::snprintf(percent, sizeof percent, "%.2f", static_cast<double>(line.probability) * 100.0);
    std::string text = std::string(percent) + "%\n" + std::to_string(line.amountMin);
    if (line.amountMax != 0) text += " - " + std::to_string(line.amountMax);
    return text;
}

OddsView ChestOdds(std::vector<OddsLine> lines) {
    OddsView view;
    // Runs before the matching below erases lines. The flag is set even by a line of probability
    // 0, whose own entry stays hidden.
    for (const auto& line : lines)
        view.hardCurrencyChanceShown = view.hardCurrencyChanceShown || line.itemIcon == "HardCurrency";
    for (size_t g = 0; g < kOddsKeys.size(); ++g) {
        // A null key ends the group's row, so nulls may only pad its tail.
        for (size_t k = 0; k < kOddsKeys[g].size() && kOddsKeys[g][k]; ++k) {
            auto it = std::find_if(lines.begin(), lines.end(),
                                   [&](const OddsLine& l) { return l.itemIcon == kOddsKeys[g][k]; });
            if (it == lines.end()) continue;
            // Copied before the erase, which invalidates the iterator. As no key repeats in
            // kOddsKeys, a second line with the same key is never used.
            const OddsLine line = *it;
            lines.erase(it);
            OddsEntry& entry = view.entries[g][k];
            if (line.probability >= 1.f) {
                entry.guaranteed = true;
                entry.text = FormatOdds(line);
                view.guaranteedGroup[g] = true;
                view.guaranteedLabel = true;
            } else if (line.probability > 0.f) {
                entry.chance = true;
                entry.text = FormatOdds(line);
                view.chanceGroup[g] = true;
            }
        }
    }
    return view;
}

}  // namespace Collection
