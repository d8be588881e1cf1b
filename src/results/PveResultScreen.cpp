/*
 * Shows the outcome of a match against the computer and leads the player on from it. Opening fills
 * the screen: the progress lists come first, because they decide which tab opens, then the texts,
 * rewards, colours and portrait that depend on winning. While the screen is open, a progress event
 * rebuilds the lists without changing the tab. Continuing works once per opening; it ends that
 * subscription, clears the progress events and requests the next context.
 */
#include "results/PveResultScreen.h"

#include "boot/ProgressSlider.h"
#include "bundles/AssetBundleManager.h"
#include "content/levels/GameOptionsManager.h"
#include "content/levels/LevelInfo.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"

namespace ProjectVantor::View {

namespace {
using CobbalEngine::Core::ServicesManager;
using GameOverType = GameOptionsManager::GameOverType;

void SetShown(const rt::Ref<rt::GameObject>& go, bool show) {
    if (rt::GameObject* g = go.Get()) g->SetActive(show);
}

// Without a localization manager the key itself is shown.
std::string Localize(std::string_view key) {
    auto* l = ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    return l ? l->GetLocalizedText(key) : std::string(key);
}

CobbalEngine::Core::IContextManager* Contexts() {
    return ServicesManager::Get<CobbalEngine::Core::IContextManager>();
}
}  // namespace

void PveResultScreen::OnOpen(Callback onComplete) {
    // Lets a reopened screen continue again. Filling comes before the base class opens the menu,
    // so the content is in place by then.
    _continued = false;
    Fill();
    DOTweenMenu::OnOpen(std::move(onComplete));
}

void PveResultScreen::Update() {
    // Once continuing, further presses are taken too: they would otherwise go back from wherever it leads.
    if (ResultScreen::BackPressed(*this) && !_continued) OnContinue();
}

void PveResultScreen::PlayPortrait(const char* animation) {
    _portraitAnimation = animation;
    ResultScreen::ShowPortrait(_characterPortrait.Get(), _portraitAnimation);
}

void PveResultScreen::Fill() {
    ResultScreen::UnloadMatchAssets();
    // The subscription is kept in a member, which OnContinue clears to stop the refills.
    if (auto* resources = ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>())
        _progressedQuests = resources->onProgressedQuests().Subscribe([this] { PopulateProgressedQuests(); });
    PopulateProgressedQuests();
    // Relies on the flags that PopulateProgressedQuests has just set. The first kind with progress
    // wins, in this order, and the rewards are the fallback.
    if (_hasMissions)
        DisplayMissions();
    else if (_hasQuests)
        DisplayQuests();
    else if (_hasAchievements)
        DisplayAchievements();
    else
        DisplayRewards();

    GameOptionsManager* options = GameOptionsManager::Instance();
    // Without options the match counts as not won, so the losing text, colour and portrait are
    // used; the loss reason, however, needs an explicit loss.
    const bool won = options && options->GameOverResult == GameOverType::Won;
    if (m_resultText)
        m_resultText->SetText(Localize(won ? ResultScreen::WIN_STRING : ResultScreen::LOSE_STRING));
    ResultScreen::ShowLossReason(_lossReasonText.Get(), options && options->GameOverResult == GameOverType::Lost,
                                 options ? options->LossReasonText : std::string());
    if (won) {
        // Rows are hidden first, so none left from an earlier filling stays visible before the
        // rewards are refreshed.
        for (const auto& row : _rewardElements)
            if (row) row->GetGameObject()->SetActive(false);
        const bool any = options && !options->MatchResultRewards.empty();
        // Set after the tab choice, since DisplayRewards switches this badge off.
        SetShown(_rewardsNotification, any);
        SetShown(_youGetText, any);
        if (options) ResultScreen::RefreshRewards(options->MatchResultRewards, _rewardElements);
    } else {
        // Must follow the tab choice too, because DisplayRewards may just have shown this parent.
        SetShown(_rewardsParent, false);
    }
    if (_topBackground) _topBackground->SetColor(won ? _winColor : _loseColor);
    SetShown(_objectiveCheckmark, won);
    PlayPortrait(won ? "Win" : "Lose");

    std::vector<int32_t> amounts;
    const LevelInfo* level = options ? options->LevelInfo.Get() : nullptr;
    // Without a level the amounts stay empty, and the objective text is still built from the
    // outcome and score.
    if (level)
        for (const auto& p : level->EndGameConditions().m_scoringPoints) amounts.push_back(p.m_amount);
    if (_objectiveCount)
        _objectiveCount->SetText(
            ResultScreen::ObjectiveCount(won, amounts, options ? options->LocalPlayerScore : 0));
}

void PveResultScreen::PopulateProgressedQuests() {
    const ResultQuestSource& source = ResultQuestSource::Current();
    auto* resources = ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
    // This runs again on each progress event, so lists and counts start from nothing; otherwise
    // entries would double.
    _missions.clear(), _quests.clear(), _achievements.clear();
    _completedMissionCount = _completedQuestCount = _completedAchievementCount = 0;

    const auto missions =
        source.missionsProgressed ? source.missionsProgressed() : std::vector<QuestProgressEvent>{};
    // Taken from the raw events, before unnamed or zero-progress ones are skipped, so it can be
    // true while the list ends up empty.
    _hasMissions = !missions.empty();
    // Two passes put redeemable missions first and keep the source order within each group: with B
    // and D redeemable, A, B, C, D is listed as B, D, A, C.
    for (bool redeemablePass : {true, false}) {
        for (const QuestProgressEvent& m : missions) {
            const auto name = source.missionName ? source.missionName(m.m_questId) : std::nullopt;
            if (!name || m.m_progress == 0) continue;
            // Without a resources manager no mission is redeemable, so all of them fall to the
            // second pass.
            const bool redeemable = resources && resources->IsQuestRedeemable(m.m_questId);
            if (redeemable != redeemablePass) continue;
            if (redeemable) ++_completedMissionCount;
            _missions.push_back(
                {m.m_questId, *name, m.m_progress, redeemable, -1, QuestCategory::DailyQuest});
        }
    }
    SetShown(_missionsNotification, _completedMissionCount > 0);

    const auto quests =
        source.questsProgressed ? source.questsProgressed() : std::vector<QuestProgressEvent>{};
    _hasQuests = !quests.empty();
    for (bool redeemablePass : {true, false}) {
        for (const QuestProgressEvent& q : quests) {
            const auto name = source.questName ? source.questName(q.m_questId) : std::nullopt;
            if (!name || q.m_progress == 0) continue;
            // PlaceQuest decides whether the quest is redeemable, so the entry is built before the
            // pass can be checked; the name is added only to entries that are kept.
            ResultListEntry entry = ResultScreen::PlaceQuest(q, false);
            if (entry.redeemable != redeemablePass) continue;
            if (entry.redeemable) ++_completedQuestCount;
            entry.name = *name;
            _quests.push_back(std::move(entry));
        }
    }
    SetShown(_questsNotification, _completedQuestCount > 0);

    _hasAchievements =
        ResultQuestLists::CollectAchievements(source, resources, _achievements, _completedAchievementCount);
    SetShown(_achievementsNotification, _completedAchievementCount > 0);

    // Rows are filled once all three lists are complete, each with a claim handler that belongs to
    // its own kind.
    ResultQuestLists::FillMissions(_missionRows, _missions, _missionElementPrefab.Get(),
                                   _missionContainer.Get(),
                                   ResultQuestLists::ClaimOn(*this, &PveResultScreen::OnClaimMission));
    ResultQuestLists::FillQuests(_questRows, _quests, _dailyQuestsElementPrefab.Get(),
                                 _dailyQuestsContainer.Get(),
                                 ResultQuestLists::ClaimOn(*this, &PveResultScreen::OnClaimQuest));
    ResultQuestLists::FillAchievements(
        _achievementRows, _achievements, _achievementElementPrefab.Get(), _achievementsContainer.Get(),
        ResultQuestLists::ClaimOn(*this, &PveResultScreen::OnClaimAchievement));
    // These follow the filtered lists, not the raw flags, so a tab whose events were all skipped
    // shows its notice.
    SetShown(_noMissionsNotice, _missions.empty());
    SetShown(_noQuestsNotice, _quests.empty());
    SetShown(_noAchievementsNotice, _achievements.empty());
}

// Each Display method calls this first and then shows its own pane, which keeps two panes from
// being open together.
void PveResultScreen::DisableElements() {
    SetShown(_rewardsParent, false);
    SetShown(_missionScrollView, false);
    SetShown(_dailyScrollView, false);
    SetShown(_achievementScrollView, false);
}

void PveResultScreen::DisplayRewards() {
    DisableElements();
    SetShown(_rewardsParent, true);
    // Opening this tab counts as having seen the rewards. The other tabs leave their badges alone,
    // since those stand for entries still to be claimed.
    SetShown(_rewardsNotification, false);
    MarkTab(_resultTab.Get());
}

void PveResultScreen::DisplayMissions() {
    DisableElements();
    SetShown(_missionScrollView, true);
    MarkTab(_missionsTab.Get());
}

void PveResultScreen::DisplayQuests() {
    DisableElements();
    SetShown(_dailyScrollView, true);
    MarkTab(_questsTab.Get());
}

void PveResultScreen::DisplayAchievements() {
    DisableElements();
    SetShown(_achievementScrollView, true);
    MarkTab(_achievementsTab.Get());
}

// All four tabs are passed along with the open one, so the former tab can lose its mark in the
// same call.
void PveResultScreen::MarkTab(rt::Selectable* shown) {
    ResultQuestLists::MarkShownTab({_resultTab.Get(), _missionsTab.Get(), _questsTab.Get(), _achievementsTab.Get()},
                                   shown);
}

void PveResultScreen::OnClaimMission() {
    // Pairs the mission count from the last filling with its badge; the quest and achievement
    // handlers do the same with theirs.
    ResultQuestLists::Claimed(_completedMissionCount, _missionsNotification.Get());
}

void PveResultScreen::OnClaimQuest() {
    ResultQuestLists::Claimed(_completedQuestCount, _questsNotification.Get());
}

void PveResultScreen::OnClaimAchievement() {
    ResultQuestLists::Claimed(_completedAchievementCount, _achievementsNotification.Get());
}

void PveResultScreen::OnContinue() {
    // Both a button and the back key can lead here, and a second run would request another context
    // change.
    if (_continued) return;
    _continued = true;
    // Ended before the events are removed, so progress reported while leaving no longer refills
    // the lists.
    _progressedQuests = {};
    if (const auto& remove = ResultQuestSource::Current().removeQuestProgressEvents) remove();
    auto* contexts = Contexts();
    if (!contexts) return;
    // The empty scene is requested first, ahead of the real destination. Without options there is
    // no destination to work out, and this remains the only request.
    contexts->RequestContextChange(m_emptySceneContextTag);
    GameOptionsManager* options = GameOptionsManager::Instance();
    if (!options) return;
    const bool won = options->GameOverResult == GameOverType::Won;
    // The destination depends on the tutorial state, the outcome, the background download setting
    // and the previous level; the choice itself is made in PveContinueTarget.
    switch (ResultScreen::PveContinueTarget(
        options->IsFTUETutorial(), won,
        CobbalEngine::AssetBundles::AssetBundleManager::m_downloadAllBundlesInBackground,
        options->PreviousLevelId, options->PreviousLevelJustCompleted)) {
        case ResultScreen::PveContinue::ReplayTutorialStage:
            // The level must be set before the game context is requested, so that the replay
            // starts with the previous level.
            options->LevelId = options->PreviousLevelId;
            contexts->RequestContextChange(m_gameContextTag);
            break;
        case ResultScreen::PveContinue::SplashScreen:
            // The splash screen is only a stop on the way: the map is named as the context to load
            // after the slider ends, and this has to be set before the splash screen is requested.
            ProgressSlider::m_contextToLoadAfterSlidingEndsOverride = m_pveMapContextTag;
            contexts->RequestContextChange(m_splashScreenContextTag);
            break;
        case ResultScreen::PveContinue::Map:
            contexts->RequestContextChange(m_pveMapContextTag);
            // Puts the PvE context on the stack of previous contexts, so the map has it behind it
            // rather than only the result screen's context.
            contexts->AddToPreviousContextsStack(m_pveContextTag);
            break;
        case ResultScreen::PveContinue::Story:
            contexts->RequestContextChange(m_storyContextTag);
            break;
    }
}

}  // namespace ProjectVantor::View
