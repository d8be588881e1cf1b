// AIConfig: a computer opponent's configuration, as far as the asset services read it: its power cards,
// whose first one tells which hero the opponent plays. Its text form is the asset's name.
#pragma once

#include <vector>

#include "Reflection.h"
#include "ScriptableObject.h"
#include "cardmodel/Card.h"

class AIConfig : public rt::ScriptableObject {
    RT_OBJECT(AIConfig, rt::ScriptableObject, "AIConfig")
public:
    struct AICard {
        rt::Ref<ProjectVantor::CardModel::Card> m_card;
        RT_FIELDS(m_card)
    };

    std::vector<AICard> m_aiPowerCards;

    template <class V>
    void Reflect(V& v) {
        v("m_aiPowerCards", m_aiPowerCards);
    }
};
