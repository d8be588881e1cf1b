// The configuration of a computer opponent: the cards it owns, with per-card goals and score modifiers,
// and its mana and scoring settings. The bot runs on the game server; the client loads these records (a
// level lists its bot configurations, and the bot's hero is the one whose power card comes first).
#pragma once

#include <cstdint>
#include <vector>

#include "ScriptableObject.h"
#include "Vector2.h"
#include "cardmodel/Card.h"
#include "cardmodel/graph/NodeFields.h"

namespace ProjectVantor::DataModel::AI {

using CardModel::Card;

enum class Goal : int32_t {
    DamageTarget = 0,
    MoveTowardsTarget = 1,
    HinderTarget = 2,
    AvoidTarget = 3,
    ProtectTarget = 4
};
enum class ModifiersCombine : int32_t { Multiply = 0, Average = 1, Min = 2, Max = 3 };
enum class TargetReference : int32_t {
    Self = 0,
    EnemyPlayer = 1,
    AllyPlayer = 2,
    ClosestEnemy = 3,
    ClosestAlly = 4,
    ClosestObjective = 5,
};
enum class TargetActual : int32_t { TargetReference = 0, TargetReferenceLastAttacker = 1 };
enum class ModifierVariable : int32_t {
    HealthRatio = 0,
    Distance = 1,
    DistanceXAxis = 2,
    DistanceYAxis = 3,
    DistanceXAxisRelative = 4,
    DistanceYAxisRelative = 5,
    ChildrenNumber = 6,
};
enum class ModifierCurve : int32_t { None = 0, Power = 1 };

struct Target {
    TargetReference m_targetReference = TargetReference::Self;
    TargetActual m_targetActual = TargetActual::TargetReference;
    RT_FIELDS(m_targetReference, m_targetActual)
};

struct AIGoal {
    Goal m_goal = Goal::DamageTarget;
    Target m_target;
    RT_FIELDS(m_goal, m_target)
};

struct AIScoreModifier {
    Target m_target;
    Target m_target2ForDistances;
    ModifierVariable m_variable = ModifierVariable::HealthRatio;
    float m_minValue = 0;
    float m_maxValue = 0;
    ModifierCurve m_modifierCurve = ModifierCurve::None;
    float m_power = 0;
    bool m_symetricValue = false;
    RT_FIELDS(m_target, m_target2ForDistances, m_variable, m_minValue, m_maxValue, m_modifierCurve, m_power,
              m_symetricValue)
};

struct AICardGoal {
    AIGoal m_goal;
    int32_t m_score = 0;
    // 1: the play position is chosen at random in a circle of radius 1 around the desired one.
    float m_randomPlayPositionRadius = 0;
    rt::Vector2 m_playPositionOffset{0, 0};
    ModifiersCombine m_modifiersCombine = ModifiersCombine::Multiply;
    std::vector<AIScoreModifier> m_modifiers;
    RT_FIELDS(m_goal, m_score, m_randomPlayPositionRadius, m_playPositionOffset, m_modifiersCombine,
              m_modifiers)
};

struct AICard {
    rt::Ref<Card> m_card;
    int32_t m_cardLevel = 0;
    bool m_onceAtATime = false;       // not played again until the objects it spawned are all destroyed
    bool m_onlyWhenGrounded = false;  // not played while the bot is not grounded
    std::vector<AICardGoal> m_aiCardGoals;
    RT_FIELDS(m_card, m_cardLevel, m_onceAtATime, m_onlyWhenGrounded, m_aiCardGoals)
};

class AIConfig : public rt::ScriptableObject {
    CARDMODEL_ASSET(AIConfig, rt::ScriptableObject, "ProjectVantor.DataModel.AI.AIConfig")
public:
    int32_t m_handSize = 0;  // cards in hand at any time; 0: no actual hand
    // The lowest acceptable score is this percentage of the best score; it drops by the speed per second.
    float m_lowestAcceptableScorePercentage = 70;
    float m_lowestAcceptableScorePercentageDropSpeed = 5;
    float m_startMana = 3;
    float m_maxMana = 10;
    float m_manaFillMultiplier = 1;
    std::vector<AICard> m_aiPowerCards;
    std::vector<AICard> m_aiDeckCards;
    std::vector<AICard> m_aiPermanentCards;
    bool m_showLogs = false;
    bool m_visionLimitedToOwnCamera = false;

    // Every card named by the power, deck and permanent cards, in that order, each once; entries without a
    // card are skipped.
    std::vector<Card*> GetAllCards() const;

    template <class V>
    void Reflect(V& v) {
        v("m_handSize", m_handSize);
        v("m_lowestAcceptableScorePercentage", m_lowestAcceptableScorePercentage);
        v("m_lowestAcceptableScorePercentageDropSpeed", m_lowestAcceptableScorePercentageDropSpeed);
        v("m_startMana", m_startMana);
        v("m_maxMana", m_maxMana);
        v("m_manaFillMultiplier", m_manaFillMultiplier);
        v("m_aiPowerCards", m_aiPowerCards);
        v("m_aiDeckCards", m_aiDeckCards);
        v("m_aiPermanentCards", m_aiPermanentCards);
        v("m_showLogs", m_showLogs);
        v("m_visionLimitedToOwnCamera", m_visionLimitedToOwnCamera);
    }
};

// Where the bot may play a card; holds nothing yet.
class AICardPlayLocation : public rt::ScriptableObject {
    CARDMODEL_ASSET(AICardPlayLocation, rt::ScriptableObject, "ProjectVantor.DataModel.AI.AICardPlayLocation")
public:
    template <class V>
    void Reflect(V&) {}
};

}  // namespace ProjectVantor::DataModel::AI
