/*
 * Fetches a force constant either whole from one input knob or part by part from the nested knobs.
 * GetNestedInputKnobs keeps the record that a node passes back as payload, and FetchConstantValue
 * picks the source.
 */
#include "cardmodel/values/ForceValue.h"

#include "Log.h"

namespace ProjectVantor::CardModel {

const ForceValue::NestedInputKnobs* ForceValue::GetNestedInputKnobs(ValueConnectionKnob* intensity,
                                                                    ValueConnectionKnob* additionalForce) {
    if (!_nestedInputKnobs) {
        _nestedInputKnobs = std::make_unique<NestedInputKnobs>();
        _nestedInputKnobs->forceIntensityInputKnob.Reset(intensity);
        _nestedInputKnobs->forceAdditionalForceInputKnob.Reset(additionalForce);
    }
    return _nestedInputKnobs.get();
}

bool ForceValue::FetchConstantValue(ValueConnectionKnob* inputKnob,
                                    const AdditionalPayload* additionalPayload) {
    // The choice rests on the connection alone: if the connected knob carries no value, this
    // returns false and the nested knobs are not tried.
    if (IsConnected(inputKnob)) return KnobValueWithGUI<Force>::FetchConstantValue(inputKnob, nullptr);
    auto* nested = dynamic_cast<const NestedInputKnobs*>(additionalPayload);
    if (!nested) {
        rt::Log::Error(
            "[ForceValue.FetchConstantValue] AdditionalPayload is not provided, can't fetch values from "
            "inside the "
            "force");
        return false;
    }
    return FetchNestedValues(*nested);
}

bool ForceValue::FetchNestedValues(const NestedInputKnobs& knobs) {
    Force force = _constantValue;
    bool fetched = false;
    // Each part is independent, and |= still runs the second fetch after the first succeeds. With
    // only an intensity of 5 arriving, the additional force keeps its authored value and the
    // result is true.
    fetched |= TryFetchNestedValue<float>(
        [&] { return FetchConstantValue<FloatValue>(knobs.forceIntensityInputKnob.Get()); },
        force.m_intensity);
    fetched |= TryFetchNestedValue<Vector2>(
        [&] { return FetchConstantValue<Vector2Value>(knobs.forceAdditionalForceInputKnob.Get()); },
        force.m_additionalForce);
    if (fetched) _constantValue = force;
    return fetched;
}

}  // namespace ProjectVantor::CardModel
