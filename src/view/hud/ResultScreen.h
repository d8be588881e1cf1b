// ResultScreen: what the PvE and PvP result screens share: the reward rows (an image and an amount), the
// session's outcome texts and colours, the quest-list entries and their source, and the rules that decide
// counts, tabs and where continuing leads, as plain functions.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameObject.h"
#include "MonoBehaviour.h"
#include "lobby/resources/service/PlayerResourcesTypes.h"
#include "skeleton/SkeletonGraphic.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/widgets/SmallBehaviours.h"

class AbstractMenu;

namespace ProjectVantor::View {

using ::ImageTextElement;

using ::QuestCategory;

// One progress made during the match: a quest, mission or achievement id and its progress.
struct QuestProgressEvent {
    std::string m_questId;
    int32_t m_progress = 0;
};

// What the result screens read of the mission, daily-quest and achievement managers. The default source
// has no progress; the quest subsystem installs the real one.
struct ResultQuestSource {
    std::function<std::vector<QuestProgressEvent>()> missionsProgressed, questsProgressed,
        achievementsProgressed;
    // The localized name of a mission, quest or achievement; none when it has no description.
    std::function<std::optional<std::string>(const std::string&)> missionName, questName, achievementName;
    // The goal category of a quest (DailyDescription.QuestCategory; 1 is Pve).
    std::function<int32_t(const std::string&)> questGoalCategory;
    std::function<bool(const std::string&)> achievementUnlocked;
    // Stops collecting the match's progress.
    std::function<void()> removeQuestProgressEvents;

    static ResultQuestSource& Current();
};

// One element of a result screen's mission, quest or achievement list.
struct ResultListEntry {
    std::string id;
    std::string name;
    int32_t progress = 0;
    bool redeemable = false;
    int32_t slot = -1;
    QuestCategory category = QuestCategory::DailyQuest;
};

class ResultScreen {
public:
    static constexpr const char* WIN_STRING = "menu_result_win";
    static constexpr const char* LOSE_STRING = "menu_result_lose";
    static constexpr const char* DRAW_STRING = "menu_result_draw";

    // Fills the rows in order with the rewards (reward id, amount); a warning when they run out.
    static void RefreshRewards(const std::vector<std::pair<std::string, int32_t>>& rewards,
                               const std::vector<rt::Ref<ImageTextElement>>& rows);

    // "shown/total" of the PvE objective: total = the sum of the scoring amounts (1 without any); shown = 1
    // for a won single-goal stage, else the local score.
    static std::string ObjectiveCount(bool won, const std::vector<int32_t>& scoringAmounts,
                                      int32_t localScore);

    // Where continuing the PvE screen leads after the empty scene.
    enum class PveContinue { ReplayTutorialStage, SplashScreen, Map, Story };
    static PveContinue PveContinueTarget(bool ftue, bool won, bool downloadingBundles,
                                         int32_t previousLevelId, bool previousLevelJustCompleted);

    // The unfiltered slot of a special-event quest found in a filtered list: the search list may leave
    // quests out, but the completion times and ready flags are indexed on the full list. -1 when absent.
    static int32_t SpecialEventSlot(const std::string& questId, const std::vector<std::string>& searched,
                                    const std::vector<std::string>& all);

    // Finds where a progressed quest sits among the player's quests (daily, extra, special event) and
    // whether it can be redeemed now. PvE locked: special-event quests whose goal is PvE are not searched.
    static ResultListEntry PlaceQuest(const QuestProgressEvent& progress, bool pveLocked);

    // Lets the match's level environment go, then every cached asset nothing holds any more.
    static void UnloadMatchAssets();

    // The line under the header says why a lost match was lost (the session's loss text); it is hidden
    // after a win or a draw, and when the level gave no words for the reason.
    static void ShowLossReason(rt::Text* line, bool lost, const std::string& lossReasonText);

    // Shows the player's hero in the portrait playing `animation` ("Win" or "Lose").
    static void ShowPortrait(rt::SkeletonGraphic* portrait, const std::string& animation);

    // True once per press of the back key on an opened result screen, outside the first-time tutorial
    // (whose back key opens the exit-tutorial popup instead).
    static bool BackPressed(const AbstractMenu& screen);
};

}  // namespace ProjectVantor::View
