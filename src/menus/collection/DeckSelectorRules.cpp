#include "menus/collection/DeckSelectorRules.h"

namespace Collection {

std::vector<RowSlot> DeckRowLayout(int32_t count, int32_t selected, float selectedShare) {
    std::vector<RowSlot> out;
    float x = 0.f;
    for (int32_t i = 0; i < count; ++i) {
        const float w = i == selected ? selectedShare : (1.f - selectedShare) * 0.25f;
        out.push_back({x, x + w});
        x += w;
    }
    return out;
}

std::vector<int32_t> DeckUnlockLevels(const std::vector<PlayerLevelData>& levels, int32_t elementCount) {
    std::vector<int32_t> out(static_cast<size_t>(elementCount > 0 ? elementCount : 0), 0);
    for (const auto& level : levels)
        for (const auto& feature : level.m_unlockableFeatures)
            if (feature.m_feature == PlayerLevelFeature::DeckLoadout && feature.m_level >= 1 &&
                feature.m_level - 1 < elementCount) {
                // The lobby's level rows repeat every feature of the rows below them, so the slot's unlock
                // level is the lowest row that grants it, not the last.
                int32_t& shown = out[static_cast<size_t>(feature.m_level - 1)];
                if (shown == 0 || level.m_level < shown) shown = level.m_level;
            }
    return out;
}

}  // namespace Collection
