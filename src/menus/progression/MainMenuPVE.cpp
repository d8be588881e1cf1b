/*
 * Runs the campaign screen: it builds the chapter map and slides, shows pins and fog from the
 * player record, and starts the chosen level. Awake builds the objects, Start picks the stored
 * chapter, and RefreshPve redraws after a language, record or fog change. Update checks the fog
 * timer at intervals and asks for an unlock when time is up. Starting a level runs from
 * ClickLevelStartButton through the loot-cap and deck checks to FireStageSelected and StartLevel.
 * GameOptionsManager carries the chosen level, chapter, scroll positions and item to buy between
 * screens, so it must be filled before a context change is requested.
 */
#include "menus/progression/MainMenuPVE.h"

#include <algorithm>

#include "Clock.h"
#include "Log.h"
#include "Time.h"
#include "gamedata/StoreData.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/LoadingTimesTools.h"
#include "playerrecord/Player.h"
#include "menus/collection/DeckRules.h"
#include "menus/collection/InfoPopupPanel.h"
#include "menus/progression/ChapterEditorUtils.h"
#include "menus/progression/ChapterMapReferences.h"
#include "menus/progression/ChapterMapRules.h"
#include "menus/progression/MapMenuManager.h"
#include "menus/progression/MapSectionExtension.h"
#include "menus/progression/ProgressionServices.h"
#include "menus/progression/quests/DailyQuestRules.h"
#include "menus/progression/quests/SpecialEventHeader.h"
#include "menus/progression/store/StoreManager.h"
#include "progression/quests/MissionsManager.h"
#include "progression/quests/SpecialEventsManager.h"
#include "services/notifications/PushNotificationsManager.h"
#include "view/hud/StageDifficultyManager.h"

using namespace Progression;
using ProjectVantor::Persistence::MapSectionUnlockType;

void MainMenuPVE::Awake() {
    // Read before the base Awake, because afterwards the object may already belong to another
    // scene.
    const rt::Scene scene = GetGameObject()->GetScene();
    MonoSingleton::Awake();
    if (_isDuplicate) return;
    // The campaign screen lives with the menu scene its context made it in: kept past a scene load, the copy
    // made on the way back from a match would give way to it, and it would lie under that scene's main menu.
    if (scene.IsValid()) rt::SceneManager::MoveGameObjectToScene(GetGameObject(), scene);
    // The order matters: the lock list is computed before slides are made with their locks, the
    // map needs _chapter to be loaded, and the fog list is made from the objects the map build
    // creates.
    AreChaptersUnlocked();
    GenerateChapterSlides();
    LoadCurrentChapterInfos();
    BuildChapterMap();
    InitializeFogSections();
}

void MainMenuPVE::Start() {
    Kyr::Mobile::Services::PushNotificationsManager::Instance().LaunchStartNotifications();
    StageDifficultyManager::Instance()->OpenTSVs();
    // A negative stored index falls back to the first chapter, so -1 becomes 0. Awake ran before
    // this value was read, which is why a full refresh follows.
    m_chapterIndex = std::max(0, GameOptionsManager::Instance()->ChapterIndex);
    RefreshPve();
    if (auto* snapper = _chapterSnapper.Get()) {
        std::vector<rt::Transform*> children;
        if (auto* slides = _slidesContainer.Get())
            for (int c = 0; c < slides->GetChildCount(); ++c) children.push_back(slides->GetChild(c));
        // The snapper gets the slides in child order, and must have them before it can snap to an
        // index.
        snapper->Init(false, children);
        if (!children.empty()) snapper->SnapTo(m_chapterIndex);
    }
    SetScrollViewPosition();
}

void MainMenuPVE::OnEnable() {
    // Old subscriptions are dropped first, so that a service which is missing this time leaves no
    // handler behind from an earlier enable.
    _languageChanged.Reset();
    _fogUnlocked.Reset();
    _playerChanged.Reset();
    if (auto* l = Localization())
        _languageChanged =
            l->onLanguageChangedEvent().Subscribe([this](rt::SystemLanguage) { RefreshPve(); });
    if (auto* player = PlayerResources()) {
        _fogUnlocked = player->onFogUnlocked().Subscribe([this] { OnFogUnlock(); });
        _playerChanged = player->onPlayerObjectChanged().Subscribe([this] {
            // A new record may answer or outdate the pending unlock request, so the mark goes and
            // CheckFogTimer may ask again.
            _unlockAskedFor.reset();
            RefreshPve();
        });
    }
}

// The handlers capture this, so they are held only while the screen is enabled. Changes that
// arrive in between are not seen until something else refreshes the screen.
void MainMenuPVE::OnDisable() {
    _languageChanged.Reset();
    _fogUnlocked.Reset();
    _playerChanged.Reset();
}

void MainMenuPVE::Update() {
    const double now = rt::Time::GetTime();
    // Limits the work below to once per interval instead of once per frame. OnFogUnlock resets the
    // stored time to skip the wait.
    if (now - _lastFogCheck < FOG_UNLOCK_REFRESH_RATE_SECONDS) return;
    _lastFogCheck = now;
    CheckFogTimer();
    ShowSpecialEventTime();
}

bool MainMenuPVE::ShowingHiddenChapter() const {
    return GameOptionsManager::Instance()->HiddenChapter;
}

// The hidden chapter takes precedence over m_chapterIndex. An index outside the chapter list
// leaves _chapter as it was, so callers may still see the chapter loaded before; without the asset
// service nothing changes either.
void MainMenuPVE::LoadCurrentChapterInfos() {
    auto* assets = Assets();
    if (!assets) return;
    if (ShowingHiddenChapter()) {
        _chapter = assets->GetHiddenChapterInfos();
        return;
    }
    if (m_chapterIndex < 0) return;
    const auto chapters = assets->GetChaptersInfo();
    if (static_cast<size_t>(m_chapterIndex) < chapters.size()) _chapter = chapters[m_chapterIndex];
}

void MainMenuPVE::BuildChapterMap() {
    auto* assets = Assets();
    ChapterInfo* chapter = _chapter.Get();
    if (!assets || !chapter) return;
    // The map object is made once and then reused: later calls only load the background, pins and
    // fog of the current chapter into it. Scale and position are set after it is parented, so that
    // it sits at the content's origin at normal size.
    if (!_chapterMap) {
        rt::GameObject* chapterTemplate = assets->GetChapterGameObjectPrefab();
        auto* content = _mapScrollContent.Get();
        if (!chapterTemplate || !content) return;
        rt::GameObject* map = rt::Instantiate(chapterTemplate, content);
        map->GetTransform()->SetLocalScale({1, 1, 1});
        map->GetTransform()->SetLocalPosition({0, 0, 0});
        _chapterMap = map;
    }
    auto* refs = _chapterMap->GetComponent<ChapterMapReferences>();
    if (!refs) return;
    ChapterEditorUtils::LoadBackgroundImage(*chapter, refs->m_backgroundImage.Get(),
                                            refs->m_mapExtensionImage.Get(), true);
    ChapterEditorUtils::LoadMissionButtons(*chapter, refs->m_missionButtons.Get(), _pins, _pinObjects,
                                           *assets, true);
    ChapterEditorUtils::LoadFogSections(*chapter, refs->m_fogSections.Get(), _fogObjects, *assets, true);
}

rt::Transform* MainMenuPVE::FogContainer() const {
    auto* refs = _chapterMap ? _chapterMap->GetComponent<ChapterMapReferences>() : nullptr;
    return refs ? refs->m_fogSections.Get() : nullptr;
}

// Rebuilds _fogs from _fogObjects. Each object is switched on with its explore button off, and
// VisibilityPass then decides what stays. An object without the component adds a null entry, so
// users of _fogs must test each one.
void MainMenuPVE::InitializeFogSections() {
    _fogs.clear();
    for (const auto& go : _fogObjects) {
        if (!go) continue;
        go->SetActive(true);
        auto* refs = go->GetComponent<FogSectionReferences>();
        _fogs.emplace_back(refs);
        if (refs && refs->m_buttonExploreFog) refs->m_buttonExploreFog->SetActive(false);
    }
}

void MainMenuPVE::RefreshPve() {
    // A request made during the refresh (a timer start) may answer at once with a record change: that
    // refresh runs after this one instead of rebuilding the pins under it.
    if (_refreshing) {
        _refreshAgain = true;
        return;
    }
    _refreshing = true;
    int passes = 0;  // bounded: a service that answers every pass with a change cannot hang the menu
    // If every pass brings another change, the counter goes 1, 2, 3 and the loop ends after the
    // third pass.
    do {
        _refreshAgain = false;
        RefreshOnce();
    } while (_refreshAgain && ++passes < 3);
    _refreshing = false;
}

// Does one full redraw. It is meant to be called through RefreshPve, whose flag keeps a second
// redraw from starting while this one walks the pins.
void MainMenuPVE::RefreshOnce() {
    LoadCurrentChapterInfos();
    BuildChapterMap();
    InitializeFogSections();
    auto* player = PlayerResources();
    for (const auto& pin : _pins) {
        if (!pin) continue;
        // RefreshPin sets the pin's m_levelId, which the next line uses to look up whether the
        // level is done, so the two cannot be swapped.
        pin->RefreshPin();
        pin->SetLevelFinished(player && player->IsLevelDone(pin->m_levelId));
    }
    // The hidden chapter has no fog pass, so its pins keep the state the map build gave them.
    if (!ShowingHiddenChapter()) VisibilityPass();
    AreChaptersUnlocked();
    if (auto* counter = _missionsCounter.Get()) counter->Refresh();
    SetScrollViewPosition();
    if (auto* assets = Assets()) {
        const auto chapters = assets->GetChaptersInfo();
        // Slides are matched to chapters by position, up to the shorter of the two lists. A slide
        // added beyond the chapters, such as the hidden one, is not touched here.
        for (size_t i = 0; i < _slides.size() && i < chapters.size(); ++i) {
            World_Slide* slide = _slides[i].Get();
            const ChapterInfo* chapter = chapters[i];
            if (!slide || !chapter) continue;
            const bool locked = IsChapterLocked(i);
            slide->Init(static_cast<int32_t>(i), chapter->TitleLocKey(), locked,
                        locked ? chapter->LockImage().Get() : chapter->WorldImage().Get());
        }
    }
    // The hidden chapter uses the last slide, for example index 4 of 5. With no slides the
    // subtraction wraps round, and the empty test below catches that; a negative m_chapterIndex
    // becomes a huge value and fails the size test.
    const size_t labelSlide =
        ShowingHiddenChapter() ? _slides.size() - 1 : static_cast<size_t>(m_chapterIndex);
    if (!_slides.empty() && labelSlide < _slides.size())
        if (auto* slide = _slides[labelSlide].Get()) slide->UpdateLabel();
    if (auto* label = _stagesLabel.Get())
        label->SetText(
            Format(Format(Localize("menu_pve_stages_completed"), 0, std::to_string(GetTotalLevelsDone())), 1,
                   std::to_string(ChapterMapRules::LEVELS_PER_CHAPTER)));
    ShowSpecialEvent();
    if (auto* menu = _mapMenu.Get()) menu->RefreshMapScrolling();
    if (auto* debug = _debugLootCapText.Get()) debug->GetGameObject()->SetActive(false);
}

void MainMenuPVE::ShowSpecialEvent() {
    if (auto* text = _specialEventDescription.Get())
        text->SetText(Localize("menu_pve_specialevent_description"));
    // The first running event, as the special-event section announces it; its real end, not a fixed text.
    _specialEventEnd.reset();
    const auto running =
        ProjectVantor::SpecialEvents::SpecialEventsManager::Instance()->GetAllNameRunningSpecialEvent();
    if (!running.empty())
        if (const auto event = ProgressionScreens::FindEvent(running.front())) _specialEventEnd = event->end;
    // Shows the time at once rather than waiting for the next interval in Update.
    ShowSpecialEventTime();
}

void MainMenuPVE::ShowSpecialEventTime() {
    auto* text = _specialEventTime.Get();
    if (!text) return;
    // The current time is cut to whole seconds, so a part second still counts as time left: with
    // the end at 10 s and the clock at 9.7 s, the result is 1 s. No event gives zero, which hides
    // the text.
    const auto left =
        _specialEventEnd
            ? *_specialEventEnd - std::chrono::floor<std::chrono::seconds>(rt::Clock::Current().UtcNow())
            : std::chrono::seconds(0);
    const bool shown = left > std::chrono::seconds(0);
    text->GetGameObject()->SetActive(shown);
    if (shown) text->SetText(DailyQuestRules::DaysHoursMinutesSecondsText(left));
}

int32_t MainMenuPVE::GetTotalLevelsDone() const {
    auto* player = PlayerResources();
    const ChapterInfo* chapter = _chapter.Get();
    if (!player || !chapter) return 0;
    int32_t done = 0;
    // Level ids in a chapter are turned into ids that run across chapters before the record is
    // asked. Level 3 of chapter 1 stays 3, while level 3 of chapter 2 becomes 3 +
    // LEVELS_PER_CHAPTER.
    for (const auto& level : chapter->ListLevelInfos())
        if (level && player->IsLevelDone(level->LevelId() +
                                         (chapter->ChapterId() - 1) * ChapterMapRules::LEVELS_PER_CHAPTER))
            ++done;
    return done;
}

int32_t MainMenuPVE::GetMapSectionIdFromFogId(int32_t fogId) const {
    const ChapterInfo* chapter = _chapter.Get();
    // Chapter ids start at 1 and indexes at 0, so without a loaded chapter index 0 stands for
    // chapter 1.
    return ChapterMapRules::MapSectionId(chapter ? chapter->ChapterId() : m_chapterIndex + 1, fogId);
}

// A part counts once its tutorial is completed. Null entries are skipped, and without the player
// service the count is 0.
int32_t MainMenuPVE::GetCurrentShipPartCount() const {
    auto* resources = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
    if (!resources) return 0;
    return static_cast<int32_t>(
        std::count_if(_shipParts.begin(), _shipParts.end(), [resources](const rt::Ref<Tutorial>& part) {
            return part && resources->IsTutorialCompleted(part->m_tutorialId);
        }));
}

// Returns true when none of the fog objects is active: an empty list gives true, and a single
// active object gives false.
bool MainMenuPVE::AreFogSectionsEnabled() const {
    return std::none_of(_fogObjects.begin(), _fogObjects.end(),
                        [](const rt::Ref<rt::GameObject>& go) { return go && go->IsActiveSelf(); });
}

void MainMenuPVE::AreLevelsUnlocked() {
    // Called alone (a record change seen by the map menu), a refresh asked by an answer during the pass
    // runs after it.
    const bool outer = !_refreshing;
    _refreshing = true;
    VisibilityPass();
    // Inside a running refresh the flags belong to RefreshPve, whose loop will pick up
    // _refreshAgain, so they are left alone here.
    if (!outer) return;
    _refreshing = false;
    if (_refreshAgain) {
        _refreshAgain = false;
        RefreshPve();
    }
}

// Decides which pins and fog sections the player sees. All pins are hidden first and then switched
// on by the fog entries that list them, so a pin listed by no entry stays hidden. Without a player
// or chapter nothing is changed.
void MainMenuPVE::VisibilityPass() {
    auto* player = PlayerResources();
    const ChapterInfo* chapter = _chapter.Get();
    if (!player || !chapter) return;
    for (const auto& go : _pinObjects)
        if (go) go->SetActive(false);
    const int32_t completed =
        ProjectVantor::Quests::MissionsManager::Instance()->GetNumberOfCompletedMissions(
            chapter->ChapterId());
    // Passed from entry to entry through VisibilityStep, so the order of the chapter's fog list
    // affects the result.
    std::optional<int32_t> currentFog;
    const auto& fogs = chapter->ListFogInfos();
    for (size_t i = 0; i < fogs.size(); ++i) {
        const FogInfo* fog = fogs[i].Get();
        if (!fog) continue;
        const int32_t sectionId = ChapterMapRules::MapSectionId(chapter->ChapterId(), fog->Id());
        ChapterMapRules::FogInput input;
        input.fogId = fog->Id();
        input.unlocked = player->HasUnlockedMapSection(sectionId);
        input.requiredMissions = fog->ReqMissions();
        // Kept as a lambda because the record is read twice: starting the timer may create or
        // change it, and the second read lets this same pass show the running timer.
        auto read = [&] {
            const auto* record = player->GetMapSection(sectionId);
            input.hasRecord = record != nullptr;
            input.timerStarted = record && record->m_isFogTimerStarted;
        };
        read();
        if (ChapterMapRules::ShouldStartTimer(input, completed)) {
            player->StartMapSectionUnlockTimer(sectionId, static_cast<float>(fog->DurationSeconds()));
            read();
        }
        const ChapterMapRules::FogView view = ChapterMapRules::VisibilityStep(currentFog, input, completed);
        // The fog object made for this entry (entries and objects share their order; null entries make none).
        FogSectionReferences* refs = nullptr;
        for (const auto& candidate : _fogs)
            if (candidate && candidate->m_fogId == static_cast<int32_t>(i)) refs = candidate.Get();
        // Done before the test on refs, so pins appear even when the entry has no fog object. Pin
        // numbers start at 1: pin 4 switches on _pinObjects[3], and numbers outside the list are
        // skipped.
        if (view.showPins)
            for (int32_t pin : fog->ListOfLevelsHiddenByThisFogSection())
                if (pin >= 1 && static_cast<size_t>(pin) <= _pinObjects.size() && _pinObjects[pin - 1])
                    _pinObjects[pin - 1]->SetActive(true);
        if (!refs) continue;
        refs->GetGameObject()->SetActive(view.fogActive);
        refs->SetEnabled(view.state != ChapterMapRules::FogState::Hidden);
        if (auto* button = refs->m_buttonExploreFog.Get()) button->SetActive(view.showExplore);
        if (auto* timer = refs->m_fogTimeLabel.Get()) timer->SetActive(view.showTimer);
        if (auto* description = refs->m_description.Get())
            if (auto* text = description->GetComponentInChildren<rt::Text>(true)) {
                // A running timer shows the waiting text; otherwise the text tells how many
                // missions are still needed.
                if (view.showTimer)
                    text->SetText(Localize("menu_pve_map_fog_wait"));
                else
                    text->SetText(Collection::Trim(Format(Localize("menu_pve_unlock_fog_section"), 0,
                                                          std::to_string(view.missionsNeeded))));
            }
    }
}

// Updates the price and remaining time of the section whose timer is current, and asks for its
// unlock when TimerCheck says so. The hidden chapter is left out.
void MainMenuPVE::CheckFogTimer() {
    auto* player = PlayerResources();
    const ChapterInfo* chapter = _chapter.Get();
    if (!player || !chapter || ShowingHiddenChapter()) return;
    const auto* section = player->GetCurrentMapSection();
    if (!section) return;
    const auto timeLeft = MapSectionExtension::GetTimeLeftToUnlock(*section);
    // True only if the pending request is for this same section. This keeps the interval check
    // from sending the request again while the answer is awaited, yet lets a different section ask
    // at once.
    const bool asked = _unlockAskedFor && *_unlockAskedFor == section->m_sectionId;
    const auto action = ChapterMapRules::TimerCheck(section->m_unlocked, timeLeft, asked);
    if (action == ChapterMapRules::TimerAction::Nothing) return;
    // The section's fog object on the shown chapter: the object of the entry whose fog id the section names
    // (objects are numbered by entry position, sections by fog id).
    FogSectionReferences* refs = nullptr;
    // The section's chapter index starts at 0 and ChapterId at 1, so index 1 matches chapter 2.
    // For a section of another chapter refs stays null: no text is written, but the unlock below
    // can still be asked for.
    if (MapSectionExtension::GetChapterIndex(*section) == chapter->ChapterId() - 1) {
        const int32_t fogId = ChapterMapRules::FogIndexOfSection(section->m_sectionId);
        const auto& entries = chapter->ListFogInfos();
        // Turns a fog id into an entry position and then into an object. If fog id 3 is the first
        // entry, the object wanted is the one with m_fogId 0.
        for (size_t i = 0; i < entries.size() && !refs; ++i) {
            if (!entries[i] || entries[i]->Id() != fogId) continue;
            for (const auto& candidate : _fogs)
                if (candidate && candidate->m_fogId == static_cast<int32_t>(i)) refs = candidate.Get();
        }
    }
    int32_t price = 0, currency = 0;
    // The price text is written only when both the amount and its currency are known; otherwise
    // the old text stays.
    if (refs && refs->FogUnlockPriceTxt &&
        player->TryGetLobbyPurchasablePrice(LobbyPurchasableId::MapSectionFogUnlock, price) &&
        player->TryGetLobbyPurchasableCurrencyId(LobbyPurchasableId::MapSectionFogUnlock, currency))
        refs->FogUnlockPriceTxt->SetText(StoreManager::GetPriceTagForCurrency(price, currency));
    if (refs && refs->FogRemainingTimeTxt)
        refs->FogRemainingTimeTxt->SetText(ChapterMapRules::FogTimeText(timeLeft ? *timeLeft : 0));
    // Last: the answer may arrive during the call and rebuild the fog objects.
    if (action == ChapterMapRules::TimerAction::AskUnlock) {
        // The id is copied and marked before the call. An answer during the call may replace the
        // record that section points to and clear the mark; marking afterwards would set it again
        // and block later requests for this section.
        const int32_t sectionId = section->m_sectionId;
        _unlockAskedFor = sectionId;
        player->UnlockMapSection(sectionId, MapSectionUnlockType::TimeIsUp);
    }
}

// Does not unlock anything itself. It checks the price and the player's funds, stores the product
// and opens the purchase context. A missing price, currency or product ends the request with no
// change.
void MainMenuPVE::RequestExploreCurrentFog() {
    auto* player = PlayerResources();
    if (!player) return;
    int32_t price = 0, currency = 0;
    if (!player->TryGetLobbyPurchasablePrice(LobbyPurchasableId::MapSectionFogUnlock, price) ||
        !player->TryGetLobbyPurchasableCurrencyId(LobbyPurchasableId::MapSectionFogUnlock, currency))
        return;
    // A player who is short of funds is sent to the panel for the missing currency, and ItemToBuy
    // is left as it was.
    if (!StoreManager::HasEnoughCurrency(static_cast<CurrencyType>(currency), price)) {
        if (auto* panel = BuyCurrencyPanel::Instance()) panel->OpenPanel(currency);
        return;
    }
    auto* assets = Assets();
    auto* store = assets ? assets->GetStoreData() : nullptr;
    std::shared_ptr<LobbyPurchasable> product;
    if (!store || !store->TryGetLobbyOnlyProduct(
                      static_cast<int32_t>(LobbyPurchasableId::MapSectionFogUnlock), product))
        return;
    // Stored before the context is requested, so the product is in place when the purchase screen
    // opens.
    GameOptionsManager::Instance()->ItemToBuy = product;
    if (auto* contexts = Contexts()) contexts->RequestContextChange(_purchaseContextTag);
}

void MainMenuPVE::OnFogUnlock() {
    _unlockAskedFor.reset();
    RefreshPve();
    // With minus infinity as the last check, the elapsed time is infinite and the next Update runs
    // the fog check without waiting.
    _lastFogCheck = -std::numeric_limits<double>::infinity();
}

// Puts back the horizontal position that StoreScrollPosition saved for this chapter, keeping y and
// z. It runs on each refresh, so the map returns to the stored position even if it was scrolled
// since.
void MainMenuPVE::SetScrollViewPosition() {
    auto* content = _mapScrollContent.Get();
    const auto slot = ChapterMapRules::MapPositionSlot(m_chapterIndex);
    if (!content || !slot || ShowingHiddenChapter()) return;
    const rt::Vector3 p = content->GetLocalPosition();
    content->SetLocalPosition({GameOptionsManager::Instance()->WorldMapPositionX[*slot], p.y, p.z});
}

void MainMenuPVE::StoreScrollPosition() {
    auto* content = _mapScrollContent.Get();
    const auto slot = ChapterMapRules::MapPositionSlot(m_chapterIndex);
    // While the hidden chapter is shown, m_chapterIndex may still name a normal chapter, and
    // saving here would overwrite that chapter's position. Chapters without a slot are skipped
    // too.
    if (!content || !slot || ShowingHiddenChapter()) return;
    GameOptionsManager::Instance()->WorldMapPositionX[*slot] = content->GetLocalPosition().x;
}

// Checks the current deck against the level: no restricted card, not a restricted hero, and every
// required card present. A null level passes. Without a deck the card list is empty, so card bans
// pass but a single required card fails.
bool MainMenuPVE::LevelRestrictionsAreMet(const ::LevelInfo* level) {
    if (!level) return true;
    auto* player = PlayerResources();
    const auto* deck = player ? player->GetCurrentDeck() : nullptr;
    const std::vector<int32_t> none;
    const auto& cards = deck ? deck->m_cardIdHashCodes : none;
    const int32_t hero = deck ? deck->m_heroIdHashCode : 0;
    auto holds = [&](int32_t hash) { return std::find(cards.begin(), cards.end(), hash) != cards.end(); };
    for (const auto& card : level->RestrictedCards())
        if (card && holds(card->GetUniqueIdHashCode())) return false;
    for (const auto& restricted : level->RestrictedHeroes())
        if (restricted && restricted->GetUniqueIdHashCode() == hero) return false;
    for (const auto& card : level->RequiredCards())
        if (card && !holds(card->GetUniqueIdHashCode())) return false;
    return true;
}

rt::Sprite* MainMenuPVE::GetLevelIcon(const ::LevelInfo& level, int32_t levelId) const {
    const auto& conditions = level.EndGameConditions();
    // Limited mana outweighs the level's own game mode, so such a level gets the puzzle icon.
    const GameMode mode = conditions.m_limitedMana ? GameMode::Puzzle : conditions.m_gameMode;
    // A score of -1 stands for a level the current deck may not play. The icon therefore depends
    // on the deck as well as on the stage's difficulty.
    const int32_t score = LevelRestrictionsAreMet(&level)
                              ? StageDifficultyManager::Instance()->GetScoreForStage(m_chapterIndex, levelId)
                              : -1;
    auto* assets = Assets();
    return assets ? assets->GetGameModeIconWithColor(mode, score) : nullptr;
}

void MainMenuPVE::ClickLevelStartButton() {
    auto* player = PlayerResources();
    auto* options = GameOptionsManager::Instance();
    if (!options->LevelInfo) {
        rt::Log::Error("[MainMenuPVE] No level to start");
        return;
    }
    // The loot-cap popup comes up at most once a day. The date is stored before the popup is
    // requested, so the next click passes this test and goes on to the deck check.
    if (player && player->IsLootCapEmpty() && !player->HasSeenLootCapPopupToday()) {
        player->SetLootPopupDate();
        if (auto* contexts = Contexts()) contexts->RequestContextChange(_lootCapContext);
        return;
    }
    TryStartLevel();
}

void MainMenuPVE::TryStartLevel() {
    if (LevelRestrictionsAreMet(GameOptionsManager::Instance()->LevelInfo.Get())) {
        FireStageSelected();
        return;
    }
    if (auto* contexts = Contexts()) contexts->RequestContextChange(_levelRestrictionsContext);
}

// Starts the level without repeating the deck check, which would only lead back to the same popup.
void MainMenuPVE::StartLevelFromRestrictedCardsPopup() {
    FireStageSelected();
}

void MainMenuPVE::FireStageSelected() {
    CobbalEngine::Core::GameplayEventData data;
    data.m_intData = GameOptionsManager::Instance()->LevelId;
    // The event may call back later, so the callback holds a Ref and tests it before use instead
    // of keeping a bare pointer.
    rt::Ref<MainMenuPVE> self(this);
    auto start = [self] {
        if (auto* screen = self.Get()) screen->StartLevel();
    };
    // The start waits for the event to call it back. Without an event service it runs directly, so
    // the level can still begin.
    if (auto* events = GameplayEvents())
        events->FireBlockingEvent(CobbalEngine::Core::GameplayEvent::StageSelected, data, start);
    else
        start();
}

void MainMenuPVE::StartLevel() {
    using ProjectVantor::Services::LoadingTimesTools;
    LoadingTimesTools::StartTimer(LoadingTimesTools::LoadingID::LAUNCH_PVE);
    auto* options = GameOptionsManager::Instance();
    options->PreviousLevelJustCompleted = false;
    auto* player = PlayerResources();
    auto* contexts = Contexts();
    if (!contexts) return;
    const ::LevelInfo* level = options->LevelInfo.Get();
    // The story comes first only for a level that has an intro and is not yet done. This path ends
    // here, leaving the PvE flag and the game context untouched.
    if (player && !player->IsLevelDone(options->LevelId) && level && level->HasStoryIntro()) {
        contexts->RequestContextChange(_storyContext);
        return;
    }
    // Only the first half of the pair is set; the second keeps its value.
    options->PvE = {true, options->PvE.second};
    // The empty scene is requested before the game context, and this order must be kept.
    contexts->RequestContextChange(_emptySceneContextTag);
    contexts->RequestContextChange(_gameContext);
}

void MainMenuPVE::AreChaptersUnlocked() {
    auto* assets = Assets();
    auto* player = PlayerResources();
    if (!assets) return;
    const auto chapters = assets->GetChaptersInfo();
    std::vector<int32_t> levels;
    // A null chapter counts as 0 levels instead of being skipped, so that the lock list keeps the
    // same positions as the chapter list.
    for (const auto* chapter : chapters)
        levels.push_back(chapter ? static_cast<int32_t>(chapter->ListLevelInfos().size()) : 0);
    const auto locked = ChapterMapRules::ChapterLocks(
        levels, [player](int32_t id) { return player && player->IsLevelDone(id); });
    _chapterLocked = locked;
}

// Makes a slide and appends it to _slides, so the order of calls fixes the index that RefreshOnce
// uses later. Returns null, and adds nothing to the list, if the template, container or slide
// component is missing.
World_Slide* MainMenuPVE::AddSlide(int32_t id, const std::string& key, bool locked, rt::Sprite* sprite) {
    auto* assets = Assets();
    rt::GameObject* slideTemplate = assets ? assets->GetPVEWorldSlidePrefab() : nullptr;
    auto* container = _slidesContainer.Get();
    if (!slideTemplate || !container) return nullptr;
    rt::GameObject* go = rt::Instantiate(slideTemplate, container);
    go->GetTransform()->SetLocalScale({1, 1, 1});
    go->GetTransform()->SetLocalPosition({0, 0, 0});
    auto* slide = go->GetComponent<World_Slide>();
    if (slide) {
        slide->Init(id, key, locked, sprite);
        _slides.emplace_back(slide);
    }
    return slide;
}

void MainMenuPVE::GenerateChapterSlides() {
    auto* assets = Assets();
    if (!assets) return;
    const auto chapters = assets->GetChaptersInfo();
    for (size_t i = 0; i < chapters.size(); ++i) {
        const ChapterInfo* chapter = chapters[i];
        if (!chapter) continue;
        const bool locked = IsChapterLocked(i);
        AddSlide(static_cast<int32_t>(i), chapter->TitleLocKey(), locked,
                 locked ? chapter->LockImage().Get() : chapter->WorldImage().Get());
        AddChapterDot(i, chapters.size());
    }
    // Runs after the loop because it measures the distance between the first and last dots.
    FitSlidingAreaToTheDots();
}

void MainMenuPVE::AddChapterDot(size_t index, size_t count) {
    auto* line = _dotLine.Get();
    auto* bar = _chapterScrollBar.Get();
    rt::GameObject* dotTemplate = _dot.Get();
    if (!line || !bar || !dotTemplate) return;
    auto* barRect = dynamic_cast<rt::RectTransform*>(bar->GetTransform());
    rt::GameObject* dot = rt::Instantiate(dotTemplate, line);
    auto* rect = dot ? dynamic_cast<rt::RectTransform*>(dot->GetTransform()) : nullptr;
    if (!rect || !barRect) return;
    dot->SetActive(true);
    rt::Vector3 at = rect->GetLocalPosition();
    // Only x changes; y and z come from the template. The count includes null chapters, so a
    // skipped chapter leaves a gap and does not shift the dots after it.
    at.x = ChapterMapRules::ChapterDotX(barRect->GetRect().width, index, count);
    rect->SetLocalPosition(at);
    _dots.emplace_back(rect);
}

void MainMenuPVE::FitSlidingAreaToTheDots() {
    auto* line = _dotLine.Get();
    auto* area = _chapterScrollBarSlidingArea.Get();
    auto* bar = _chapterScrollBar.Get();
    auto* barRect = bar ? dynamic_cast<rt::RectTransform*>(bar->GetTransform()) : nullptr;
    // The line's first child is the dot template itself; the second is the first chapter's dot.
    if (!line || !area || !barRect || _dots.empty() || !_dots.back() || line->GetChildCount() < 2) return;
    // With a single chapter both values come from the same dot, so first and last are equal.
    const float last = _dots.back()->GetLocalPosition().x;
    const float first = line->GetChild(1)->GetLocalPosition().x;
    rt::Vector2 size = area->GetSizeDelta();
    size.x = ChapterMapRules::SlidingAreaWidthOffset(barRect->GetRect().width, last, first);
    area->SetSizeDelta(size);
}

void MainMenuPVE::AddHiddenChapterSlide() {
    auto* assets = Assets();
    const ChapterInfo* hidden = assets ? assets->GetHiddenChapterInfos() : nullptr;
    if (!hidden) return;
    // The id is -1 because this slide has no place in the chapter list. Add it after the normal
    // slides, since RefreshOnce takes the last slide for the hidden chapter; it gets no dot.
    if (auto* slide = AddSlide(-1, "HIDDEN CHAPTER", hidden->IsLocked(),
                               hidden->IsLocked() ? hidden->LockImage().Get() : hidden->WorldImage().Get()))
        slide->Setup("HIDDEN CHAPTER", hidden->IsLocked());
}

void MainMenuPVE::OnScrollRectValueChanged(rt::Vector2 value) {
    if (auto* bar = _chapterScrollBar.Get()) bar->SetValue(value.x);
}

// Changes the index and the missions counter only. The map, pins and _chapter keep showing the
// earlier chapter until the next refresh.
void MainMenuPVE::SetChapterIndex(int32_t index) {
    m_chapterIndex = index;
    if (auto* counter = _missionsCounter.Get()) counter->Refresh();
}

void MainMenuPVE::OnScrollViewSnapped() {
    // Takes the index from the snapper once it settles; without a snapper the old index stays and
    // just the counter is refreshed.
    if (auto* snapper = _chapterSnapper.Get()) m_chapterIndex = snapper->CurrentIndex();
    if (auto* counter = _missionsCounter.Get()) counter->Refresh();
}
