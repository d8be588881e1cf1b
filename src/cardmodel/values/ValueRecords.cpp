/*
 * Answers size questions about areas and trajectories from their stored fields; the trajectory's
 * length is the one result kept in its record.
 */
#include "cardmodel/values/ValueRecords.h"

namespace ProjectVantor::CardModel {

bool Area::IsNull() const {
    switch (m_areaShape) {
        case AreaShape::RECTANGLE:
            return m_size == Vector2::Zero();  // the engine's equality: squared distance below 1e-10
        case AreaShape::CIRCLE:
            return m_radius == 0;
    }
    return false;
}

float Area::HalfWidth() const {
    return m_areaShape == AreaShape::CIRCLE ? m_radius : m_size.x * 0.5f;
}

float Area::HalfHeight() const {
    return m_areaShape == AreaShape::CIRCLE ? m_radius : m_size.y * 0.5f;
}

float Trajectory::Length() {
    // A nonzero length is returned as it stands, even after an end point has changed.
    if (_length != 0) return _length;
    _length = (m_endPoint - m_startPoint).magnitude();
    return _length;
}

}  // namespace ProjectVantor::CardModel
