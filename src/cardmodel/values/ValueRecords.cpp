#include "cardmodel/values/ValueRecords.h"

namespace ProjectVantor::CardModel {

bool Area::IsNull() const {
    switch (m_areaShape) {
        case AreaShape::RECTANGLE:
            // The engine's vector equality: squared length of the difference below 1e-10.
            return m_size.x * m_size.x + m_size.y * m_size.y < 9.9999994e-11f;
        case AreaShape::CIRCLE:
            return m_radius == 0;
    }
    return false;
}

float Area::HalfWidth() const { return m_areaShape == AreaShape::CIRCLE ? m_radius : m_size.x * 0.5f; }

float Area::HalfHeight() const { return m_areaShape == AreaShape::CIRCLE ? m_radius : m_size.y * 0.5f; }

float Trajectory::Length() {
    if (_length != 0) return _length;
    _length = (m_endPoint - m_startPoint).magnitude();
    return _length;
}

}  // namespace ProjectVantor::CardModel
