// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "menus/collection/CardDetailsPanel.h"
#include "menus/collection/CardUpdateManager.h"
#include "menus/collection/CardWidgetView.h"
#include "menus/collection/CarousselScroll.h"
#include "menus/collection/ChestOddsPanel.h"
#include "menus/collection/ChestRewardContainer.h"
#include "menus/collection/DeckDisplayManager.h"
#include "menus/collection/DeckFiltersPopup.h"
#include "menus/collection/DeckMenuManager.h"
#include "menus/collection/DeckSelector.h"
#include "menus/collection/DeckSelectorPopupPanel.h"
#include "menus/collection/FlyingResource.h"
#include "menus/collection/GadgetGridContainer.h"
#include "menus/collection/HeroCardVisual.h"
#include "menus/collection/HeroDetailsPanel.h"
#include "menus/collection/SingleCardSelected.h"

// Each line here supplies the JSON members for one type and needs that type's header among the
// includes above, since the macro works on the complete type. One header can bring in several
// types: DeckSelectorElement and LockedGadgetsCardContainer, for instance, have no include of
// their own name. A type whose header only declares these members needs exactly one such line in
// the program: with none, code that uses them fails to link, and with two, they are defined twice.
RT_OBJECT_JSON(CardDetailsPanel)
RT_OBJECT_JSON(CardUpdateManager)
RT_OBJECT_JSON(CardWidgetView)
RT_OBJECT_JSON(SingleCardSelected)
RT_OBJECT_JSON(CarousselScroll)
RT_OBJECT_JSON(ChestOddsPanel)
RT_OBJECT_JSON(ChestRewardContainer)
RT_OBJECT_JSON(DeckDisplayManager)
RT_OBJECT_JSON(DeckFiltersPopup)
RT_OBJECT_JSON(DeckMenuManager)
RT_OBJECT_JSON(DeckSelectorElement)
RT_OBJECT_JSON(DeckSelector)
RT_OBJECT_JSON(DeckSelectorCardSlot)
RT_OBJECT_JSON(DeckSelectorFullElement)
RT_OBJECT_JSON(DeckSelectorPopupPanel)
RT_OBJECT_JSON(FlyingResource)
RT_OBJECT_JSON(GadgetGridContainer)
RT_OBJECT_JSON(UnlockedGadgetsCardContainer)
RT_OBJECT_JSON(LockedGadgetsCardContainer)
RT_OBJECT_JSON(HeroCardVisual)
RT_OBJECT_JSON(HeroDetailsPanel)
