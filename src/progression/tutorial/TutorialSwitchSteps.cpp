/*
 * Applies the tutorial's switches to the running match and to the level options, and completes
 * each step within its own begin. The card play object is fetched from RunningMatch at the moment
 * of use and skipped when there is none, so a step completes even without a match. One effect
 * outlasts its step: inputs are given back a frame later.
 */
#include "TutorialSwitchSteps.h"

#include "content/levels/GameOptionsManager.h"
#include "engine/core/DelayedActionPool.h"
#include "engine/core/ITutorialManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "match/cardplay/CardPlay.h"
#include "match/controller/RunningMatch.h"
#include "tutorialdefinitions/TutorialCollection.h"
#include "ui/EventData.h"
#include "view/input/CardDraggable.h"

using namespace CobbalEngine::Core;
using ProjectVantor::Match::CardPlay;
using ProjectVantor::Match::RunningMatch;

void DisableInputsStep::OnBeginTutorialStep(bool) {
    CobbalEngine::Debug::Log("Tutorial step setting input: Name: " + GetName() +
                             "; Step ID: " + std::to_string(m_stepId) + ", Comment: " + m_comment);
    if (m_inputsState == State::Disabled) {
        if (CardPlay* cards = RunningMatch::Cards()) cards->DisableInputs(true);
    } else {
        // Blocking acts at once, but giving back waits one frame, by which time this step has
        // completed. The card play is looked up again inside the callback because the match may
        // have ended by then.
        DelayedActionPool::AddFrames(
            [] {
                if (CardPlay* cards = RunningMatch::Cards()) cards->DisableInputs(false);
            },
            1);
    }
    CompleteTutorialStep();
}

void DisableCardsStep::OnBeginTutorialStep(bool) {
    using ProjectVantor::View::CardDraggable;
    const bool disable = m_cardsState == State::Disabled;
    for (const std::string& tag : m_cardsToDisable) {
        rt::GameObject* tagged = rt::GameObject::FindWithTag(tag);
        CardDraggable* card = tagged ? tagged->GetComponentInChildren<CardDraggable>(true) : nullptr;
        if (!card) continue;
        // Runs for either state, so a card being given back also loses a drag in progress.
        if (CardDraggable::CurrentlyDraggedCard() == card) {
            rt::PointerEventData none(nullptr);
            card->OnEndDrag(none);
            if (CardPlay* cards = RunningMatch::Cards()) cards->UnSelectCard(true);
        }
        card->SetGrayscale(disable);
        card->SetEnabled(!disable);
    }
    CompleteTutorialStep();
}

void SetLevelIdStep::OnBeginTutorialStep(bool) {
    GameOptionsManager* options = GameOptionsManager::Instance();
    if (options) {
        options->ChapterIndex = m_chapterId;
        options->LevelId = m_levelId;
    }
    auto* manager = ServicesManager::Get<ITutorialManager>();
    TutorialCollection* collection = manager ? manager->GetCurrentTutorialCollection() : nullptr;
    TutorialCollection::TutorialLevelExtraInfo info;
    // A level without extra info leaves PvE as it was. With info, m_pve true gives {true, false}
    // and m_pve false gives {true, true}.
    if (collection && collection->TryGetLevelExtraInfo(m_levelId, info) && options)
        options->PvE = {true, !info.m_pve};
    CompleteTutorialStep();
}

void HeroPowerStep::OnBeginTutorialStep(bool) {
    // The three states become two flags: Hidden gives false, false; Disabled gives true, false;
    // Enabled gives true, true.
    if (CardPlay* cards = RunningMatch::Cards())
        cards->HeroPowerState(m_heroPowerState != State::Hidden, m_heroPowerState == State::Enabled);
    CompleteTutorialStep();
}

// Unlike the server steps that keep the inherited begin, this one also changes the value on the
// client, and so must complete itself.
void SetManaSpentStep::OnBeginTutorialStep(bool) {
    RunningMatch::SetManaSpent(static_cast<float>(m_amount));
    CompleteTutorialStep();
}
