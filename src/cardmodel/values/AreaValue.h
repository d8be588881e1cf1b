// AreaValue: an area setting whose parts (circle radius, rectangle size, offset) can also come from
// separate input knobs of its node, handed over as its NestedInputKnobs payload.
#pragma once

#include <memory>

#include "cardmodel/values/KnobValues.h"

namespace ProjectVantor::CardModel {

class AreaValue final : public KnobValueWithGUI<Area> {
    CARDMODEL_KNOB_VALUE_WITH_GUI(AreaValue, KnobValueWithGUI<Area>, Area(), true)
public:
    using KnobValueWithGUI<Area>::FetchConstantValue;

    struct NestedInputKnobs final : AdditionalPayload {
        rt::Ref<ValueConnectionKnob> areaCircleRadiusInputKnob;   // Float
        rt::Ref<ValueConnectionKnob> areaRectangleSizeInputKnob;  // Vector2
        rt::Ref<ValueConnectionKnob> areaOffsetInputKnob;         // Vector2
    };

    // Stores the knobs on the first call and returns the stored record on every call, ignoring later
    // arguments. The record lives as long as this value.
    const NestedInputKnobs* GetNestedInputKnobs(ValueConnectionKnob* circleRadius,
                                                ValueConnectionKnob* rectangleSize,
                                                ValueConnectionKnob* offset);

    // With the whole-value input connected, the base behaviour. Otherwise needs the nested knobs as payload
    // (else logs and leaves the output alone), fetches the parts and writes a copy to the output.
    void PassConstantValue(ValueConnectionKnob* inputKnob, ValueConnectionKnob* outputKnob,
                           const AdditionalPayload* additionalPayload) override;

    // Fetches the size of a rectangle or the radius of a circle, and the offset, from their knobs; the
    // constant changes only when one of them was fetched. Returns whether any was.
    bool FetchNestedValues(const NestedInputKnobs& knobs);

private:
    std::unique_ptr<NestedInputKnobs> _nestedInputKnobs;
};

}  // namespace ProjectVantor::CardModel
