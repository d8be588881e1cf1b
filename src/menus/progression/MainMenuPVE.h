// MainMenuPVE: the PvE screen: the chapter strip, the shown chapter's map with its pins and fog sections,
// the fog timers and their skip, and the path from a level pin to the start of a PvE match. The lobby owns
// every unlock; the screen asks and shows what the player record holds. Decisions are ChapterMapRules'.
#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "RectTransform.h"
#include "content/levels/ChapterInfo.h"
#include "engine/core/MonoSingleton.h"
#include "menus/progression/FogSectionReferences.h"
#include "menus/progression/Level_Pin.h"
#include "menus/progression/MapMenuManager.h"
#include "menus/progression/MissionsCounter.h"
#include "menus/progression/World_Slide.h"
#include "tutorialdefinitions/Tutorial.h"
#include "rendering/Sprite.h"
#include "ui/Scrollbar.h"
#include "ui/Text.h"
#include "ui/framework/FreshSubscription.h"
#include "ui/framework/widgets/ScrollRectSmoothSnapping.h"

class MainMenuPVE : public CobbalEngine::Core::MonoSingleton<MainMenuPVE> {
    RT_OBJECT(MainMenuPVE, CobbalEngine::Core::NamedMonoBehaviour, "MainMenuPVE")
public:
    static constexpr float FOG_UNLOCK_REFRESH_RATE_SECONDS = 1.0f;

    // Editor-set.
    rt::Ref<rt::RectTransform> _mapScrollContent, _slidesContainer;
    rt::Ref<rt::Text> _worldNameLabel, _stagesLabel, _debugLootCapText;
    // The special-event block: its description, and the time left of the running event (hidden when none
    // runs).
    rt::Ref<rt::Text> _specialEventDescription, _specialEventTime;
    rt::Ref<MissionsCounter> _missionsCounter;
    rt::Ref<MapMenuManager> _mapMenu;
    rt::Ref<ScrollViewSnapping> _chapterSnapper;
    // The dot line under the strip: a copy of `_dot` (a child of `_dotLine`) per chapter, spread along the
    // chapter scroll bar, whose sliding area spans the dots.
    rt::Ref<rt::RectTransform> _dotLine, _chapterScrollBarSlidingArea;
    rt::Ref<rt::GameObject> _dot;
    rt::Ref<rt::Scrollbar> _chapterScrollBar;
    std::vector<rt::Ref<Tutorial>> _shipParts;  // a part is found once its tutorial is completed
    std::string _levelRestrictionsContext = "Contexts/LevelRestrictions", _gameContext = "Contexts/Game",
                _lootCapContext = "Contexts/LootCap", _storyContext = "Contexts/Story",
                _emptySceneContextTag = "Contexts/EmptyScene",
                _purchaseContextTag = "Contexts/PurchaseConfirmation";

    int32_t m_chapterIndex = 0;

    void RefreshPve();
    void ClickLevelStartButton();
    void TryStartLevel();
    void StartLevelFromRestrictedCardsPopup();
    void StartLevel();
    // The current deck against the level's restricted and required cards and heroes.
    static bool LevelRestrictionsAreMet(const ::LevelInfo* level);
    rt::Sprite* GetLevelIcon(const ::LevelInfo& level, int32_t levelId) const;
    void RequestExploreCurrentFog();
    void AreLevelsUnlocked();
    bool AreFogSectionsEnabled() const;
    int32_t GetTotalLevelsDone() const;
    int32_t GetMapSectionIdFromFogId(int32_t fogId) const;
    int32_t GetCurrentShipPartCount() const;
    int32_t GetShipPartsTotalCount() const { return static_cast<int32_t>(_shipParts.size()); }

    void AreChaptersUnlocked();
    void GenerateChapterSlides();
    void AddHiddenChapterSlide();
    // The mission counter follows every chapter change.
    void SetChapterIndex(int32_t index);
    void OnScrollViewSnapped();
    // The strip's scroll position moves the chapter scroll bar.
    void OnScrollRectValueChanged(rt::Vector2 value);
    const std::vector<rt::Ref<rt::RectTransform>>& Dots() const { return _dots; }
    // The fog timer check, once a second from Update; public for the screen's own callers.
    void CheckFogTimer();
    // The running special event's time left, once a second from Update.
    void ShowSpecialEventTime();

    // From the last lock pass; a chapter the pass did not see is locked.
    bool IsChapterLocked(size_t chapterIndex) const {
        return chapterIndex >= _chapterLocked.size() || _chapterLocked[chapterIndex];
    }
    ChapterInfo* CurrentChapter() const { return _chapter.Get(); }
    bool ShowingHiddenChapter() const;
    rt::Transform* FogContainer() const;
    const std::vector<rt::Ref<Level_Pin>>& Pins() const { return _pins; }
    const std::vector<rt::Ref<FogSectionReferences>>& Fogs() const { return _fogs; }
    const std::vector<rt::Ref<World_Slide>>& Slides() const { return _slides; }
    // Stores the map's scroll position for the shown chapter (not kept for the hidden one or past four).
    void StoreScrollPosition();

    template <class V>
    void Reflect(V& v) {
        NamedMonoBehaviour::Reflect(v);
        v("_mapScrollContent", _mapScrollContent);
        v("_slidesContainer", _slidesContainer);
        v("_worldNameLabel", _worldNameLabel);
        v("_stagesLabel", _stagesLabel);
        v("_debugLootCapText", _debugLootCapText);
        v("_specialEventDescription", _specialEventDescription);
        v("_specialEventTime", _specialEventTime);
        v("_missionsCounter", _missionsCounter);
        v("_mapMenu", _mapMenu);
        v("_chapterSnapper", _chapterSnapper);
        v("_dotLine", _dotLine);
        v("_chapterScrollBarSlidingArea", _chapterScrollBarSlidingArea);
        v("_dot", _dot);
        v("_chapterScrollBar", _chapterScrollBar);
        v("_shipParts", _shipParts);
        v("_levelRestrictionsContext", _levelRestrictionsContext);
        v("_gameContext", _gameContext);
        v("_lootCapContext", _lootCapContext);
        v("_storyContext", _storyContext);
        v("_emptySceneContextTag", _emptySceneContextTag);
        v("_purchaseContextTag", _purchaseContextTag);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void RefreshOnce();
    void VisibilityPass();
    void LoadCurrentChapterInfos();
    void BuildChapterMap();
    void InitializeFogSections();
    void SetScrollViewPosition();
    void OnFogUnlock();
    void ShowSpecialEvent();
    void FireStageSelected();
    World_Slide* AddSlide(int32_t id, const std::string& key, bool locked, rt::Sprite* sprite);
    void AddChapterDot(size_t index, size_t count);
    void FitSlidingAreaToTheDots();

    rt::Ref<ChapterInfo> _chapter;
    rt::Ref<rt::GameObject> _chapterMap;
    std::vector<rt::Ref<Level_Pin>> _pins;
    std::vector<rt::Ref<rt::GameObject>> _pinObjects, _fogObjects;
    std::vector<rt::Ref<FogSectionReferences>> _fogs;
    std::vector<rt::Ref<World_Slide>> _slides;
    std::vector<rt::Ref<rt::RectTransform>> _dots;
    std::vector<bool> _chapterLocked;
    double _lastFogCheck = -std::numeric_limits<double>::infinity();
    // End of the running special event the block counts down to; none when no event runs.
    std::optional<std::chrono::sys_seconds> _specialEventEnd;
    // The section whose TimeIsUp unlock was asked and not answered yet: asked once, not every second.
    std::optional<int32_t> _unlockAskedFor;
    bool _refreshing = false, _refreshAgain = false;
    FreshSubscription _languageChanged, _fogUnlocked, _playerChanged;
};
