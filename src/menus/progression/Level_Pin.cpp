/*
 * Turns a pin's one-based number into a level of the screen's current or hidden chapter, then
 * carries that level to the start path through the shared GameOptionsManager. RefreshPin must run
 * first, as the setters and the start button hand on what it stored. StartLevelButton passes on
 * only LevelInfo, so SetLevelId and SetGameMode have to run for the id, chapter and mode.
 */
#include "menus/progression/Level_Pin.h"

#include "content/levels/GameOptionsManager.h"
#include "menus/progression/ChapterMapRules.h"
#include "menus/progression/MainMenuPVE.h"
#include "menus/progression/ProgressionServices.h"

void Level_Pin::RefreshPin() {
    auto* screen = MainMenuPVE::Instance();
    auto* assets = Progression::Assets();
    if (!screen || !assets) return;
    const bool hidden = screen->ShowingHiddenChapter();
    m_levelId = ChapterMapRules::LevelId(screen->m_chapterIndex, m_pinId, hidden);
    ChapterInfo* chapter = nullptr;
    if (hidden) {
        chapter = assets->GetHiddenChapterInfos();
    } else {
        const auto chapters = assets->GetChaptersInfo();
        if (screen->m_chapterIndex >= 0 && static_cast<size_t>(screen->m_chapterIndex) < chapters.size())
            chapter = chapters[screen->m_chapterIndex];
    }
    const auto& levels = chapter ? chapter->ListLevelInfos() : std::vector<rt::Ref<::LevelInfo>>{};
    // Pin 1 takes levels[0]. A pin outside the list, or one with a null entry, keeps its earlier
    // LevelInfo and icon.
    if (m_pinId < 1 || static_cast<size_t>(m_pinId) > levels.size() || !levels[m_pinId - 1]) return;
    LevelInfo = levels[m_pinId - 1];
    if (auto* icon = m_levelIcon.Get()) icon->SetSprite(screen->GetLevelIcon(*LevelInfo, m_levelId));
}

void Level_Pin::SetLevelId() {
    auto* options = GameOptionsManager::Instance();
    options->LevelId = m_levelId;
    if (auto* screen = MainMenuPVE::Instance()) options->ChapterIndex = screen->m_chapterIndex;
}

void Level_Pin::SetGameMode() {
    if (LevelInfo) GameOptionsManager::Instance()->GameMode = LevelInfo->EndGameConditions().m_gameMode;
}

void Level_Pin::StartLevelButton() {
    auto* screen = MainMenuPVE::Instance();
    if (!screen) return;
    screen->StoreScrollPosition();
    GameOptionsManager::Instance()->LevelInfo = LevelInfo;
    screen->ClickLevelStartButton();
}

void Level_Pin::SetLevelFinished(bool finished) {
    if (auto* done = m_levelCompletedImage.Get()) done->SetActive(finished);
}
