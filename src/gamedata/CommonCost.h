// The cost of a hero or card upgrade in each resource.
#pragma once

#include <cstdint>

struct CommonCost {
    int32_t ResourceTier3 = 0;
    int32_t ResourceTier2 = 0;
    int32_t ResourceTier1 = 0;
    int32_t HC = 0;  // hard currency
    int32_t SC = 0;  // soft currency

    CommonCost() = default;
    CommonCost(int32_t resourceTier3, int32_t resourceTier2, int32_t resourceTier1, int32_t hc, int32_t sc)
        : ResourceTier3(resourceTier3),
          ResourceTier2(resourceTier2),
          ResourceTier1(resourceTier1),
          HC(hc),
          SC(sc) {}
    bool operator==(const CommonCost&) const = default;
};
