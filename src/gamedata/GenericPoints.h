// Point records of levels: an amount of points, and the scoring points that a level counts.
#pragma once

#include <cstdint>

#include "Object.h"

struct GenericPoints {
    int32_t m_amount = 0;
    RT_FIELDS(m_amount)
};

// One kind of points that a level counts.
struct ScoringPoints : GenericPoints {
    uint8_t m_id = 0;  // the point kind
    bool m_winInstantlyWhenReachedAmount = false;

    template <class V>
    void Reflect(V& v) {
        GenericPoints::Reflect(v);
        v("m_id", m_id);
        v("m_winInstantlyWhenReachedAmount", m_winInstantlyWhenReachedAmount);
    }
};
