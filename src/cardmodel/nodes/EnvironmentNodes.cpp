/*
 * Gathers the input constants of the environment action nodes. Each Calculate first runs the
 * EnvironmentActionActivityNode step, then has the value fields fetch their constants through the
 * matching input knobs, and returns true whatever the base step returned. Fields and knobs are
 * members of the node, so a repeated call works on the same ones. CardSpawnerNode alone makes its
 * fetches depend on flags.
 */
#include "cardmodel/nodes/EnvironmentNodes.h"

namespace ProjectVantor::CardModel {

bool CardSpawnerNode::Calculate() {
    EnvironmentActionActivityNode::Calculate();
    // With its override flag off, a value keeps what it already held and its input is not read. In
    // a node with default settings only the delay flag is on, so of these values only the delay is
    // fetched.
    if (m_overrideCardLevel->GetValue()) m_cardLevel->FetchConstantValue(m_cardLevelInputKnob, nullptr);
    if (m_overrideCardDelay->GetValue()) m_customDelay->FetchConstantValue(m_cardDelayInputKnob, nullptr);
    if (m_overrideMaxHealth->GetValue()) m_maxHealth->FetchConstantValue(m_maxHealthInputKnob, nullptr);
    const bool hasLifetime = m_hasLifetime->GetValue();
    const bool hasRegen = m_hasRegen->GetValue();
    // With both flags set neither fetch happens, which keeps the two exclusive. With a lifetime,
    // no regeneration and both overrides on, only m_lifetime is fetched.
    if (!hasRegen && hasLifetime && m_overrideLifetime->GetValue())
        m_lifetime->FetchConstantValue(m_lifetimeInputKnob, nullptr);
    if (!hasLifetime && hasRegen && m_overrideRegen->GetValue())
        m_healthRegenTime->FetchConstantValue(m_regenInputKnob, nullptr);
    return true;
}

bool CollectScoringPointsNode::Calculate() {
    EnvironmentActionActivityNode::Calculate();
    m_scoringPointsID->FetchConstantValue(m_scoringPointsIDInputKnob, nullptr);
    m_scoringPoints->FetchConstantValue(m_scoringPointsInputKnob, nullptr);
    return true;
}

bool EnableCannonTriggerAreasNode::Calculate() {
    EnvironmentActionActivityNode::Calculate();
    m_cannonTriggerAreasGroupID->FetchConstantValue(m_cannonTriggerAreasGroupIDInputKnob, nullptr);
    return true;
}

bool RemoveCannonTriggerAreasNode::Calculate() {
    EnvironmentActionActivityNode::Calculate();
    m_cannonTriggerAreasGroupID->FetchConstantValue(m_cannonTriggerAreasGroupIDInputKnob, nullptr);
    return true;
}

bool RemoveGoalZonesNode::Calculate() {
    EnvironmentActionActivityNode::Calculate();
    m_goalZonesGroupID->FetchConstantValue(m_goalZonesGroupIDInputKnob, nullptr);
    return true;
}

bool EnableNoActionAreasNode::Calculate() {
    EnvironmentActionActivityNode::Calculate();
    m_noActionAreasGroupID->FetchConstantValue(m_noActionAreasGroupIDInputKnob, nullptr);
    return true;
}

bool RemoveNoActionAreasNode::Calculate() {
    EnvironmentActionActivityNode::Calculate();
    m_noActionAreasGroupID->FetchConstantValue(m_noActionAreasGroupIDInputKnob, nullptr);
    return true;
}

bool EnablePlatforms2DNode::Calculate() {
    EnvironmentActionActivityNode::Calculate();
    m_platformsGroupID->FetchConstantValue(m_platforms2DGroupIDInputKnob, nullptr);
    // The key id is fetched even when m_requireKey is false, since that flag is not consulted
    // here.
    m_keyID->FetchConstantValue(m_keyIDInputKnob, nullptr);
    return true;
}

bool RemovePlatforms2DNode::Calculate() {
    EnvironmentActionActivityNode::Calculate();
    m_platformsGroupID->FetchConstantValue(m_platforms2DGroupIDInputKnob, nullptr);
    m_keyID->FetchConstantValue(m_keyIDInputKnob, nullptr);
    return true;
}

bool GrabKeyNode::Calculate() {
    EnvironmentActionActivityNode::Calculate();
    m_keyID->FetchConstantValue(m_keyIDInputKnob, nullptr);
    return true;
}

bool RemoveFogBlockerNode::Calculate() {
    EnvironmentActionActivityNode::Calculate();
    m_fogBlockerGroupID->FetchConstantValue(m_fogBlockerGroupIDInputKnob, nullptr);
    return true;
}

}  // namespace ProjectVantor::CardModel
