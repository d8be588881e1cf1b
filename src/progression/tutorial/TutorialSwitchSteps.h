// The switch and server steps: they change a setting of the match or of the screens for the tutorial's sake
// and complete inside their begin. Server steps only announce their id to the game server (the step base
// does that during a match); their fields describe what the server does. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tutorialdefinitions/AbstractTutorialStep.h"

class DisableInputsStep : public AbstractTutorialStep {
    RT_OBJECT(DisableInputsStep, AbstractTutorialStep, "ProjectVantor.Tutorial.DisableInputsStep")
public:
    bool NeedsMatchSession() const override { return true; }
    enum class State : int32_t { Enabled = 0, Disabled = 1 };
    State m_inputsState = State::Disabled;

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_inputsState", m_inputsState);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};

namespace ProjectVantor::View {
class CardDraggable;
}

// Greys out and freezes the hand cards found by its tags, or gives them back. A card being dragged is
// dropped and unselected first, so it cannot be played after it was frozen.
class DisableCardsStep : public AbstractTutorialStep {
    RT_OBJECT(DisableCardsStep, AbstractTutorialStep, "ProjectVantor.Tutorial.DisableCardsStep")
public:
    bool NeedsMatchSession() const override { return true; }
    enum class State : int32_t { Enabled = 0, Disabled = 1 };
    State m_cardsState = State::Enabled;
    std::vector<std::string> m_cardsToDisable;  // tags, one card each

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_cardsState", m_cardsState);
        v("m_cardsToDisable", m_cardsToDisable);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};

class SetLevelIdStep : public AbstractTutorialStep {
    RT_OBJECT(SetLevelIdStep, AbstractTutorialStep, "ProjectVantor.Tutorial.SetLevelIdStep")
public:
    int32_t m_chapterId = -1;
    int32_t m_levelId = 0;

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_chapterId", m_chapterId);
        v("m_levelId", m_levelId);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};

class HeroPowerStep : public AbstractTutorialStep {
    RT_OBJECT(HeroPowerStep, AbstractTutorialStep, "ProjectVantor.Tutorial.HeroPowerStep")
public:
    bool NeedsMatchSession() const override { return true; }
    enum class State : int32_t { Hidden = 0, Disabled = 1, Enabled = 2 };
    State m_heroPowerState = State::Enabled;

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_heroPowerState", m_heroPowerState);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};

// The base of the steps that only the game server acts on.
class ServerTutorialStep : public AbstractTutorialStep {
    RT_OBJECT(ServerTutorialStep, AbstractTutorialStep, "ProjectVantor.Tutorial.ServerTutorialStep")
public:
    bool IsServerStep() const override { return true; }

protected:
    void OnBeginTutorialStep(bool) override { CompleteTutorialStep(); }
};

class SetManaSpentStep : public ServerTutorialStep {
    RT_OBJECT(SetManaSpentStep, ServerTutorialStep, "ProjectVantor.Tutorial.SetManaSpentStep")
public:
    int32_t m_amount = 0;

    template <class V>
    void Reflect(V& v) {
        ServerTutorialStep::Reflect(v);
        v("m_amount", m_amount);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};

class ChangeTimeScaleStep : public ServerTutorialStep {
    RT_OBJECT(ChangeTimeScaleStep, ServerTutorialStep, "ProjectVantor.Tutorial.ChangeTimeScaleStep")
public:
    float m_timeScale = 1;

    template <class V>
    void Reflect(V& v) {
        ServerTutorialStep::Reflect(v);
        v("m_timeScale", m_timeScale);
    }
};

class SetPlayerManaStep : public ServerTutorialStep {
    RT_OBJECT(SetPlayerManaStep, ServerTutorialStep, "ProjectVantor.Tutorial.SetPlayerManaStep")
public:
    enum class Mode : int32_t { Override = 0, Add = 1, EnsureAtLeast = 2 };
    Mode m_mode = Mode::Override;
    int32_t m_amount = 0;

    template <class V>
    void Reflect(V& v) {
        ServerTutorialStep::Reflect(v);
        v("m_mode", m_mode);
        v("m_amount", m_amount);
    }
};

class ToggleAIStep : public ServerTutorialStep {
    RT_OBJECT(ToggleAIStep, ServerTutorialStep, "ProjectVantor.Tutorial.ToggleAIStep")
public:
    enum class AiStatus : int32_t { ActivateAI = 0, DeactivateAI = 1 };
    AiStatus m_action = AiStatus::ActivateAI;

    template <class V>
    void Reflect(V& v) {
        ServerTutorialStep::Reflect(v);
        v("m_action", m_action);
    }
};
