// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "menus/progression/ChapterMapReferences.h"
#include "menus/progression/FogSectionReferences.h"
#include "menus/progression/Level_Pin.h"
#include "menus/progression/MainMenuManager.h"
#include "menus/progression/MainMenuPVE.h"
#include "menus/progression/MapMenuManager.h"
#include "menus/progression/MissionsCounter.h"
#include "menus/progression/PlayerProfileMenu.h"
#include "menus/progression/PvELevelRestrictionsMenu.h"
#include "menus/progression/PveMapLevelInfoMenu.h"
#include "menus/progression/SetLevelId.h"
#include "menus/progression/SetPvE.h"
#include "menus/progression/World_Slide.h"

RT_OBJECT_JSON(ChapterMapReferences)
RT_OBJECT_JSON(DisplayLevelNumber)
RT_OBJECT_JSON(FogSectionReferences)
RT_OBJECT_JSON(Level_Pin)
RT_OBJECT_JSON(MainMenuManager)
RT_OBJECT_JSON(MainMenuPVE)
RT_OBJECT_JSON(MapMenuManager)
RT_OBJECT_JSON(MissionsCounter)
RT_OBJECT_JSON(PvELevelRestrictionsMenu)
RT_OBJECT_JSON(PveMapLevelInfoMenu)
RT_OBJECT_JSON(SetLevelId)
RT_OBJECT_JSON(SetPvE)
RT_OBJECT_JSON(World_Slide)
RT_OBJECT_JSON(PlayerProfileMenu)
