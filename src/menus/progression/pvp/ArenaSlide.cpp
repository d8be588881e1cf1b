/*
 * Switches the parts of one arena slide and launches its match. Setup takes decisions already made
 * by the caller, and the play button writes the arena into GameOptionsManager before announcing
 * the click and requesting contexts.
 */
#include "menus/progression/pvp/ArenaSlide.h"

#include "GameObject.h"
#include "content/levels/GameOptionsManager.h"
#include "menus/progression/ProgressionScreenServices.h"

using namespace ProgressionScreens;

namespace {
void ShowOnSlide(rt::Component* c, bool shown) {
    if (c) c->GetGameObject()->SetActive(shown);
}
void ShowOnSlide(rt::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void ArenaSlide::Setup(bool isLocked, bool isArrowLeft) {
    ShowOnSlide(m_lockImage.Get(), isLocked);
    ShowOnSlide(m_playButton.Get(), !isLocked);
    ShowOnSlide(m_myArenaButton.Get(), isLocked);
    ShowOnSlide(m_leftArrowButton.Get(), isArrowLeft);
    ShowOnSlide(m_rightArrowButton.Get(), !isArrowLeft);
}

void ArenaSlide::SetArenaInfo() {
    auto* options = GameOptionsManager::Instance();
    options->ChapterIndex = 0;
    options->LevelId = m_arenaId;
    // Only the first half of the pair changes; the second keeps its current value.
    options->PvE = {false, options->PvE.second};
}

void ArenaSlide::OnPlayButtonClicked() {
    // Comes first so that listeners of the event and the requested contexts find this arena
    // already stored.
    SetArenaInfo();
    GameplayEvents()->FireEvent(CobbalEngine::Core::GameplayEvent::ArenaPlayBtnClicked,
                                CobbalEngine::Core::GameplayEventData{});
    // The empty scene is requested ahead of the game context; the two form a sequence.
    Contexts()->RequestContextChange(_emptySceneContextTag);
    Contexts()->RequestContextChange(_gameContext);
}

// Each arrow gets its own copy of the action, registered with this slide as owner.
void ArenaSlide::AddListener(std::function<void()> action) {
    for (auto* arrow : {m_leftArrowButton.Get(), m_rightArrowButton.Get()})
        if (arrow) arrow->onClick.AddListener(this, action);
}
