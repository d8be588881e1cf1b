// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "menus/progression/pvp/ArenaDetailsMenu.h"
#include "menus/progression/pvp/ArenaSlide.h"
#include "menus/progression/pvp/MainMenuPVP.h"
#include "menus/progression/pvp/PvpSlideMenu.h"

RT_OBJECT_JSON(ArenaDetailsMenu)
RT_OBJECT_JSON(ArenaSlide)
RT_OBJECT_JSON(MainMenuPVP)
RT_OBJECT_JSON(PvpSlideMenu)
