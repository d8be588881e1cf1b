// BorderPulse: a light pulse running clockwise along one side of a zone's border. It starts at a random
// point of the middle two thirds of its side; past the side's end (plus the overflow) it restarts at the
// start of the same side (Repeat) or of the next side clockwise (GoAround). Positions are local to the zone.
#pragma once

#include <cstdint>
#include <string>

#include "MonoBehaviour.h"
#include "Vector2.h"
#include "animation/Animator.h"
#include "rendering/SpriteRenderer.h"

namespace ProjectVantor::View {

class BorderPulse final : public rt::MonoBehaviour {
    RT_OBJECT(BorderPulse, rt::MonoBehaviour, "ProjectVantor.View.BorderPulse")
public:
    enum class LoopType : int32_t { GoAround = 0, Repeat = 1 };
    enum class LaserPosition : int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };
    static constexpr float OFFSET = 0.065f, OFFSETGOALZONE = 0.265f, OVERFLOW = 0.65f, OVERFLOWGOALZONE = 0;

    float m_speed = 1;  // units per second
    rt::Ref<rt::Animator> m_animator;
    LoopType m_loopType = LoopType::GoAround;
    std::string m_environmentSortingLayerName, m_leftSortingLayerName, m_topSortingLayerName,
        m_rightSortingLayerName, m_bottomSortingLayerName;

    void Init(rt::Vector2 zoneSize, LaserPosition side, bool goalZone);
    // Moves the pulse `distance` units along its side, restarting past the side's end.
    void Advance(float distance);
    void Update() override;
    LaserPosition Side() const { return _currentLaserPosition; }
    rt::SpriteRenderer* Renderer() const { return _spriteRenderer.Get(); }

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_speed", m_speed);
        v("m_animator", m_animator);
        v("m_loopType", m_loopType);
        v("m_environmentSortingLayerName", m_environmentSortingLayerName);
        v("m_leftSortingLayerName", m_leftSortingLayerName);
        v("m_topSortingLayerName", m_topSortingLayerName);
        v("m_rightSortingLayerName", m_rightSortingLayerName);
        v("m_bottomSortingLayerName", m_bottomSortingLayerName);
    }

private:
    void EnterSide(LaserPosition side);
    void PlaceAtStart(LaserPosition side);

    float _offset = OFFSET, _overflow = OVERFLOW;
    LaserPosition _currentLaserPosition = LaserPosition::Up;
    rt::Vector2 _zoneSize;
    rt::Ref<rt::SpriteRenderer> _spriteRenderer;
};

}  // namespace ProjectVantor::View
