// The records a tutorial asset is made of: its triggers and its start conditions, the condition kinds, and
// the tutorial kinds. Plain serialisable records; enums are stored as integers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Object.h"
#include "content/levels/LevelInfo.h"
#include "engine/core/ServiceTypes.h"
#include "engine/events/GameplayEvent.h"
#include "net/shared/UlmMessageEnums.h"

class Tutorial;

using TutorialType = Kyr::Ulm::UlmMessageEnums::TutorialType;

// The analytics funnel states the runner reports (the analytics service owns the enumeration).
inline constexpr TutorialState kTutorialStarted = TutorialState{0};
inline constexpr TutorialState kTutorialFinished = TutorialState{1};

enum class Condition : int32_t {
    FogSectionUnlock = 0,
    TutorialCompleted = 1,
    PlayerLevel = 2,
    StageCompleted = 3,
    ChapterCompleted = 4,
    ArenaReached = 5,
    WinCondition = 6,
    LimitedMana = 7,
    PvPChestsOpenedGreaterOrEqualTo = 8,
    FogSectionTimerStarted = 9,
    ChapterId = 10,
    StageId = 11,
    PreviousStageId = 12,
    StageNotCompleted = 13,
    FreeChestLocked = 14,
    FreeChestUnlocked = 15,
    HasCardInCurrentDeck = 16,
    HasUnlockedCardAtLevel = 17,
    PvPChestsOpenedEqualTo = 18,
    DoesntHaveCardInCurrentDeck = 19,
    TutorialNotCompleted = 20,
};

struct TutorialCondition {
    Condition m_condition = Condition::FogSectionUnlock;
    int32_t m_id = 0;
    std::string m_textId;
    rt::Ref<Tutorial> m_tutorial;  // may be empty
    GameMode m_gameMode = GameMode::None;

    template <class V>
    void Reflect(V& v) {
        v("m_condition", m_condition);
        v("m_id", m_id);
        v("m_textId", m_textId);
        v("m_tutorial", m_tutorial);
        v("m_gameMode", m_gameMode);
    }
};

// A way to start a tutorial; also what a wait step waits for (only the event, text and number then).
struct TutorialTrigger {
    CobbalEngine::Core::GameplayEvent m_gameplayEvent = CobbalEngine::Core::GameplayEvent::TutorialCompleted;
    std::string m_textId;
    int32_t m_numericId = 0;
    std::vector<TutorialCondition> m_conditions;
    bool m_dontRequireAllConditions = false;

    RT_FIELDS(m_gameplayEvent, m_textId, m_numericId, m_conditions, m_dontRequireAllConditions)
};
