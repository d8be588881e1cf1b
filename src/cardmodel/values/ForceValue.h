// ForceValue: a force setting whose intensity and additional force can also come from separate input
// knobs of its node, handed over as its NestedInputKnobs payload.
#pragma once

#include <memory>

#include "cardmodel/values/KnobValues.h"

namespace ProjectVantor::CardModel {

class ForceValue final : public KnobValueWithGUI<Force> {
    CARDMODEL_KNOB_VALUE_WITH_GUI(ForceValue, KnobValueWithGUI<Force>, Force(), true)
public:
    using KnobValueWithGUI<Force>::FetchConstantValue;

    struct NestedInputKnobs final : AdditionalPayload {
        rt::Ref<ValueConnectionKnob> forceIntensityInputKnob;        // Float
        rt::Ref<ValueConnectionKnob> forceAdditionalForceInputKnob;  // Vector2
    };

    // Stores the knobs on the first call and returns the stored record on every call, ignoring later
    // arguments.
    const NestedInputKnobs* GetNestedInputKnobs(ValueConnectionKnob* intensity,
                                                ValueConnectionKnob* additionalForce);

    // With the whole-value input connected, the base fetch. Otherwise needs the nested knobs as payload
    // (else logs and returns false) and returns whether any part was fetched.
    bool FetchConstantValue(ValueConnectionKnob* inputKnob,
                            const AdditionalPayload* additionalPayload) override;

    bool FetchNestedValues(const NestedInputKnobs& knobs);

private:
    std::unique_ptr<NestedInputKnobs> _nestedInputKnobs;
};

}  // namespace ProjectVantor::CardModel
