// PvpResultScreen: the result menu after a PvP match or a match against an AI opponent: outcome and
// trophies, rewards and the new chest, the quests and achievements progressed during the match, the score
// flags, and the way back to the PvP screen.
#pragma once

#include <string>
#include <vector>

#include "GameObject.h"
#include "skeleton/SkeletonGraphic.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/menus/DOTweenMenu.h"
#include "view/hud/ResultScreen.h"
#include "results/ResultQuestLists.h"

namespace ProjectVantor::View {

class PvpResultScreen final : public DOTweenMenu {
    RT_OBJECT(PvpResultScreen, DOTweenMenu, "PvpResultScreen")
public:
    std::string m_pvpContextTag = "Contexts/MainMenu";
    std::string m_emptySceneContextTag = "Contexts/EmptyScene";
    std::string m_gameContextTag = "Contexts/Game";
    std::string m_splashScreenContextTag = "Contexts/Boot";
    rt::Ref<rt::Text> _trophyCountText, _resultHeaderText;
    rt::Ref<rt::Text> _lossReasonText;  // optional: why a lost match was lost
    std::vector<rt::Ref<ImageTextElement>> _rewardElements;
    rt::Ref<rt::Image> _pvpChestReward;
    rt::Ref<rt::GameObject> _rewardsNotification, _questsNotification, _achievementsNotification;
    rt::Ref<rt::GameObject> _rewardContainer, _dailyQuestScrollView, _achievementsScrollView;
    // Said in a panel that has nothing to show (a match lost gives no reward, one may move no quest).
    rt::Ref<rt::GameObject> _noRewardsNotice, _noQuestsNotice, _noAchievementsNotice;
    rt::Ref<rt::SkeletonGraphic> _characterPortrait;
    rt::Ref<rt::Image> _topBackground;
    rt::Color _winColor{0.5f, 0.8f, 0.3f, 1}, _loseColor{0.8f, 0.2f, 0.2f, 1};
    rt::Color _trophyGainColor{0.3f, 0.9f, 0.3f, 1}, _trophyLostColor{0.9f, 0.3f, 0.3f, 1};
    std::vector<rt::Ref<rt::GameObject>> _localPlayerFlags;
    // The list rows' templates and the containers their copies go under.
    rt::Ref<DailyQuestElement> _dailyQuestsElementPrefab;
    rt::Ref<AchievementElement> _achievementsElementPrefab;
    rt::Ref<rt::Transform> _questContainer, _achievementContainer;

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("m_pvpContextTag", m_pvpContextTag);
        v("m_emptySceneContextTag", m_emptySceneContextTag);
        v("m_gameContextTag", m_gameContextTag);
        v("m_splashScreenContextTag", m_splashScreenContextTag);
        v("_trophyCountText", _trophyCountText);
        v("_resultHeaderText", _resultHeaderText);
        v("_lossReasonText", _lossReasonText);
        v("_rewardElements", _rewardElements);
        v("_pvpChestReward", _pvpChestReward);
        v("_rewardsNotification", _rewardsNotification);
        v("_questsNotification", _questsNotification);
        v("_achievementsNotification", _achievementsNotification);
        v("_rewardContainer", _rewardContainer);
        v("_dailyQuestScrollView", _dailyQuestScrollView);
        v("_achievementsScrollView", _achievementsScrollView);
        v("_noRewardsNotice", _noRewardsNotice);
        v("_noQuestsNotice", _noQuestsNotice);
        v("_noAchievementsNotice", _noAchievementsNotice);
        v("_characterPortrait", _characterPortrait);
        v("_topBackground", _topBackground);
        v("_winColor", _winColor);
        v("_loseColor", _loseColor);
        v("_trophyGainColor", _trophyGainColor);
        v("_trophyLostColor", _trophyLostColor);
        v("_localPlayerFlags", _localPlayerFlags);
        v("_dailyQuestsElementPrefab", _dailyQuestsElementPrefab);
        v("_achievementsElementPrefab", _achievementsElementPrefab);
        v("_questContainer", _questContainer);
        v("_achievementContainer", _achievementContainer);
        v("_rewardsTab", _rewardsTab);
        v("_questsTab", _questsTab);
        v("_achievementsTab", _achievementsTab);
    }

    rt::Ref<rt::Selectable> _rewardsTab, _questsTab, _achievementsTab;

    enum class Tab { Rewards, Quests, Achievements };
    // The tab opened first: rewards in the first-time tutorial, else quests when any, else rewards when
    // there are rewards or no achievements, else achievements.
    static Tab FirstTab(bool ftue, bool hasQuests, bool hasRewards, bool hasAchievements);

    void DisplayRewards();
    void DisplayQuests();
    void DisplayAchievements();
    void OnClaimQuest();
    void OnClaimAchievement();
    // Leaves the screen; once only, so a second tap or the back key after it changes nothing.
    void OnContinue();

    const std::vector<ResultListEntry>& Quests() const { return _quests; }
    const std::vector<rt::Ref<DailyQuestElement>>& QuestRows() const { return _questRows; }
    const std::vector<rt::Ref<AchievementElement>>& AchievementRows() const { return _achievementRows; }
    const std::string& PortraitAnimation() const { return _portraitAnimation; }
    Tab CurrentTab() const { return _tab; }

protected:
    void OnOpen(Callback onComplete) override;
    // The back key continues, so back always leads where the continue button does.
    void Update() override;

private:
    bool _continued = false;
    void Fill();
    void PopulateProgressedQuests();
    void DisableElements();

    std::vector<ResultListEntry> _quests, _achievements;
    std::vector<rt::Ref<DailyQuestElement>> _questRows;
    std::vector<rt::Ref<AchievementElement>> _achievementRows;
    int32_t _completedQuestCount = 0, _completedAchievementCount = 0;
    bool _hasRewards = false, _hasQuests = false, _hasAchievements = false;
    std::string _portraitAnimation;
    Tab _tab = Tab::Rewards;
    rt::Subscription _progressedQuests;
};

}  // namespace ProjectVantor::View
