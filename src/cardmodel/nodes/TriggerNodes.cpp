/*
 * Brings the constants of trigger nodes up to date and keeps their lists consistent. Each
 * Calculate runs its base class first and then lets the value fields fetch from their input knobs,
 * or pass a value through to an output knob as well. Lists that come with stored port indexes are
 * checked before use, and a mismatch is logged rather than treated as a failure. The sporadic
 * trigger also orders its times here, moving the output indexes along with them.
 */
#include "cardmodel/nodes/TriggerNodes.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Log.h"
#include "cardmodel/nodes/ObjectNodes.h"

namespace ProjectVantor::CardModel {

bool ObjectsDetectorNode::Calculate() {
    TriggerUpdatableActivityNode::Calculate();
    // The extra argument carries the knobs for radius, size and offset, so the parts of the area
    // can be supplied separately from the area itself.
    m_detectionArea->PassConstantValue(m_detectionAreaInputKnob, m_detectionAreaOutputKnob,
                                       DetectionAreaAdditionalPayload());
    m_targetMask->PassConstantValue(m_targetMaskInputKnob, m_targetMaskOutputKnob, nullptr);
    // Only a detector that waits for objects to stay uses the stay duration.
    if (m_detectionMode == DetectionMode::OnStay && m_stayDurationInputKnob)
        m_stayDuration->FetchConstantValue(m_stayDurationInputKnob, nullptr);
    return true;
}

bool ObjectsDetectorNode::DisplayIgnorePlayerFollowingPathOnPlatformOption() {
    if (!m_startInputKnob) return false;
    const auto& starts = m_startInputKnob->ConnectionPort::connections();
    // Rejects an unconnected start as well as several starts, which also makes starts[0] valid
    // below.
    if (starts.size() != 1) return false;
    ConnectionPort* start = starts[0].Get();
    // The cast gives null when the start comes from another kind of node, and the option is then
    // hidden.
    auto* spawn = start ? dynamic_cast<SpawnObjectNode*>(start->body.Get()) : nullptr;
    if (!spawn) return false;
    ObjectConfig* spawned = spawn->m_objectDescription.Get();
    if (!spawned || !spawned->IsWalkable()) return false;
    const TargetMask& mask = m_targetMask->GetValue();
    return mask.m_targetTeam != 0 &&
           Layers::Contains(static_cast<Layers::LayerMask>(mask.m_layer), Layers::Layer::PLAYER);
}

bool ObjectsDetectorNode::GetIgnorePlayerFollowingPathOnPlatformOption() {
    // The stored flag is tested first, so the walk through the connections is skipped when it is
    // off.
    return m_ignorePlayerFollowingPathOnPlatform->GetValue() &&
           DisplayIgnorePlayerFollowingPathOnPlatformOption();
}

bool OnHealthChangedNode::Calculate() {
    TriggerActivityNode::Calculate();
    const int32_t count = m_healthCrossedCount->GetValue();
    // Also keeps a negative count from becoming a huge size_t in the casts below.
    if (count <= 0) return true;
    // The shorter list sets the limit. With a count of 3, two values and three indexes, stored is
    // 2: a warning is logged and thresholds 0 and 1 are fetched.
    const size_t stored = std::min(_healthCrossedValues.size(), _inputConnectionPortsIndexes.size());
    if (static_cast<size_t>(count) > stored)
        rt::Log::Warning("On health changed node '" + GetName() + "': " + std::to_string(count) +
                         " health thresholds expected but " + std::to_string(stored) + " are stored");
    const size_t fetched = std::min(static_cast<size_t>(count), stored);
    for (size_t i = 0; i < fetched; ++i) {
        const int32_t index = _inputConnectionPortsIndexes[i];
        if (index < 0 || static_cast<size_t>(index) >= dynamicConnectionPorts.size() ||
            !_healthCrossedValues[i]) {
            rt::Log::Warning("On health changed node '" + GetName() + "': health threshold " +
                             std::to_string(i) + " names dynamic port " + std::to_string(index) + " of " +
                             std::to_string(dynamicConnectionPorts.size()) + " or has no value");
            continue;
        }
        // A port that is not a value knob leaves the threshold as it is.
        _healthCrossedValues[i]->FetchConstantValue(
            dynamic_cast<ValueConnectionKnob*>(dynamicConnectionPorts[index]), nullptr);
    }
    return true;
}

bool TriggerRepeatNode::Calculate() {
    TriggerUpdatableActivityNode::Calculate();
    m_timeBetweenTriggers->FetchConstantValue(m_timeBetweenTriggersInputKnob, nullptr);
    return true;
}

bool TriggerSporadicNode::TriggersTimeNeedSorting() const {
    // Written as i + 1 < size() because size() is unsigned: size() - 1 would wrap around on an
    // empty list.
    for (size_t i = 0; i + 1 < _triggersTime.size(); ++i) {
        if (_triggersTime[i] && _triggersTime[i + 1] &&
            _triggersTime[i]->GetValue() > _triggersTime[i + 1]->GetValue())
            return true;
    }
    return false;
}

void TriggerSporadicNode::SortTriggersTime() {
    // The passes below dereference the times untested and swap both lists at the same positions,
    // so both conditions must hold first.
    const bool missingTime =
        std::any_of(_triggersTime.begin(), _triggersTime.end(), [](const auto& t) { return !t; });
    if (missingTime || _triggersTime.size() != _triggersTimeOutputKnobsIndexes.size()) {
        rt::Log::Warning("Sporadic trigger node '" + GetName() + "': cannot sort " +
                         std::to_string(_triggersTime.size()) + " trigger times for " +
                         std::to_string(_triggersTimeOutputKnobsIndexes.size()) +
                         " output knobs; left unsorted");
        return;
    }
    // Adjacent swaps until a pass swaps nothing: equal times keep their order.
    bool swapped = true;
    // Times 3, 1, 2 with indexes 7, 8, 9 become 1, 2, 3 with 8, 9, 7 in the first pass; the second
    // swaps nothing and ends the loop.
    while (swapped) {
        swapped = false;
        for (size_t i = 0; i + 1 < _triggersTime.size(); ++i) {
            // The comparison must stay strict: with >=, two equal times would be swapped in every
            // pass and the loop would not end.
            if (_triggersTime[i]->GetValue() > _triggersTime[i + 1]->GetValue()) {
                std::swap(_triggersTime[i], _triggersTime[i + 1]);
                std::swap(_triggersTimeOutputKnobsIndexes[i], _triggersTimeOutputKnobsIndexes[i + 1]);
                swapped = true;
            }
        }
    }
}

}  // namespace ProjectVantor::CardModel
