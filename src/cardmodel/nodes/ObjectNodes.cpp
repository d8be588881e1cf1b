/*
 * Prepares the object nodes in two phases: setup hands result values to the output knobs, and
 * evaluation refreshes settings from the input knobs, with spawning also letting a connected
 * configuration replace the node's own before checking that one is present.
 */
#include "cardmodel/nodes/ObjectNodes.h"

#include "Log.h"

namespace ProjectVantor::CardModel {
namespace {

template <ValueObjectType V>
void Bind(ValueConnectionKnob* knob, const ValueField<V>& value) {
    // A null knob is skipped, so setup can run on a node whose output knob does not exist.
    if (knob) knob->SetValue(value);
}

}  // namespace

void FetchObjectsNode::InitValueConnectionKnobs() {
    Bind(m_objectOutputKnob, m_objectOutput);
    Bind(m_vector2OutputKnob, m_vector2Output);
}

void ObjectInfoNode::InitValueConnectionKnobs() {
    Bind(m_positionOutputKnob, m_position);
    Bind(m_centerOutputKnob, m_center);
    Bind(m_directionOutputKnob, m_direction);
    Bind(m_hitBoxHalfExtendsOutputKnob, m_hitBoxHalfExtends);
    Bind(m_healthOutputKnob, m_health);
    Bind(m_isGroundedOutputKnob, m_isGrounded);
    Bind(m_mySpawnerOutputKnob, m_mySpawner);
}

bool ObjectsFilterNode::Calculate() {
    ActivityNode::Calculate();
    m_filterMask->FetchConstantValue(m_filterMaskInputKnob, nullptr);
    return true;
}

bool SpawnObjectNode::Calculate() {
    ActivityNode::Calculate();
    m_spawnDuration->FetchConstantValue(m_spawnDurationInputKnob, nullptr);
    m_objectHealth->FetchConstantValue(m_objectHealthInputKnob, nullptr);
    m_objectStartHealth->FetchConstantValue(m_objectStartHealthInputKnob, nullptr);
    m_objectLifetime->FetchConstantValue(m_objectLifetimeInputKnob, nullptr);
    m_objectRegen->FetchConstantValue(m_objectRegenInputKnob, nullptr);
    m_customColliderSize->FetchConstantValue(m_customColliderSizeInputKnob, nullptr);
    m_customColliderRadius->FetchConstantValue(m_customColliderRadiusInputKnob, nullptr);
    if (IsConnected(m_objectConfigInputKnob)) {
        m_objectConfigValue->FetchConstantValue(m_objectConfigInputKnob, nullptr);
        // An input that yields no configuration leaves m_objectDescription untouched. A
        // replacement stays for later evaluations, since nothing here puts
        // m_objectDescriptionOriginal back.
        if (ObjectConfig* config = m_objectConfigValue->GetValue().Get()) m_objectDescription.Reset(config);
    }
    // Checked after the input is read, so a configuration that arrives only through the input
    // counts. The result is true even after the error.
    if (!m_objectDescription) rt::Log::Error("Please set an object config to spawn");
    return true;
}

}  // namespace ProjectVantor::CardModel
