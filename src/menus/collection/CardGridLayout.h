// The card grids' layout: four columns, rows sharing the container's height equally.
#pragma once

#include <cstdint>

namespace Collection {

struct GridAnchors {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool operator==(const GridAnchors&) const = default;
};

struct CardGridLayout {
    static constexpr int32_t kColumns = 4;
    static int32_t Rows(int32_t count) { return count <= 0 ? 0 : (count + kColumns - 1) / kColumns; }
    static float Height(int32_t count, float unitHeight) {
        return unitHeight * static_cast<float>(Rows(count));
    }
    // Item i of count; rows >= 1 whenever i < count.
    static GridAnchors Anchors(int32_t i, int32_t count) {
        const int32_t rows = Rows(count);
        const int32_t column = i % kColumns, row = i / kColumns;
        const float r = static_cast<float>(rows);
        return {static_cast<float>(column) * 0.25f, 1.f - static_cast<float>(row + 1) / r,
                static_cast<float>(column + 1) * 0.25f, 1.f - static_cast<float>(row) / r};
    }
};

}  // namespace Collection
