/*
 * Refreshes the modifiers, forces and movement parameters of effect kinds from their input knobs.
 * Each Calculate runs the inherited step first and then fetches its own values, and it returns
 * true without looking at what the fetches did. The targets are not fetched here, and no output
 * knob is written.
 */
#include "cardmodel/nodes/EffectNodes.h"

namespace ProjectVantor::CardModel {

bool APEffectNode::Calculate() {
    BasicEffectNode::Calculate();
    m_apModifier->FetchConstantValue(m_apModifierInputKnob, nullptr);
    return true;
}

// With the whole force unconnected, the force takes its intensity and additional force from the nested
// knobs.
bool ForceEffectNode::Calculate() {
    BasicEffectNode::Calculate();
    m_force->FetchConstantValue(m_forceInputKnob, ForceAdditionalPayload());
    return true;
}

bool HPEffectNode::Calculate() {
    BasicEffectNode::Calculate();
    m_hpModifier->FetchConstantValue(m_hpModifierInputKnob, nullptr);
    // Fetched whatever the flat modifier holds: the choice between the two is not made here.
    m_hpModifierPercentage->FetchConstantValue(m_hpModifierPercentageInputKnob, nullptr);
    return true;
}

bool KinematicMoveNode::Calculate() {
    BasicEffectNode::Calculate();
    m_speed->FetchConstantValue(m_speedInputKnob, nullptr);
    // Only control points 2 and 3 are fetched; each has its own knob.
    m_quadraticBezierCtrlPoint2->FetchConstantValue(m_quadraticBezierCtrlPoint2InputKnob, nullptr);
    m_quadraticBezierCtrlPoint3->FetchConstantValue(m_quadraticBezierCtrlPoint3InputKnob, nullptr);
    return true;
}

bool ManaEffectNode::Calculate() {
    BasicEffectNode::Calculate();
    m_manaModifier->FetchConstantValue(m_manaModifierInputKnob, nullptr);
    return true;
}

bool TimeScaleEffectNode::Calculate() {
    BasicEffectNode::Calculate();
    m_timeScaleMultiplier->FetchConstantValue(m_timeScaleMultiplierInputKnob, nullptr);
    return true;
}

}  // namespace ProjectVantor::CardModel
