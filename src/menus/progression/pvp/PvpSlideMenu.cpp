/*
 * Creates the arena slides once in OnAwake and keeps references to them in _slides. Each opening
 * reads the player's arena, sets every surviving slide from it and snaps the strip there. The
 * slides' arrows call the same snap, so they use the arena stored by the last opening.
 */
#include "menus/progression/pvp/PvpSlideMenu.h"

#include "GameObject.h"
#include "content/levels/LevelInfo.h"
#include "menus/progression/ProgressionScreenServices.h"
#include "menus/progression/SetLevelId.h"
#include "menus/progression/pvp/PvpRules.h"

using namespace ProgressionScreens;

void PvpSlideMenu::OnAwake() {
    auto* prefab = _slideTemplate.Get();
    // Without a template no slides exist, and snapping falls back to index 0.
    if (prefab == nullptr) return;
    for (int32_t arena = 1; arena <= PvpRules::kArenaCount; ++arena) {
        auto* go = rt::Instantiate(prefab, _content.Get());
        auto* slide = go ? go->GetComponent<ArenaSlide>() : nullptr;
        // Only instances that carry an ArenaSlide are set up and recorded.
        if (slide == nullptr) continue;
        go->SetActive(true);
        slide->m_arenaId = arena;
        // The slide's details button opens the details of its own arena.
        if (auto* details = go->GetComponentInChildren<SetLevelId>(true)) details->m_levelId = arena;
        if (LevelInfo* level = Assets()->GetPVPLevelInfo(arena)) {
            if (auto* image = slide->m_arenaImage.Get()) image->SetSprite(level->MissionThumbnail().Get());
            if (auto* image = slide->m_lockImage.Get())
                image->SetSprite(level->MissionLockedThumbnail().Get());
        }
        // The listener lives on the slide, so it reaches the menu through a checked reference and
        // not a raw this.
        slide->AddListener([weak = rt::Ref<PvpSlideMenu>(this)] {
            if (auto* menu = weak.Get()) menu->SnapToCurrentArena();
        });
        _slides.emplace_back(slide);
    }
}

void PvpSlideMenu::OnOpen(Callback onComplete) {
    // Must be stored before the loop and the snap, which both read it.
    _currentArenaId = PlayerResources()->GetCurrentArena();
    // A slide destroyed since OnAwake reads as null and is passed over.
    for (const auto& ref : _slides) {
        auto* slide = ref.Get();
        if (slide == nullptr) continue;
        const PvpRules::SlideLook look = PvpRules::LookOfSlide(slide->m_arenaId, _currentArenaId);
        slide->Setup(look.locked, look.arrowLeft);
    }
    SnapToCurrentArena();
    DOTweenMenu::OnOpen(std::move(onComplete));
}

void PvpSlideMenu::SnapToCurrentArena() {
    if (auto* snapper = _snapper.Get())
        snapper->SmoothlySnapTo(PvpRules::SnapIndex(_currentArenaId, static_cast<int32_t>(_slides.size())),
                                0.0f);
}
