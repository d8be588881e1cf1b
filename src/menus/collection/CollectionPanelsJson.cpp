// The JSON members of this folder's panels and card visuals (info and currency popups, the chest
// opening, the status bar, hero slots): their headers only declare them, so that naming a type
// compiles none of the JSON library.
#include "Reflection.h"
#include "menus/collection/HeroSlot.h"
#include "menus/collection/InfoPopupPanel.h"
#include "menus/collection/MenuManager.h"
#include "menus/collection/OpenChestPanel.h"
#include "menus/collection/RotateObject.h"
#include "menus/collection/SingleCardVisual.h"
#include "menus/collection/SingleCardsContainer.h"
#include "menus/collection/StatusBarManager.h"
#include "menus/collection/UIStatsGauge.h"

RT_OBJECT_JSON(HeroSlot)
RT_OBJECT_JSON(InfoPopupPanel)
RT_OBJECT_JSON(BuyCurrencyPanel)
RT_OBJECT_JSON(MenuManager)
RT_OBJECT_JSON(ChestAnimationHandler)
RT_OBJECT_JSON(OpenChestDragRelay)
RT_OBJECT_JSON(OpenChestPanel)
RT_OBJECT_JSON(RotateObject)
RT_OBJECT_JSON(SingleCardVisual)
RT_OBJECT_JSON(SingleCardsContainer)
RT_OBJECT_JSON(StatusBarManager)
RT_OBJECT_JSON(NavBarFreeChestNotification)
RT_OBJECT_JSON(UIStatsGauge)
