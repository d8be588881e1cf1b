// The guidance steps: dialogs of the two guide characters, a pointing hand, highlights, the full-screen
// overlay, a zone of the level with its click icon, and the card-drag demonstration. Each drives one of the
// tutorial's on-screen pieces through its Instance and decides when the tutorial may go on. Main thread
// only.
#pragma once

#include <string>
#include <vector>

#include "AbstractTutorialStep.h"
#include "Vector2.h"
#include "ui/Button.h"
#include "ui/TutorialDialog.h"
#include "ui/TutorialPointer.h"

// Tutorial enumerations (stored as integers in the assets).
enum class TobinsAnimations : int32_t {
    Idle = 0,
    Idle_succeed = 1,
    Idle_succeed_withOpenSmile = 2,
    Idle_suspicious = 3,
    Idle_snide = 4,
    Intro_happy = 5,
    Intro_suspicious = 6,
    Intro_suspicious_noEyeDarts = 7,
    Angry = 8,
    Determined = 9,
    Shock = 10,
    point = 11,
    point_far = 12,
    point_near = 13,
};
// The member's name ("Intro_happy"); empty for a value outside the enumeration.
std::string AnimationName(TobinsAnimations animation);
enum class GuidanceContext : int32_t { InGame = 0, InDeckMenu = 1, InShop = 2, InHeroMenu = 3 };

class DialogStep : public AbstractTutorialStep {
    RT_OBJECT(DialogStep, AbstractTutorialStep, "ProjectVantor.Tutorial.DialogStep")
public:
    DialogPosition m_dialogPosition = DialogPosition::TopLeft;
    std::string m_speakerNameKey;
    std::string m_bodyTextKey;
    Speaker m_portrait = Speaker::Tobin;
    TobinsAnimations m_animation = TobinsAnimations::Idle;
    bool m_looping = true;
    TobinsAnimations m_nextAnimation = TobinsAnimations::Idle;
    std::string m_pointedItemTag;
    int32_t m_pointedZoneId = 0;
    bool m_hasNextButton = false;
    bool m_isExtraInfoDialog = false;
    bool startingDialogPopup = true;

    bool IsTrackedStep() const override { return m_hasNextButton; }
    void DisplayNextTutorialPage();
    void CloseDialogAndDisplayNext();
    const std::vector<std::string>& Pages() const { return _bodyTexts; }
    int CurrentPage() const { return _currentPage; }

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_dialogPosition", m_dialogPosition);
        v("m_speakerNameKey", m_speakerNameKey);
        v("m_bodyTextKey", m_bodyTextKey);
        v("m_portrait", m_portrait);
        v("m_animation", m_animation);
        v("m_looping", m_looping);
        v("m_nextAnimation", m_nextAnimation);
        v("m_pointedItemTag", m_pointedItemTag);
        v("m_pointedZoneId", m_pointedZoneId);
        v("m_hasNextButton", m_hasNextButton);
        v("m_isExtraInfoDialog", m_isExtraInfoDialog);
        v("startingDialogPopup", startingDialogPopup);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;

private:
    std::string _speakerName;
    std::vector<std::string> _bodyTexts;
    int _currentPage = -1;
};

class PointerStep : public AbstractTutorialStep {
    RT_OBJECT(PointerStep, AbstractTutorialStep, "ProjectVantor.Tutorial.PointerStep")
public:
    using PointerContext = ::GuidanceContext;

    std::string m_pointedItemTag;
    rt::Vector2 m_clickIconOffset;
    float m_clickIconScale = 1;
    bool startingPointer = true;
    PointerContext m_pointerContext = PointerContext::InGame;
    PointerOrigin m_pointerOrigin = PointerOrigin::BottomRight;

    bool IsTrackedStep() const override { return startingPointer; }
    void CloseAndCompleteTutorialStep();

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_pointedItemTag", m_pointedItemTag);
        v("m_clickIconOffset", m_clickIconOffset);
        v("m_clickIconScale", m_clickIconScale);
        v("startingPointer", startingPointer);
        v("m_pointerContext", m_pointerContext);
        v("m_pointerOrigin", m_pointerOrigin);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
    void OnCompleteTutorialStep() override;

private:
    void Unlisten();

    rt::Ref<rt::Button> _cachedButton;
    uint64_t _clickListener = 0;
};

class HighlightStep : public AbstractTutorialStep {
    RT_OBJECT(HighlightStep, AbstractTutorialStep, "ProjectVantor.Tutorial.HighlightStep")
public:
    using HighlightContext = ::GuidanceContext;

    float m_highlightFactor = 1;
    std::vector<std::string> m_highlightedItemsTag;
    bool turningHighlightOn = true;
    bool m_keepOriginalParenting = false;
    HighlightContext m_highlightContext = HighlightContext::InGame;
    bool m_highlightOnlyOneTaggedItem = true;

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_highlightFactor", m_highlightFactor);
        v("m_highlightedItemsTag", m_highlightedItemsTag);
        v("turningHighlightOn", turningHighlightOn);
        v("m_keepOriginalParenting", m_keepOriginalParenting);
        v("m_highlightContext", m_highlightContext);
        v("m_highlightOnlyOneTaggedItem", m_highlightOnlyOneTaggedItem);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};

class OverlayStep : public AbstractTutorialStep {
    RT_OBJECT(OverlayStep, AbstractTutorialStep, "ProjectVantor.Tutorial.OverlayStep")
public:
    enum class State : int32_t { Open = 0, Close = 1 };
    State m_overlayAction = State::Open;
    bool m_invisibleOverlay = false;

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_overlayAction", m_overlayAction);
        v("m_invisibleOverlay", m_invisibleOverlay);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};

class TargetZoneStep : public AbstractTutorialStep {
    RT_OBJECT(TargetZoneStep, AbstractTutorialStep, "ProjectVantor.Tutorial.TargetZoneStep")
public:
    enum class StepState : int32_t { OnThenOff = 0, On = 1, Off = 2 };
    int32_t m_targetZoneId = 0;
    bool m_displayHighlight = false;
    rt::Vector2 m_highlightOffset;
    rt::Vector2 m_highlightSize;
    bool m_restrictCardPlayToArea = false;
    bool m_displayClickIcon = false;
    rt::Vector2 m_clickIconOffset;
    float m_clickIconScale = 1;
    bool m_animateClickIcon = false;
    StepState stepState = StepState::OnThenOff;

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_targetZoneId", m_targetZoneId);
        v("m_displayHighlight", m_displayHighlight);
        v("m_highlightOffset", m_highlightOffset);
        v("m_highlightSize", m_highlightSize);
        v("m_restrictCardPlayToArea", m_restrictCardPlayToArea);
        v("m_displayClickIcon", m_displayClickIcon);
        v("m_clickIconOffset", m_clickIconOffset);
        v("m_clickIconScale", m_clickIconScale);
        v("m_animateClickIcon", m_animateClickIcon);
        v("stepState", stepState);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
    void OnCompleteTutorialStep() override;
};

class CardDragStep : public AbstractTutorialStep {
    RT_OBJECT(CardDragStep, AbstractTutorialStep, "CardDragStep")
public:
    enum class State : int32_t { Start = 0, Stop = 1 };
    State m_state = State::Start;
    std::string m_cardTag;
    int32_t m_targetZoneId = 0;
    bool m_updateEndPositionEachFrame = false;
    float m_moveTowardsSpeed = 0;
    bool powerCard = false;

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_state", m_state);
        v("m_cardTag", m_cardTag);
        v("m_targetZoneId", m_targetZoneId);
        v("m_updateEndPositionEachFrame", m_updateEndPositionEachFrame);
        v("m_moveTowardsSpeed", m_moveTowardsSpeed);
        v("powerCard", powerCard);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};
