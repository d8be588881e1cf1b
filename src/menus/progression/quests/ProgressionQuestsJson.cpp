// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "menus/progression/quests/AchievementsMenu.h"
#include "menus/progression/quests/DailyQuestElement.h"
#include "menus/progression/quests/DailyQuestsMenu.h"
#include "menus/progression/quests/MissionsMenu.h"
#include "menus/progression/quests/QuestRowElement.h"
#include "menus/progression/quests/SpecialEventSection.h"

RT_OBJECT_JSON(AchievementElement)
RT_OBJECT_JSON(CompletedAchievementElement)
RT_OBJECT_JSON(AchievementsMenu)
RT_OBJECT_JSON(DailyQuestElement)
RT_OBJECT_JSON(DailyQuestRewardBubble)
RT_OBJECT_JSON(DailyQuestsMenu)
RT_OBJECT_JSON(MissionElement)
RT_OBJECT_JSON(CompletedMissionElement)
RT_OBJECT_JSON(TempMissionUIElement)
RT_OBJECT_JSON(MissionsMenu)
RT_OBJECT_JSON(QuestRowElement)
RT_OBJECT_JSON(CompletedQuestElement)
RT_OBJECT_JSON(QuestListMenu)
RT_OBJECT_JSON(SpecialEventSection)
RT_OBJECT_JSON(NewsComingSoon)
RT_OBJECT_JSON(MessageOfTheDayMenu)
RT_OBJECT_JSON(LeaderboardMenu)
