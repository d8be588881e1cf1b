/*
 * Builds an area constant from separately connected parts and passes it on. The node first has its
 * knobs stored by GetNestedInputKnobs, then hands that record back as the payload of
 * PassConstantValue, which merges the fetched parts into the constant before copying it to the
 * output.
 */
#include "cardmodel/values/AreaValue.h"

#include "Log.h"

namespace ProjectVantor::CardModel {

const AreaValue::NestedInputKnobs* AreaValue::GetNestedInputKnobs(ValueConnectionKnob* circleRadius,
                                                                  ValueConnectionKnob* rectangleSize,
                                                                  ValueConnectionKnob* offset) {
    if (!_nestedInputKnobs) {
        _nestedInputKnobs = std::make_unique<NestedInputKnobs>();
        _nestedInputKnobs->areaCircleRadiusInputKnob.Reset(circleRadius);
        _nestedInputKnobs->areaRectangleSizeInputKnob.Reset(rectangleSize);
        _nestedInputKnobs->areaOffsetInputKnob.Reset(offset);
    }
    return _nestedInputKnobs.get();
}

void AreaValue::PassConstantValue(ValueConnectionKnob* inputKnob, ValueConnectionKnob* outputKnob,
                                  const AdditionalPayload* additionalPayload) {
    // A connected whole-area input wins: the nested knobs are then not read, even when a payload
    // was given.
    if (IsConnected(inputKnob)) {
        KnobValueWithGUI<Area>::PassConstantValue(inputKnob, outputKnob, additionalPayload);
        return;
    }
    auto* nested = dynamic_cast<const NestedInputKnobs*>(additionalPayload);
    if (!nested) {
        rt::Log::Error(
            "[AreaValue.PassConstantValue] AdditionalPayload is not provided, can't fetch values from inside "
            "the area");
        return;
    }
    FetchNestedValues(*nested);
    // Must follow the fetch, since the copy takes the constant as it stands now. It is written
    // even when no part was fetched.
    if (outputKnob) outputKnob->SetValue(std::static_pointer_cast<AreaValue>(GetCopy()));
}

bool AreaValue::FetchNestedValues(const NestedInputKnobs& knobs) {
    Area area = _constantValue;
    bool fetched = false;
    // The shape decides which size knob counts. For a circle of radius 2 whose radius knob carries
    // 3, the radius becomes 3 and a connected rectangle size is ignored.
    if (area.m_areaShape == AreaShape::RECTANGLE) {
        fetched |= TryFetchNestedValue<Vector2>(
            [&] { return FetchConstantValue<Vector2Value>(knobs.areaRectangleSizeInputKnob.Get()); },
            area.m_size);
    } else if (area.m_areaShape == AreaShape::CIRCLE) {
        fetched |= TryFetchNestedValue<float>(
            [&] { return FetchConstantValue<FloatValue>(knobs.areaCircleRadiusInputKnob.Get()); },
            area.m_radius);
    }
    fetched |= TryFetchNestedValue<Vector2>(
        [&] { return FetchConstantValue<Vector2Value>(knobs.areaOffsetInputKnob.Get()); }, area.m_offset);
    if (fetched) _constantValue = area;
    return fetched;
}

}  // namespace ProjectVantor::CardModel
