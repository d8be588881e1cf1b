/*
 * Moves a sprite along the border of a rectangle centred on its parent's origin. Init must run
 * first, as it sets the zone size and margins that the later steps read. Each Update then moves
 * the sprite through Advance, and at the end of a side PlaceAtStart puts it at the start of the
 * same side or the next one, with EnterSide setting rotation and sorting layer.
 */
#include "view/level/BorderPulse.h"

#include <cmath>

#include "Quaternion.h"
#include "Random.h"
#include "Time.h"
#include "Transform.h"

namespace ProjectVantor::View {

namespace {

using Side = BorderPulse::LaserPosition;

// This order matches the directions in Advance: right along the top, down the right side, left
// along the bottom and up the left side.
Side Clockwise(Side side) {
    switch (side) {
        case Side::Up:
            return Side::Right;
        case Side::Right:
            return Side::Down;
        case Side::Down:
            return Side::Left;
        case Side::Left:
            return Side::Up;
    }
    return Side::Up;
}

}  // namespace

void BorderPulse::Init(rt::Vector2 zoneSize, LaserPosition side, bool goalZone) {
    _offset = goalZone ? OFFSETGOALZONE : OFFSET;
    _overflow = goalZone ? OVERFLOWGOALZONE : OVERFLOW;
    _zoneSize = zoneSize;
    // Must come before EnterSide, which sets the sorting layer only when the renderer is known.
    if (!_spriteRenderer) _spriteRenderer = GetComponent<rt::SpriteRenderer>();
    if (m_animator) {
        // [0, 1): a draw of exactly 1 is the start of the next loop.
        const float start = std::fmod(rt::Random::Value(), 1.0f);
        m_animator->Play("WaveAnimation", 0, start);
    }
    EnterSide(side);
    const float w = zoneSize.x, h = zoneSize.y;
    const bool horizontal = side == Side::Up || side == Side::Down;
    // The first position lies within the middle two thirds of the side, away from the corners: a
    // width of 12 gives -4 to 4.
    const float r = horizontal ? rt::Random::Range(-w / 3, w / 3) : rt::Random::Range(-h / 3, h / 3);
    rt::Vector2 at;
    switch (side) {
        case Side::Up:
            at = {r, h / 2 + _offset};
            break;
        case Side::Down:
            at = {r, -h / 2 - _offset};
            break;
        case Side::Left:
            at = {-w / 2 - _offset, r};
            break;
        case Side::Right:
            at = {w / 2 + _offset, r};
            break;
    }
    GetTransform()->SetLocalPosition({at.x, at.y, 0});
}

void BorderPulse::EnterSide(LaserPosition side) {
    _currentLaserPosition = side;
    float angle = 0;
    const std::string* layer = &m_topSortingLayerName;
    switch (side) {
        case Side::Up:
            angle = 0, layer = &m_topSortingLayerName;
            break;
        case Side::Down:
            angle = 180, layer = &m_bottomSortingLayerName;
            break;
        case Side::Left:
            angle = 90, layer = &m_leftSortingLayerName;
            break;
        case Side::Right:
            angle = 270, layer = &m_rightSortingLayerName;
            break;
    }
    GetTransform()->SetLocalRotation(rt::Quaternion::Euler(0, 0, angle));
    // An empty layer name leaves the renderer on the layer it already has.
    if (_spriteRenderer && !layer->empty()) _spriteRenderer->SetSortingLayerName(*layer);
}

// The start lies _overflow before the side's first corner, mirroring the end test in Advance. For
// a 10 x 6 zone with _overflow 1 and _offset 0.5, the top run starts at (-6, 3.5) and ends at x =
// 6, and the right one starts at (5.5, 4).
void BorderPulse::PlaceAtStart(LaserPosition side) {
    EnterSide(side);
    const float w = _zoneSize.x, h = _zoneSize.y;
    rt::Vector2 at;
    switch (side) {
        case Side::Up:
            at = {-w / 2 - _overflow, h / 2 + _offset};
            break;
        case Side::Right:
            at = {w / 2 + _offset, h / 2 + _overflow};
            break;
        case Side::Down:
            at = {w / 2 + _overflow, -h / 2 - _offset};
            break;
        case Side::Left:
            at = {-w / 2 - _offset, -h / 2 - _overflow};
            break;
    }
    GetTransform()->SetLocalPosition({at.x, at.y, 0});
}

// `d` must be positive, since each side tests only its far end.
void BorderPulse::Advance(float d) {
    rt::Vector3 p = GetTransform()->GetLocalPosition();
    const float w = _zoneSize.x, h = _zoneSize.y;
    bool past = false;
    switch (_currentLaserPosition) {
        case Side::Up:
            p.x += d, past = p.x >= w / 2 + _overflow;
            break;
        case Side::Down:
            p.x -= d, past = p.x <= -w / 2 - _overflow;
            break;
        case Side::Left:
            p.y += d, past = p.y >= h / 2 + _overflow;
            break;
        case Side::Right:
            p.y -= d, past = p.y <= -h / 2 - _overflow;
            break;
    }
    if (!past) {
        GetTransform()->SetLocalPosition(p);
        return;
    }
    // Distance beyond the end is dropped, so a long frame changes side at most once and the new
    // run begins exactly at its start.
    PlaceAtStart(m_loopType == LoopType::Repeat ? _currentLaserPosition : Clockwise(_currentLaserPosition));
}

void BorderPulse::Update() {
    // Scaling by the frame time keeps the speed in units per second at any frame rate.
    Advance(m_speed * rt::Time::GetDeltaTime());
}

}  // namespace ProjectVantor::View
