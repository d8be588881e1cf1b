// CardInfoNode: a card's identity, cost, delay, rarity, type, arena and card-played presentation flags.
// Every card holds exactly one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cardmodel/graph/Node.h"
#include "cardmodel/values/KnobValues.h"

namespace ProjectVantor::CardModel {

enum class CardRarity : int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3, Any = 4 };
enum class CardType : int32_t {
    Movement = 0,
    Projectile = 1,
    Trap = 2,
    Vigilance = 3,
    Summon = 5,
    Any = 6,
    Hero = 7,
    Switch = 8
};
// How the hero turns when the card is played: towards the play position, away from it, or not at all.
enum class FlipModel : int32_t { Normal = 0, TurnBack = 1, None = 2 };

class CardInfoNode : public Node {
    CARDMODEL_NODE(CardInfoNode, Node, .title = "Card info", .minSize = {225, 10}, .autoLayout = true,
                   .canBeDeleted = false, .canBeDuplicated = false)
public:
    std::string m_name = "New card";
    std::string m_nameLocalizationKey;  // stored; the client uses the card's name key instead
    std::string m_descriptionLocalizationKey;
    std::string m_uniqueID;
    std::string m_cardVisual;  // the illustration's sprite name
    CardRarity m_cardRarity = CardRarity::Common;
    CardType m_cardType = CardType::Movement;
    ValueField<IntValue> m_arena = MakeValue<IntValue>(0);
    ValueField<BoolValue> m_damages = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_stuns = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_shouldPlayHeroPowerVFX = MakeValue<BoolValue>(false);
    ValueField<BoolValue> m_DisplayCardPlayedVisual = MakeValue<BoolValue>(true);
    ValueField<FloatValue> m_minimumCardPlayedVisualDisplayDuration = MakeValue<FloatValue>(0.5f);
    ValueField<BoolValue> m_hideCardPlayedVisualAtEndOfDelay = MakeValue<BoolValue>(true);
    std::vector<std::string> m_animationFlags;  // animator parameters set on the hero when the card is played
    std::string m_animationSkin;                // skin put on the hero when the card is played
    FlipModel m_flipModel = FlipModel::Normal;
    ValueConnectionKnob* m_delayInputKnob = nullptr;
    ValueField<FloatValue> m_delay = MakeValue<FloatValue>(0.5f);  // seconds between playing and the effect
    ValueConnectionKnob* m_costInputKnob = nullptr;
    ValueField<IntValue> m_cost = MakeValue<IntValue>(3);  // mana

    int32_t ManaCost() const { return m_cost->GetValue(); }
    float CardDelay() const { return m_delay->GetValue(); }
    int32_t Arena() const { return m_arena->GetValue(); }
    bool Damages() const { return m_damages->GetValue(); }
    bool Stuns() const { return m_stuns->GetValue(); }
    bool ShouldPlayHeroPowerVFX() const { return m_shouldPlayHeroPowerVFX->GetValue(); }
    bool DisplayCardPlayedVisual() const { return m_DisplayCardPlayedVisual->GetValue(); }
    float MinimumCardPlayedVisualDisplayDuration() const {
        return m_minimumCardPlayedVisualDisplayDuration->GetValue();
    }
    bool HideCardPlayedVisualAtEndOfDelay() const { return m_hideCardPlayedVisualAtEndOfDelay->GetValue(); }
    const std::string& CardVisual() const { return m_cardVisual; }
    CardType GetCardType() const { return m_cardType; }

    // Fetches the cost and the delay from their input knobs.
    bool Calculate() override;
    // A new random unique id (used when a card is authored).
    void GenerateUniqueID();

    template <class V>
    void Reflect(V& v) {
        Node::Reflect(v);
        v("m_name", m_name);
        v("m_nameLocalizationKey", m_nameLocalizationKey);
        v("m_descriptionLocalizationKey", m_descriptionLocalizationKey);
        v("m_uniqueID", m_uniqueID);
        v("m_cardVisual", m_cardVisual);
        v("m_cardRarity", m_cardRarity);
        v("m_cardType", m_cardType);
        v("m_arena", m_arena);
        v("m_damages", m_damages);
        v("m_stuns", m_stuns);
        v("m_shouldPlayHeroPowerVFX", m_shouldPlayHeroPowerVFX);
        v("m_DisplayCardPlayedVisual", m_DisplayCardPlayedVisual);
        v("m_minimumCardPlayedVisualDisplayDuration", m_minimumCardPlayedVisualDisplayDuration);
        v("m_hideCardPlayedVisualAtEndOfDelay", m_hideCardPlayedVisualAtEndOfDelay);
        v("m_animationFlags", m_animationFlags);
        v("m_animationSkin", m_animationSkin);
        v("m_flipModel", m_flipModel);
        v("m_delayInputKnob", m_delayInputKnob, In("Float", "Delay"));
        v("m_delay", m_delay);
        v("m_costInputKnob", m_costInputKnob, In("Int", "Cost"));
        v("m_cost", m_cost);
    }
};

}  // namespace ProjectVantor::CardModel
