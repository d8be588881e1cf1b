// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "menus/progression/notices/PromotionMenu.h"
#include "menus/progression/notices/StandingNotices.h"

RT_OBJECT_JSON(PromotionRewardBubble)
RT_OBJECT_JSON(PromotionMenu)
RT_OBJECT_JSON(DemotionMenu)
RT_OBJECT_JSON(PlayerLevelUpPanel)
RT_OBJECT_JSON(LootCapPopup)
RT_OBJECT_JSON(ShipPartElement)
