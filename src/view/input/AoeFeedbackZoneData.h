// The area of effect of the card being dragged, as the hero view's previews last drew it: read by the
// afflicted-actor indicators and the direction strip. `direction` is zero for cards without one.
#pragma once

#include <cstdint>

#include "Vector2.h"
#include "cardmodel/values/ValueRecords.h"

namespace ProjectVantor::View {

struct AoeFeedbackZoneData {
    bool m_active = false;
    CardModel::Area m_area;
    rt::Vector2 m_center;
    int32_t m_layer = 0;       // the layers the card hits, one bit per layer number
    int32_t m_targetTeam = 0;  // the teams it hits: allies 1, enemies 2
    rt::Vector2 m_direction;
};

}  // namespace ProjectVantor::View
