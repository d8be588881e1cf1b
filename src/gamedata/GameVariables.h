// GameVariables: the match tuning values that the content bundles deliver. Most of them only the match
// simulation on the game server uses; the defaults are those of a new asset.
#pragma once

#include <cstdint>
#include <optional>

#include "Color.h"
#include "ScriptableObject.h"
#include "Vector2.h"
#include "gamedata/ContentTypes.h"

// Records of GameVariables, defined outside it: clang cannot default-construct a nested struct with member
// initialisers inside its enclosing class, which its std::optional members need.
struct GameVariablesCriticalBlowSettings {
    bool m_canBeInterrupted = false;
    float m_yForce = 0;
    float m_xForceMultiplier = 0;
    float m_timeWhilePassingThroughPlatforms = 0;  // seconds
    // A ratio and not an amount of health: 0.25 stands for a quarter.
    float m_triggeredWhenEqualOrBelowHealthRatio = 0;
    // Names the fields that reflection visits; a field added to the struct but left out here would
    // not be visited and would keep its default.
    RT_FIELDS(m_canBeInterrupted, m_yForce, m_xForceMultiplier, m_timeWhilePassingThroughPlatforms,
              m_triggeredWhenEqualOrBelowHealthRatio)
};

// A default record has the custom durations off and zeros elsewhere, which is not the same as the
// absent record that GameVariables starts with.
struct GameVariablesOvertimeData {
    bool m_enableCustomFlagsDurations = false;
    float m_flagsStayDuration = 0;  // seconds
    // Both multipliers start at 0, not at the neutral 1 that many multipliers of GameVariables
    // use, so a record that turns the custom durations on needs them authored.
    float m_flagsNaturalDecreaseStayDurationMultiplier = 0;
    float m_flagsEnemyDecreaseStayDurationMultiplier = 0;
    RT_FIELDS(m_enableCustomFlagsDurations, m_flagsStayDuration,
              m_flagsNaturalDecreaseStayDurationMultiplier, m_flagsEnemyDecreaseStayDurationMultiplier)
};

// Plain public data: nothing here clamps or cross-checks a value, and the initialisers apply to
// whatever loading does not overwrite. A new tuning value needs both a member and a line in
// Reflect.
class GameVariables : public rt::ScriptableObject {
    RT_OBJECT(GameVariables, rt::ScriptableObject, "GameVariables")
public:
    using CriticalBlowSettings = GameVariablesCriticalBlowSettings;
    using OvertimeData = GameVariablesOvertimeData;

    // Seconds of PvP overtime.
    int32_t m_pvpOvertime = 0;
    // Empty until authored, so test it before reading; an empty optional and a record of zeros are
    // different states.
    std::optional<OvertimeData> m_pvpOvertimeData;
    float m_heroHealthMultiplier = 1;
    float m_manaPerSecond = 0.45f;
    // With the defaults the moment of the change makes no difference, since both rates are 0.45.
    // With 60 here, the first minute yields 60 * 0.45 = 27 mana before the second rate takes over.
    float m_manaPerSecondUpdateTime = 0;  // match time at which the rate changes
    float m_manaPerSecondUpdateValue = 0.45f;
    float m_minElasticDistance = 1;
    float m_maxElasticDistance = 10;
    float m_elasticManaMaxMultiplier = 3;
    int32_t m_elasticManaMaxCurvature = 2;
    float m_nullHPForceExtraMultiplier = 6;
    float m_nonNullHPForceExtraMultiplier = 3;
    float m_pushForceForHPDependantMultiplier = 1;
    float m_cannonExitForceIntensity = 2;
    float m_iceSlideMinSpeed = 1;
    float m_iceSlideMaxSpeed = 3;
    float m_iceSlideSpeedMultiplier = 1.25f;
    bool m_useArmor = true;
    bool m_criticalBlowEnabled = false;
    // Independent of m_criticalBlowEnabled: the flag can be true while this is empty, so a reader
    // has to check both.
    std::optional<CriticalBlowSettings> m_criticalBlowSettings;
    float m_gravityMultiplier = 1;
    float m_followTrajectorySpeedMultiplier = 1;
    float m_pvpAiLevel1MinTimeBetweenCards = 2;
    // Only the two ends of the level range have a field, 2 and 0.6 by default; a time for a level
    // between them has to be derived from the pair.
    float m_pvpAiLevel13MinTimeBetweenCards = 0.6f;
    NodeUtils::NodesProcessingOrder m_nodesProcessingOrder = NodeUtils::NodesProcessingOrder::HealthFirst;
    float m_followPathGroundSpeedMultiplier = 1;
    float m_followPathAirSpeedMultiplier = 1;
    float m_followPathGravityMultiplier = 1;
    // Alpha is 0 as well, so a new asset has a fully transparent armour colour until one is
    // authored.
    rt::Color m_armorColor{0, 0, 0, 0};
    rt::Vector2 m_minMouseToBottomOfCardOffset{0, 1};

    // Passes each field to the visitor by name and by reference, so one list can serve visitors
    // that read the fields and visitors that write them. The strings are the names the visitor
    // sees: renaming a member does not require changing its string, and changing a string breaks
    // the match with data stored under the old name.
    template <class V>
    void Reflect(V& v) {
        v("m_pvpOvertime", m_pvpOvertime);
        // The optional itself is passed, not its content, so the visitor must be able to handle
        // the empty state.
        v("m_pvpOvertimeData", m_pvpOvertimeData);
        v("m_heroHealthMultiplier", m_heroHealthMultiplier);
        v("m_manaPerSecond", m_manaPerSecond);
        v("m_manaPerSecondUpdateTime", m_manaPerSecondUpdateTime);
        v("m_manaPerSecondUpdateValue", m_manaPerSecondUpdateValue);
        v("m_minElasticDistance", m_minElasticDistance);
        v("m_maxElasticDistance", m_maxElasticDistance);
        v("m_elasticManaMaxMultiplier", m_elasticManaMaxMultiplier);
        v("m_elasticManaMaxCurvature", m_elasticManaMaxCurvature);
        v("m_nullHPForceExtraMultiplier", m_nullHPForceExtraMultiplier);
        v("m_nonNullHPForceExtraMultiplier", m_nonNullHPForceExtraMultiplier);
        v("m_pushForceForHPDependantMultiplier", m_pushForceForHPDependantMultiplier);
        v("m_cannonExitForceIntensity", m_cannonExitForceIntensity);
        v("m_iceSlideMinSpeed", m_iceSlideMinSpeed);
        v("m_iceSlideMaxSpeed", m_iceSlideMaxSpeed);
        v("m_iceSlideSpeedMultiplier", m_iceSlideSpeedMultiplier);
        v("m_useArmor", m_useArmor);
        v("m_criticalBlowEnabled", m_criticalBlowEnabled);
        v("m_criticalBlowSettings", m_criticalBlowSettings);
        v("m_gravityMultiplier", m_gravityMultiplier);
        v("m_followTrajectorySpeedMultiplier", m_followTrajectorySpeedMultiplier);
        v("m_pvpAiLevel1MinTimeBetweenCards", m_pvpAiLevel1MinTimeBetweenCards);
        v("m_pvpAiLevel13MinTimeBetweenCards", m_pvpAiLevel13MinTimeBetweenCards);
        v("m_nodesProcessingOrder", m_nodesProcessingOrder);
        v("m_followPathGroundSpeedMultiplier", m_followPathGroundSpeedMultiplier);
        v("m_followPathAirSpeedMultiplier", m_followPathAirSpeedMultiplier);
        v("m_followPathGravityMultiplier", m_followPathGravityMultiplier);
        v("m_armorColor", m_armorColor);
        v("m_minMouseToBottomOfCardOffset", m_minMouseToBottomOfCardOffset);
    }
};
