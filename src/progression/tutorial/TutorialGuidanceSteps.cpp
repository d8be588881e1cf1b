#include "TutorialGuidanceSteps.h"

#include <array>

#include "engine/core/CoroutineManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "match/controller/GameController.h"
#include "ui/TutorialCardDrag.h"
#include "ui/TutorialHighlight.h"
#include "ui/TutorialOverlay.h"

using namespace CobbalEngine::Core;
using CobbalEngine::Debug;

std::string AnimationName(TobinsAnimations animation) {
    static constexpr std::array<const char*, 14> names = {"Idle",
                                                          "Idle_succeed",
                                                          "Idle_succeed_withOpenSmile",
                                                          "Idle_suspicious",
                                                          "Idle_snide",
                                                          "Intro_happy",
                                                          "Intro_suspicious",
                                                          "Intro_suspicious_noEyeDarts",
                                                          "Angry",
                                                          "Determined",
                                                          "Shock",
                                                          "point",
                                                          "point_far",
                                                          "point_near"};
    const auto i = static_cast<size_t>(animation);
    return i < names.size() ? names[i] : "";
}

namespace {

std::string Localized(const std::string& key) {
    auto* localization = ServicesManager::Get<ILocalizationManager>();
    return localization ? localization->GetLocalizedText(key) : key;
}

std::vector<std::string> SplitPages(const std::string& text) {
    std::vector<std::string> pages;
    size_t from = 0;
    for (size_t at; (at = text.find("<br>", from)) != std::string::npos; from = at + 4)
        pages.push_back(text.substr(from, at - from));
    pages.push_back(text.substr(from));
    return pages;
}

const ProjectVantor::Match::TutorialTriggerAreaGame* AreaOfGroup(int32_t groupId) {
    auto* controller = ProjectVantor::Match::GameController::Instance();
    if (!controller) return nullptr;
    for (const auto& area : controller->TutorialTriggerAreas())
        if (area._groupId == groupId) return &area;
    return nullptr;
}

rt::Routine ClosePointerWhenOpened() {
    for (;;) {
        TutorialPointer* pointer = TutorialPointer::Instance();
        if (!pointer) co_return;
        if (pointer->State() != MENU_STATE::Opening) {
            if (pointer->State() == MENU_STATE::Opened) pointer->Close();
            co_return;
        }
        co_yield nullptr;
    }
}

}  // namespace

void DialogStep::OnBeginTutorialStep(bool) {
    _speakerName = Localized(m_speakerNameKey);
    _bodyTexts = SplitPages(Localized(m_bodyTextKey));
    _currentPage = -1;
    DisplayNextTutorialPage();
}

void DialogStep::DisplayNextTutorialPage() {
    ++_currentPage;
    if (_currentPage >= static_cast<int>(_bodyTexts.size())) {
        CompleteTutorialStep();
        return;
    }
    TutorialDialog* dialog = TutorialDialog::Instance();
    if (!startingDialogPopup) {
        if (dialog && dialog->State() == MENU_STATE::Opened) {
            rt::Ref<DialogStep> self(this);
            dialog->CloseIfReady([self] {
                if (DialogStep* s = self.Get()) s->CompleteTutorialStep();
            });
        } else {
            CompleteTutorialStep();
        }
        return;
    }
    if (!dialog) {
        // Nothing can show the page or be tapped: the tutorial goes on rather than waiting for ever.
        Debug::LogError("[DialogStep] No tutorial dialog in the loaded interface for " + PlainName());
        CompleteTutorialStep();
        return;
    }
    const bool final = _currentPage == static_cast<int>(_bodyTexts.size()) - 1 && !m_hasNextButton;
    rt::Ref<DialogStep> self(this);
    TutorialDialog::Action onClose;
    if (!final)
        onClose = [self] {
            if (DialogStep* s = self.Get()) s->CloseDialogAndDisplayNext();
        };
    dialog->Initialize(m_dialogPosition, m_portrait, _bodyTexts[static_cast<size_t>(_currentPage)],
                       AnimationName(m_animation), m_looping ? std::string() : AnimationName(m_nextAnimation),
                       final ? false : m_isExtraInfoDialog, std::move(onClose));
    if (final) CompleteTutorialStep();
    if (m_animation == TobinsAnimations::point || m_animation == TobinsAnimations::point_far ||
        m_animation == TobinsAnimations::point_near) {
        if (!m_pointedItemTag.empty() && m_pointedItemTag != "Untagged")
            dialog->PointAt(m_pointedItemTag);
        else if (m_pointedZoneId > 0)
            dialog->PointAt(m_pointedZoneId);
    }
    if (!m_isExtraInfoDialog && dialog->State() != MENU_STATE::Closed) dialog->CloseNoTransition();
    dialog->Open();
}

void DialogStep::CloseDialogAndDisplayNext() {
    rt::Ref<DialogStep> self(this);
    if (TutorialDialog* dialog = TutorialDialog::Instance())
        dialog->CloseIfReady([self] {
            if (DialogStep* s = self.Get()) s->DisplayNextTutorialPage();
        });
}

void PointerStep::Unlisten() {
    if (rt::Button* button = _cachedButton.Get()) button->onClick.RemoveListener(_clickListener);
    _cachedButton.Reset();
    _clickListener = 0;
}

void PointerStep::OnBeginTutorialStep(bool) {
    if (_cachedButton) Debug::Log("We still have a previously cached button. Something is wrong");
    if (!startingPointer) {
        CloseAndCompleteTutorialStep();
        return;
    }
    bool listening = false;
    if (m_pointerContext == PointerContext::InGame) {
        rt::GameObject* target = rt::GameObject::FindWithTag(m_pointedItemTag);
        if (!target) {
            Debug::LogError("GameObject with tag: " + m_pointedItemTag + " has not been found");
            CompleteTutorialStep();
            return;
        }
        if (TutorialPointer* pointer = TutorialPointer::Instance())
            pointer->Initialize(target->GetTransform()->GetPosition(), m_clickIconOffset, m_clickIconScale,
                                m_pointerOrigin);
        rt::Button* button = target->GetComponentInChildren<rt::Button>(true);
        if (!button) button = target->GetComponent<rt::Button>();
        _cachedButton = button;
        if (button) {
            rt::Ref<PointerStep> self(this);
            _clickListener = button->onClick.AddListener(this, [self] {
                if (PointerStep* s = self.Get()) s->CloseAndCompleteTutorialStep();
            });
            listening = true;
        }
    } else {
        Debug::LogError("[PointerStep] pointing in menu screens is not available in this client: " +
                        PlainName());
    }
    if (!listening) CompleteTutorialStep();
    TutorialPointer* pointer = TutorialPointer::Instance();
    if (!pointer) return;
    if (pointer->State() != MENU_STATE::Closed) {
        Debug::LogError(
            "[PointerStep.OnBeginTutorialStep] Pointer can't be opened, another pointer is still opened or "
            "hasn't "
            "been fully closed yet. Add a time delay with a WaitForSecondsStep before " +
            PlainName());
        return;
    }
    pointer->Open();
}

void PointerStep::CloseAndCompleteTutorialStep() {
    if (!_cachedButton) CoroutineManager::StartCoroutine(ClosePointerWhenOpened());
    CompleteTutorialStep();
}

// A pointer that waited for a click closes with its step, also when a composite completes it.
void PointerStep::OnCompleteTutorialStep() {
    const bool listened = static_cast<bool>(_cachedButton);
    Unlisten();
    if (listened) CoroutineManager::StartCoroutine(ClosePointerWhenOpened());
}

void HighlightStep::OnBeginTutorialStep(bool) {
    TutorialHighlight* highlight = TutorialHighlight::Instance();
    if (m_highlightContext != HighlightContext::InGame) {
        Debug::LogError("[HighlightStep] highlighting in menu screens is not available in this client: " +
                        PlainName());
        CompleteTutorialStep();
        return;
    }
    for (const std::string& tag : m_highlightedItemsTag) {
        if (m_highlightOnlyOneTaggedItem) {
            rt::GameObject* target = rt::GameObject::FindWithTag(tag);
            if (!target) {
                Debug::LogError("GameObject with tag: " + tag + " has not been found");
                return;
            }
            if (!highlight) continue;
            if (turningHighlightOn)
                highlight->StartHighlight(tag, target, m_highlightFactor, m_keepOriginalParenting, "", false);
            else
                highlight->StopHighlight(tag, false);
            continue;
        }
        auto targets = rt::GameObject::FindGameObjectsWithTag(tag);
        if (targets.empty()) {
            Debug::LogError("GameObjects with tag: " + tag + " has not been found");
            return;
        }
        for (size_t j = 0; j < targets.size() && highlight; ++j) {
            const std::string key = tag + std::to_string(j);
            if (turningHighlightOn)
                highlight->StartHighlight(key, targets[j], m_highlightFactor, m_keepOriginalParenting, "",
                                          true);
            else
                highlight->StopHighlight(key, true);
        }
    }
    CompleteTutorialStep();
}

void OverlayStep::OnBeginTutorialStep(bool) {
    if (TutorialOverlay* overlay = TutorialOverlay::Instance()) {
        if (m_overlayAction == State::Open) {
            overlay->Initialize(m_invisibleOverlay);
            overlay->Open();
        } else {
            overlay->CloseNoTransition();
        }
    }
    CompleteTutorialStep();
}

void TargetZoneStep::OnBeginTutorialStep(bool) {
    TutorialOverlay* overlay = TutorialOverlay::Instance();
    auto* controller = ProjectVantor::Match::GameController::Instance();
    if (stepState == StepState::Off) {
        if (overlay) overlay->Initialize(false);
        if (m_restrictCardPlayToArea && controller) controller->RestrictCardPlayToArea(-1);
        if (overlay) overlay->Close();
        CompleteTutorialStep();
        return;
    }
    const auto* area = AreaOfGroup(m_targetZoneId);
    if (m_restrictCardPlayToArea && controller) controller->RestrictCardPlayToArea(m_targetZoneId);
    // Without an area of that group there is nowhere to put the click icon.
    if (m_displayClickIcon && area && overlay) {
        const rt::Vector2 offset = m_displayHighlight ? m_highlightOffset : rt::Vector2(0, 0);
        const rt::Vector2 size = m_displayHighlight ? m_highlightSize : rt::Vector2(0, 0);
        overlay->Initialize(offset, size, rt::Vector3(area->_center.x, area->_center.y, 0), m_clickIconOffset,
                            m_clickIconScale, m_animateClickIcon);
    }
    if (overlay) overlay->Open();
    if (stepState == StepState::On) CompleteTutorialStep();
}

void TargetZoneStep::OnCompleteTutorialStep() {
    if (stepState != StepState::OnThenOff) return;
    TutorialOverlay* overlay = TutorialOverlay::Instance();
    if (overlay) overlay->Initialize(false);
    if (m_restrictCardPlayToArea)
        if (auto* controller = ProjectVantor::Match::GameController::Instance())
            controller->RestrictCardPlayToArea(-1);
    if (!overlay) return;
    if (overlay->State() != MENU_STATE::Opened && overlay->State() != MENU_STATE::Hidden)
        Debug::LogError("TutorialOverlay won't close, it's state is currently " +
                        std::to_string(static_cast<int>(overlay->State())) +
                        ". Consider adding a delay before this step");
    overlay->Close();
}

void CardDragStep::OnBeginTutorialStep(bool) {
    if (TutorialCardDrag* drag = TutorialCardDrag::Instance()) {
        if (m_state == State::Start)
            drag->StartAnimation(m_cardTag, m_targetZoneId, powerCard, m_updateEndPositionEachFrame,
                                 m_moveTowardsSpeed);
        else
            drag->StopAnimation();
    }
    CompleteTutorialStep();
}
