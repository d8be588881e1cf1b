// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "menus/progression/chests/ChestIcon.h"
#include "menus/progression/chests/ParticipantChest.h"
#include "menus/progression/chests/PvpChest.h"
#include "menus/progression/chests/UpdateCraftResources.h"

RT_OBJECT_JSON(ChestIcon)
RT_OBJECT_JSON(ParticipantChest)
RT_OBJECT_JSON(PvpChest)
RT_OBJECT_JSON(UpdateCraftResources)
