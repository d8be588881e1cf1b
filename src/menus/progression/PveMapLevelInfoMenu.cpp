/*
 * Shows the level picked on the chapter map and starts it on request. Opening resolves the chapter
 * and level ids held by GameOptionsManager to a level, fills the widgets and remembers that level.
 * The start button later writes the remembered level back to GameOptionsManager and hands over to
 * the PvE screen.
 */
#include "menus/progression/PveMapLevelInfoMenu.h"

#include "Log.h"
#include "Transform.h"
#include "content/levels/ChapterInfo.h"
#include "content/levels/GameOptionsManager.h"
#include "menus/progression/ChapterMapRules.h"
#include "menus/progression/MainMenuPVE.h"
#include "menus/progression/ProgressionServices.h"

using namespace Progression;

void PveMapLevelInfoMenu::OnOpen(Callback onComplete) {
    ShowLevel();
    DOTweenMenu::OnOpen(std::move(onComplete));
}

void PveMapLevelInfoMenu::ShowLevel() {
    auto* options = GameOptionsManager::Instance();
    auto* assets = Assets();
    // Index -1 without the hidden flag means that no chapter is chosen. This return and the ones
    // below leave the widgets and _level as they were.
    if (options->ChapterIndex == -1 && !options->HiddenChapter) return;
    if (!assets) return;
    ChapterInfo* chapter = nullptr;
    if (options->HiddenChapter) {
        chapter = assets->GetHiddenChapterInfos();
    } else {
        const auto chapters = assets->GetChaptersInfo();
        // The sign is tested before the cast to an unsigned type. An index outside the list leaves
        // chapter null, which ends in the warning below.
        if (options->ChapterIndex >= 0 && static_cast<size_t>(options->ChapterIndex) < chapters.size())
            chapter = chapters[options->ChapterIndex];
    }
    const auto entry =
        chapter ? ChapterMapRules::LevelEntryIndex(options->LevelId, options->ChapterIndex,
                                                   options->HiddenChapter, chapter->ListLevelInfos().size())
                : std::nullopt;
    ::LevelInfo* level = entry ? chapter->ListLevelInfos()[*entry].Get() : nullptr;
    if (!level) {
        rt::Log::Warning("[PveMapLevelInfoMenu] No level " + std::to_string(options->LevelId) +
                         " in chapter " + std::to_string(options->ChapterIndex));
        return;
    }
    // Stored only once the lookup has succeeded; StartLevelButton relies on it.
    _level = level;
    if (auto* t = _objectiveTitle.Get()) t->SetText(Localize(level->LevelTitle()));
    if (auto* t = _objectiveText.Get()) t->SetText(Localize(level->LevelDescription()));
    if (auto* icon = _levelIcon.Get())
        if (auto* screen = MainMenuPVE::Instance())
            icon->SetSprite(screen->GetLevelIcon(*level, options->LevelId));
    const float scale = level->ObjectiveSpriteScale();
    const auto& sprites = level->ObjectiveSprites();
    const bool overridden = static_cast<bool>(level->ObjectiveSpriteOverride());
    if (auto* image = _objectiveOverride.Get()) {
        image->GetGameObject()->SetActive(overridden);
        if (overridden) {
            image->SetSprite(level->ObjectiveSpriteOverride().Get());
            image->GetTransform()->SetLocalScale({scale, scale, scale});
        }
    }
    for (size_t i = 0; i < _objectiveTargets.size(); ++i) {
        rt::Image* image = _objectiveTargets[i].Get();
        if (!image) continue;
        // An override picture hides all the targets. Without one, two sprites and four slots show
        // slots 0 and 1, while slots 2 and 3 are hidden and lose their old sprite.
        const bool shown = !overridden && i < sprites.size();
        image->GetGameObject()->SetActive(shown);
        image->SetSprite(shown ? sprites[i].Get() : nullptr);
        image->GetTransform()->SetLocalScale({scale, scale, scale});
    }
}

void PveMapLevelInfoMenu::StartLevelButton() {
    if (!_level) return;
    // Set before the screen is called, so the start runs with this popup's level as the current
    // one; the restrictions popup reads the same field.
    GameOptionsManager::Instance()->LevelInfo = _level;
    if (auto* screen = MainMenuPVE::Instance()) screen->ClickLevelStartButton();
}
