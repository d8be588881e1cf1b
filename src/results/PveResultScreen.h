// PveResultScreen: the result menu after a campaign stage: outcome, rewards, the stage objective, the
// missions, quests and achievements progressed during the stage, and where continuing leads.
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

// The public fields are the screen's wiring: Reflect passes them by name to a visitor, which can
// read or replace them. The private fields are working state and stay out of Reflect: the
// progressed entries, the rows shown for them, the counts and the flags. Entries and rows have the
// types that the fill functions of ResultQuestLists take, so those can build the lists directly in
// these vectors.
class PveResultScreen final : public DOTweenMenu {
    RT_OBJECT(PveResultScreen, DOTweenMenu, "PveResultScreen")
public:
    // These tags are defaults only. Reflect passes each string by mutable reference, so a visitor
    // can put another context in its place.
    std::string m_pveContextTag = "Contexts/Pve";
    std::string m_pveMapContextTag = "Contexts/PveMap";
    std::string m_emptySceneContextTag = "Contexts/EmptyScene";
    std::string m_gameContextTag = "Contexts/Game";
    std::string m_storyContextTag = "Contexts/Story";
    std::string m_splashScreenContextTag = "Contexts/Boot";
    rt::Ref<rt::Text> m_resultText;
    rt::Ref<rt::Text> _lossReasonText;  // optional: why a lost stage was lost
    std::vector<rt::Ref<ImageTextElement>> _rewardElements;
    // Each list has its own notification object, separate from its scroll view, so a list can call
    // for attention while another tab is shown.
    rt::Ref<rt::GameObject> _rewardsNotification, _missionsNotification, _questsNotification,
        _achievementsNotification;
    rt::Ref<rt::GameObject> _rewardsParent, _missionScrollView, _dailyScrollView, _achievementScrollView;
    // Said in a list that has nothing to show (a stage may move no quest).
    rt::Ref<rt::GameObject> _noMissionsNotice, _noQuestsNotice, _noAchievementsNotice;
    rt::Ref<rt::GameObject> _youGetText;
    rt::Ref<rt::Image> _topBackground;
    // Green for a win and red for a loss, both fully opaque. They are starting values that a
    // visitor can replace through Reflect.
    rt::Color _winColor{0.5f, 0.8f, 0.3f, 1}, _loseColor{0.8f, 0.2f, 0.2f, 1};
    rt::Ref<rt::Image> _objectiveImage;
    rt::Ref<rt::Text> _objectiveCount;
    rt::Ref<rt::GameObject> _objectiveCheckmark;
    rt::Ref<rt::SkeletonGraphic> _characterPortrait;
    // The list rows' templates and the containers their copies go under.
    rt::Ref<MissionElement> _missionElementPrefab;
    rt::Ref<DailyQuestElement> _dailyQuestsElementPrefab;
    rt::Ref<AchievementElement> _achievementElementPrefab;
    // A template and its container are needed together: the fill functions of ResultQuestLists add
    // no row when either is null, so the list then stays empty.
    rt::Ref<rt::Transform> _missionContainer, _dailyQuestsContainer, _achievementsContainer;

    // The visitor type is a template parameter, so one list of fields serves any visitor callable
    // with a name and a reference. A new wired field needs its own line here, or visitors will not
    // see it.
    template <class V>
    void Reflect(V& v) {
        // The base class goes first, so its fields reach the visitor ahead of this screen's own.
        DOTweenMenu::Reflect(v);
        v("m_pveContextTag", m_pveContextTag);
        v("m_pveMapContextTag", m_pveMapContextTag);
        v("m_emptySceneContextTag", m_emptySceneContextTag);
        v("m_gameContextTag", m_gameContextTag);
        v("m_storyContextTag", m_storyContextTag);
        v("m_splashScreenContextTag", m_splashScreenContextTag);
        v("m_resultText", m_resultText);
        v("_lossReasonText", _lossReasonText);
        v("_rewardElements", _rewardElements);
        v("_rewardsNotification", _rewardsNotification);
        v("_missionsNotification", _missionsNotification);
        v("_questsNotification", _questsNotification);
        v("_achievementsNotification", _achievementsNotification);
        v("_rewardsParent", _rewardsParent);
        v("_missionScrollView", _missionScrollView);
        v("_dailyScrollView", _dailyScrollView);
        v("_achievementScrollView", _achievementScrollView);
        v("_noMissionsNotice", _noMissionsNotice);
        v("_noQuestsNotice", _noQuestsNotice);
        v("_noAchievementsNotice", _noAchievementsNotice);
        v("_youGetText", _youGetText);
        v("_topBackground", _topBackground);
        v("_winColor", _winColor);
        v("_loseColor", _loseColor);
        v("_objectiveImage", _objectiveImage);
        v("_objectiveCount", _objectiveCount);
        v("_objectiveCheckmark", _objectiveCheckmark);
        v("_characterPortrait", _characterPortrait);
        v("_missionElementPrefab", _missionElementPrefab);
        v("_dailyQuestsElementPrefab", _dailyQuestsElementPrefab);
        v("_achievementElementPrefab", _achievementElementPrefab);
        v("_missionContainer", _missionContainer);
        v("_dailyQuestsContainer", _dailyQuestsContainer);
        v("_achievementsContainer", _achievementsContainer);
        // The tabs are declared further down the class. That compiles because a member function's
        // body sees the whole class.
        v("_resultTab", _resultTab);
        v("_missionsTab", _missionsTab);
        v("_questsTab", _questsTab);
        v("_achievementsTab", _achievementsTab);
    }

    rt::Ref<rt::Selectable> _resultTab, _missionsTab, _questsTab, _achievementsTab;

    // Tabs.
    void DisplayRewards();
    void DisplayMissions();
    void DisplayQuests();
    void DisplayAchievements();
    // Claims from the list elements.
    void OnClaimMission();
    // The claim handlers take no argument because the fill functions accept a plain callback. A
    // handler learns that some row was claimed, not which one.
    void OnClaimQuest();
    void OnClaimAchievement();
    // Leaves the screen; once only, so a second tap or the back key after it changes nothing.
    void OnContinue();

    // These accessors return references to the screen's own vectors, not copies. Copy a list if it
    // must outlive the screen or survive a refill.
    const std::vector<ResultListEntry>& Missions() const { return _missions; }
    const std::vector<ResultListEntry>& Quests() const { return _quests; }
    const std::vector<ResultListEntry>& Achievements() const { return _achievements; }
    const std::vector<rt::Ref<MissionElement>>& MissionRows() const { return _missionRows; }
    const std::vector<rt::Ref<DailyQuestElement>>& QuestRows() const { return _questRows; }
    const std::vector<rt::Ref<AchievementElement>>& AchievementRows() const { return _achievementRows; }
    const std::string& PortraitAnimation() const { return _portraitAnimation; }

protected:
    void OnOpen(Callback onComplete) override;
    // The back key continues, so back always leads where the continue button does.
    void Update() override;

private:
    void Fill();
    void PopulateProgressedQuests();
    void DisableElements();
    void MarkTab(rt::Selectable* shown);
    void PlayPortrait(const char* animation);
    bool _continued = false;

    // The fill functions add rows in entry order and stop at the first row they cannot make. Row i
    // therefore belongs to entry i, but there may be fewer rows than entries.
    std::vector<ResultListEntry> _missions, _quests, _achievements;
    std::vector<rt::Ref<MissionElement>> _missionRows;
    std::vector<rt::Ref<DailyQuestElement>> _questRows;
    std::vector<rt::Ref<AchievementElement>> _achievementRows;
    // The counts are signed 32-bit because ResultQuestLists::Claimed takes an int32_t by reference
    // and lowers it by one for each claim.
    int32_t _completedMissionCount = 0, _completedQuestCount = 0, _completedAchievementCount = 0;
    // The flags are kept apart from the entry lists because the two can differ:
    // CollectAchievements reports true for progress on an achievement it then leaves out as not
    // unlocked.
    bool _hasMissions = false, _hasQuests = false, _hasAchievements = false;
    std::string _portraitAnimation;
    rt::Subscription _progressedQuests;
};

}  // namespace ProjectVantor::View
