/*
 * Refreshes the speeds, areas and masks of four movement kinds from their input knobs. Each
 * Calculate runs the inherited step first, which deals with the delay, and then its own values.
 * Fetch is given only an input knob, while Pass also gets the matching output knob.
 */
#include "cardmodel/nodes/BehaviourNodes.h"

namespace ProjectVantor::CardModel {

bool FollowPathNode::Calculate() {
    MovementActivityNode::Calculate();
    m_groundSpeed->FetchConstantValue(m_groundSpeedInputKnob, nullptr);
    m_airSpeed->FetchConstantValue(m_airSpeedInputKnob, nullptr);
    return true;
}

bool HomingTrajectoryNode::Calculate() {
    MovementActivityNode::Calculate();
    m_speed->PassConstantValue(m_speedInputKnob, m_speedOutputKnob, nullptr);
    // The area takes its nested knobs as payload; the float and the mask beside it pass null.
    m_detectionArea->PassConstantValue(m_detectionAreaInputKnob, m_detectionAreaOutputKnob,
                                       DetectionAreaAdditionalPayload());
    m_targetMask->PassConstantValue(m_targetMaskInputKnob, m_targetMaskOutputKnob, nullptr);
    return true;
}

bool PatrolOnPlatformNode::Calculate() {
    MovementActivityNode::Calculate();
    m_speed->FetchConstantValue(m_speedInputKnob, nullptr);
    return true;
}

bool RotateAroundNode::Calculate() {
    MovementActivityNode::Calculate();
    m_revolutionValue->PassConstantValue(m_revolutionValueInputKnob, m_revolutionValueOutputKnob, nullptr);
    return true;
}

}  // namespace ProjectVantor::CardModel
