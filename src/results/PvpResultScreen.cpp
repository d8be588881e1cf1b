/*
 * Fills the menu shown after a PvP match and runs it until the player leaves. Opening clears the
 * continue guard and runs Fill, which turns the outcome held by GameOptionsManager into texts,
 * colours, portrait and rewards, then builds the lists and picks the first tab. The list building
 * is a step of its own because it runs again when the resources manager reports progressed quests.
 * The display methods show one panel at a time, claims lower the counts that the list building
 * set, and OnContinue drops the subscription before it requests the next context.
 */
#include "results/PvpResultScreen.h"

#include <fmt/format.h>

#include "boot/ProgressSlider.h"
#include "bundles/AssetBundleManager.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "engine/events/IGameplayEventManager.h"

namespace ProjectVantor::View {

namespace {
using CobbalEngine::Debug;
using CobbalEngine::Core::ServicesManager;
using GameOverType = GameOptionsManager::GameOverType;

// An unset reference is skipped, so a layout may leave out any panel, notice or notification.
void ShowPvp(const rt::Ref<rt::GameObject>& go, bool show) {
    if (rt::GameObject* g = go.Get()) g->SetActive(show);
}

// Without a localization manager the key itself is returned, so the label shows the key instead of
// staying blank.
std::string LocalizePvp(std::string_view key) {
    auto* l = ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    return l ? l->GetLocalizedText(key) : std::string(key);
}
}  // namespace

// With nothing to show at all the answer is Rewards, so some panel is always open. Achievements
// come first only when they are the sole content: (false, false, false, true) gives Achievements.
PvpResultScreen::Tab PvpResultScreen::FirstTab(bool ftue, bool hasQuests, bool hasRewards,
                                               bool hasAchievements) {
    if (ftue) return Tab::Rewards;
    if (hasQuests) return Tab::Quests;
    if (hasRewards || !hasAchievements) return Tab::Rewards;
    return Tab::Achievements;
}

void PvpResultScreen::Update() {
    // Once continuing, further presses are taken too: they would otherwise go back from wherever it leads.
    if (ResultScreen::BackPressed(*this) && !_continued) OnContinue();
}

// The guard is cleared so that a screen opened again can be left again. Fill runs before the base
// class opens the menu, so the contents are set by then.
void PvpResultScreen::OnOpen(Callback onComplete) {
    _continued = false;
    Fill();
    DOTweenMenu::OnOpen(std::move(onComplete));
}

void PvpResultScreen::Fill() {
    ResultScreen::UnloadMatchAssets();
    GameOptionsManager* options = GameOptionsManager::Instance();
    // Without an options object the match counts as lost with no trophies, and the reward and
    // chest checks below come out false.
    const GameOverType result = options ? options->GameOverResult : GameOverType::Lost;
    const int32_t trophies = options ? options->TrophiesGained : 0;
    const bool won = result == GameOverType::Won;
    if (_trophyCountText) {
        // Only a win needs a sign added: 12 becomes "+12", while a loss of 8, held as -8, already
        // prints its minus. A draw at 0 shows a plain "0" in the lost colour.
        _trophyCountText->SetText(won ? fmt::format("+{}", trophies) : std::to_string(trophies));
        _trophyCountText->SetColor(won ? _trophyGainColor : _trophyLostColor);
    }
    // Only the header tells a draw from a loss. The background colour and the portrait below know
    // just won or not won, so a draw gets the losing look.
    const char* header = won                            ? ResultScreen::WIN_STRING
                         : result == GameOverType::Draw ? ResultScreen::DRAW_STRING
                                                        : ResultScreen::LOSE_STRING;
    if (_resultHeaderText) _resultHeaderText->SetText(LocalizePvp(header));
    ResultScreen::ShowLossReason(_lossReasonText.Get(), result == GameOverType::Lost,
                                 options ? options->LossReasonText : std::string());
    if (_topBackground) _topBackground->SetColor(won ? _winColor : _loseColor);
    _portraitAnimation = won ? "Win" : "Lose";
    ResultScreen::ShowPortrait(_characterPortrait.Get(), _portraitAnimation);

    // The callback captures this, so the handle is kept in a member and OnContinue can let go of
    // it. Progress reported while the screen is open rebuilds the lists but does not change the
    // tab.
    if (auto* resources = ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>())
        _progressedQuests = resources->onProgressedQuests().Subscribe([this] { PopulateProgressedQuests(); });

    // Every reward slot starts hidden, so one left visible by an earlier opening does not carry
    // over.
    for (const auto& row : _rewardElements)
        if (row) row->GetGameObject()->SetActive(false);
    // A chest does not count here. A chest alone removes the no-rewards notice, but it neither
    // lights the rewards notification nor makes FirstTab prefer the rewards.
    _hasRewards = options && !options->MatchResultRewards.empty();
    if (rt::Image* chest = _pvpChestReward.Get()) {
        const bool hasChest = options && !options->NewPvpChest.empty();
        chest->GetGameObject()->SetActive(hasChest);
        if (hasChest)
            if (auto* assets = ServicesManager::Get<CobbalEngine::Core::IAssetManager>())
                if (rt::Sprite* icon = assets->GetIcon(options->NewPvpChest)) chest->SetSprite(icon);
    }
    if (options) ResultScreen::RefreshRewards(options->MatchResultRewards, _rewardElements);
    ShowPvp(_rewardsNotification, _hasRewards);
    ShowPvp(_noRewardsNotice, !_hasRewards && !(options && !options->NewPvpChest.empty()));
    // This must come before FirstTab is asked, because it sets _hasQuests and _hasAchievements.
    PopulateProgressedQuests();
    const int32_t score = options ? options->LocalPlayerScore : 0;
    // One flag is shown per point: a score of 2 with three flags shows the first two. The signed
    // comparison makes a negative score hide them all, and a score above the number of flags shows
    // every one.
    for (size_t i = 0; i < _localPlayerFlags.size(); ++i)
        ShowPvp(_localPlayerFlags[i], static_cast<int32_t>(i) < score);

    switch (FirstTab(options && options->IsFTUETutorial(), _hasQuests, _hasRewards, _hasAchievements)) {
        case Tab::Rewards:
            DisplayRewards();
            break;
        case Tab::Quests:
            DisplayQuests();
            break;
        case Tab::Achievements:
            DisplayAchievements();
            break;
    }
}

// May run many times per opening, so the lists and counts restart from empty. Otherwise each
// progress report would add its quests a second time.
void PvpResultScreen::PopulateProgressedQuests() {
    const ResultQuestSource& source = ResultQuestSource::Current();
    auto* resources = ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
    const bool pveLocked = resources && !resources->HasUnlockedPVE();
    _quests.clear(), _achievements.clear();
    _completedQuestCount = _completedAchievementCount = 0;

    const auto quests =
        source.questsProgressed ? source.questsProgressed() : std::vector<QuestProgressEvent>{};
    _hasQuests = !quests.empty();
    // Two passes put the redeemable quests first and keep the source order within each group. If B
    // and D of A, B, C, D are redeemable, the list becomes B, D, A, C.
    for (bool redeemablePass : {true, false}) {
        for (size_t i = 0; i < quests.size(); ++i) {
            ResultListEntry entry = ResultScreen::PlaceQuest(quests[i], pveLocked);
            if (entry.redeemable != redeemablePass) continue;
            if (entry.redeemable) ++_completedQuestCount;
            const auto name = source.questName ? source.questName(entry.id) : std::nullopt;
            entry.name = name.value_or(entry.id);
            // Logged before the entry is moved into the list, since its strings cannot be relied
            // on afterwards. The index is the position in the source, not the row.
            Debug::Log(
                fmt::format("questDescription.GetDescription(){} dailyDescriptions[i].m_progress {} i: {}",
                            entry.name, entry.progress, i));
            _quests.push_back(std::move(entry));
        }
    }
    ShowPvp(_questsNotification, _completedQuestCount > 0);

    _hasAchievements =
        ResultQuestLists::CollectAchievements(source, resources, _achievements, _completedAchievementCount);
    ShowPvp(_achievementsNotification, _completedAchievementCount > 0);

    ResultQuestLists::FillQuests(_questRows, _quests, _dailyQuestsElementPrefab.Get(), _questContainer.Get(),
                                 ResultQuestLists::ClaimOn(*this, &PvpResultScreen::OnClaimQuest));
    ResultQuestLists::FillAchievements(
        _achievementRows, _achievements, _achievementsElementPrefab.Get(), _achievementContainer.Get(),
        ResultQuestLists::ClaimOn(*this, &PvpResultScreen::OnClaimAchievement));
    ShowPvp(_noQuestsNotice, _quests.empty());
    ShowPvp(_noAchievementsNotice, _achievements.empty());
}

// Each display method calls this first, so only the panel it then shows is visible.
void PvpResultScreen::DisableElements() {
    ShowPvp(_rewardContainer, false);
    ShowPvp(_dailyQuestScrollView, false);
    ShowPvp(_achievementsScrollView, false);
}

void PvpResultScreen::DisplayRewards() {
    DisableElements();
    ShowPvp(_rewardContainer, true);
    // Seeing the rewards is enough to clear their notification. Those for quests and achievements
    // stay after a visit, because they stand for unclaimed completions and go out through Claimed.
    ShowPvp(_rewardsNotification, false);
    _tab = Tab::Rewards;
    ResultQuestLists::MarkShownTab({_rewardsTab.Get(), _questsTab.Get(), _achievementsTab.Get()}, _rewardsTab.Get());
}

void PvpResultScreen::DisplayQuests() {
    DisableElements();
    ShowPvp(_dailyQuestScrollView, true);
    _tab = Tab::Quests;
    ResultQuestLists::MarkShownTab({_rewardsTab.Get(), _questsTab.Get(), _achievementsTab.Get()}, _questsTab.Get());
    // Fired each time the quests are shown, including when Fill opens this tab by itself.
    if (auto* events = ServicesManager::Get<CobbalEngine::Core::IGameplayEventManager>())
        events->FireEvent(CobbalEngine::Core::GameplayEvent::PVPResultScreenOnDisplayedQuest, {});
}

void PvpResultScreen::DisplayAchievements() {
    DisableElements();
    ShowPvp(_achievementsScrollView, true);
    _tab = Tab::Achievements;
    ResultQuestLists::MarkShownTab({_rewardsTab.Get(), _questsTab.Get(), _achievementsTab.Get()},
                                   _achievementsTab.Get());
}

void PvpResultScreen::OnClaimQuest() {
    ResultQuestLists::Claimed(_completedQuestCount, _questsNotification.Get());
}

void PvpResultScreen::OnClaimAchievement() {
    ResultQuestLists::Claimed(_completedAchievementCount, _achievementsNotification.Get());
}

void PvpResultScreen::OnContinue() {
    if (_continued) return;
    _continued = true;
    _progressedQuests = {};
    if (const auto& remove = ResultQuestSource::Current().removeQuestProgressEvents) remove();
    auto* contexts = ServicesManager::Get<CobbalEngine::Core::IContextManager>();
    if (!contexts) return;
    // On this route only the splash context is requested. The override is set beforehand, so the
    // PvP context is already named as the follow-up when the request is made.
    if (CobbalEngine::AssetBundles::AssetBundleManager::m_downloadAllBundlesInBackground) {
        ProgressSlider::m_contextToLoadAfterSlidingEndsOverride = m_pvpContextTag;
        contexts->RequestContextChange(m_splashScreenContextTag);
        return;
    }
    // The order matters: the empty scene is requested first and the PvP context last, as the
    // destination.
    contexts->RequestContextChange(m_emptySceneContextTag);
    contexts->RequestContextChange(m_pvpContextTag);
}

}  // namespace ProjectVantor::View
