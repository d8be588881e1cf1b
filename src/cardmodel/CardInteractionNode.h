// CardInteractionNode: the base of the targeting kinds. A card holds one; it says how the card is aimed
// and whether the card can be played at a position.
#pragma once

#include "cardmodel/CalculateOutputNode.h"
#include "cardmodel/values/AreaValue.h"

namespace ProjectVantor::CardModel {

class CardInfoNode;

class CardInteractionNode : public CalculateOutputNode {
    CARDMODEL_NODE(CardInteractionNode, CalculateOutputNode)
public:
    ValueConnectionKnob* m_areaOfEffectInputKnob = nullptr;
    ValueField<AreaValue> m_areaOfEffect = MakeValue<AreaValue>();
    ValueConnectionKnob* m_areaOfEffectRectangleSizeInputKnob = nullptr;
    ValueConnectionKnob* m_areaOfEffectCircleRadiusInputKnob = nullptr;
    ValueConnectionKnob* m_areaOfEffectOffsetInputKnob = nullptr;
    ValueConnectionKnob* m_cardBeforeDelayKnob = nullptr;
    ValueConnectionKnob* m_cardPlayedKnob = nullptr;
    ValueConnectionKnob* m_areaOfEffectOutputKnob = nullptr;

    // Whether the card can be played at the position (world units, y up).
    virtual bool CanBePlayedHere(const CardInfoNode& cardInfo, Vector2 playPosition) = 0;

    // The nested input knobs of the area of effect: circle radius, rectangle size, offset.
    const AreaValue::NestedInputKnobs* AreaOfEffectAdditionalPayload() {
        return m_areaOfEffect->GetNestedInputKnobs(m_areaOfEffectCircleRadiusInputKnob,
                                                   m_areaOfEffectRectangleSizeInputKnob,
                                                   m_areaOfEffectOffsetInputKnob);
    }

    template <class V>
    void Reflect(V& v) {
        CalculateOutputNode::Reflect(v);
        v("m_areaOfEffectInputKnob", m_areaOfEffectInputKnob, In("Area", "Area of Effect"));
        v("m_areaOfEffect", m_areaOfEffect);
        v("m_areaOfEffectRectangleSizeInputKnob", m_areaOfEffectRectangleSizeInputKnob, In("Vector2"));
        v("m_areaOfEffectCircleRadiusInputKnob", m_areaOfEffectCircleRadiusInputKnob, In("Float"));
        v("m_areaOfEffectOffsetInputKnob", m_areaOfEffectOffsetInputKnob, In("Vector2"));
        v("m_cardBeforeDelayKnob", m_cardBeforeDelayKnob, Out("Flow", "Before delay"));
        v("m_cardPlayedKnob", m_cardPlayedKnob, Out("Flow", "Card played"));
        v("m_areaOfEffectOutputKnob", m_areaOfEffectOutputKnob, Out("Area"));
    }
};

}  // namespace ProjectVantor::CardModel
