/*
 * Makes the collection menu's component types known to the runtime: each is entered in the type
 * registry and given field copying, and selected methods are registered under string names. All of
 * it happens inside one call_once, so nothing is registered until RegisterMenusCollectionTypes is
 * first called, and later calls add nothing. The type list and the field-copy list are separate
 * and name the same set of classes, so a new component has to be added to both, and to the method
 * entries if it is to be called by name.
 */
#include "menus/collection/CollectionRegistration.h"

#include <mutex>

#include "FieldCopy.h"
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
#include "menus/collection/HeroSlot.h"
#include "menus/collection/InfoPopupPanel.h"
#include "menus/collection/OpenChestPanel.h"
#include "menus/collection/RotateObject.h"
#include "menus/collection/SingleCardSelected.h"
#include "menus/collection/SingleCardVisual.h"
#include "menus/collection/SingleCardsContainer.h"
#include "menus/collection/StatusBarManager.h"
#include "menus/collection/UIStatsGauge.h"
#include "ui/MethodRegistry.h"

namespace {

// The panels' shared entry points, registered on each panel's own type (a base's member pointer would
// register them on the common base, where the two panels would take each other's).
template <class Panel>
void RegisterUpgradePanelMethods() {
    using Entry = void (Panel::*)();
    // For an inherited method, the address has the type of a pointer to the base's member even
    // when written with Panel. The cast turns it into a pointer to Panel's member, so Register
    // sees the panel as the class. It also selects the overload without arguments if there are
    // several, and a panel lacking one of these four methods does not compile.
    rt::MethodRegistry::Register("UpgradeBtn", static_cast<Entry>(&Panel::UpgradeBtn));
    rt::MethodRegistry::Register("ClosePanel", static_cast<Entry>(&Panel::ClosePanel));
    rt::MethodRegistry::Register("SimulateSuccess", static_cast<Entry>(&Panel::SimulateSuccess));
    rt::MethodRegistry::Register("UseBtn", static_cast<Entry>(&Panel::UseBtn));
}

}  // namespace

// Concurrent first callers wait until the one that runs the lambda has finished, so each returns
// with the registration complete. If the lambda threw, the flag would stay unset and the next call
// would start again from the first type.
void RegisterMenusCollectionTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The loop runs over addresses, so the registry receives the very TypeInfo objects that
        // StaticType returns and not copies made for the list. A class left out here is simply not
        // registered, with no compile error to point it out.
        for (const rt::TypeInfo* type : {&SingleCardVisual::StaticType(),
                                         &SingleCardSelected::StaticType(),
                                         &CardWidgetView::StaticType(),
                                         &MenuManager::StaticType(),
                                         &GadgetGridContainer::StaticType(),
                                         &UnlockedGadgetsCardContainer::StaticType(),
                                         &LockedGadgetsCardContainer::StaticType(),
                                         &DeckFiltersPopup::StaticType(),
                                         &CardUpdateManager::StaticType(),
                                         &DeckDisplayManager::StaticType(),
                                         &DeckMenuManager::StaticType(),
                                         &CardDetailsPanel::StaticType(),
                                         &HeroCardVisual::StaticType(),
                                         &SingleCardsContainer::StaticType(),
                                         &DeckSelector::StaticType(),
                                         &DeckSelectorElement::StaticType(),
                                         &StatusBarManager::StaticType(),
                                         &NavBarFreeChestNotification::StaticType(),
                                         &InfoPopupPanel::StaticType(),
                                         &BuyCurrencyPanel::StaticType(),
                                         &RotateObject::StaticType(),
                                         &CarousselScroll::StaticType(),
                                         &FlyingResource::StaticType(),
                                         &ChestRewardContainer::StaticType(),
                                         &ChestAnimationHandler::StaticType(),
                                         &OpenChestDragRelay::StaticType(),
                                         &OpenChestPanel::StaticType(),
                                         &ChestOddsPanel::StaticType(),
                                         &UIStatsGauge::StaticType(),
                                         &HeroDetailsPanel::StaticType(),
                                         &DeckSelectorCardSlot::StaticType(),
                                         &DeckSelectorFullElement::StaticType(),
                                         &DeckSelectorPopupPanel::StaticType(),

                                         &HeroSlot::StaticType()})
            rt::TypeRegistry::Register(*type);
        // Takes the classes as template arguments and so cannot reuse the list above. The order
        // differs, with SingleCardSelected last here, but the set is the same; compare by name
        // when changing either. The full class definitions are needed, not just forward
        // declarations.
        rt::RegisterFieldCopy<SingleCardVisual, CardWidgetView, MenuManager, GadgetGridContainer,
                              UnlockedGadgetsCardContainer, LockedGadgetsCardContainer, DeckFiltersPopup,
                              CardUpdateManager, DeckDisplayManager, DeckMenuManager, CardDetailsPanel,
                              HeroCardVisual, SingleCardsContainer, DeckSelector, DeckSelectorElement,
                              StatusBarManager, NavBarFreeChestNotification, InfoPopupPanel, BuyCurrencyPanel,
                              RotateObject, CarousselScroll, FlyingResource, ChestRewardContainer,
                              ChestAnimationHandler, OpenChestDragRelay, OpenChestPanel, ChestOddsPanel,
                              UIStatsGauge, HeroDetailsPanel, DeckSelectorCardSlot, DeckSelectorFullElement,
                              DeckSelectorPopupPanel, HeroSlot, SingleCardSelected>();
        // The string is the name a caller looks up, and the compiler does not compare it with the
        // member beside it. Renaming the C++ method keeps the entry working as long as the string
        // stays, whereas changing the string breaks whatever refers to the old name.
        rt::MethodRegistry::Register("Info", &SingleCardVisual::Info);
        rt::MethodRegistry::Register("Use", &SingleCardVisual::Use);
        rt::MethodRegistry::Register("ApplyFilters", &DeckMenuManager::ApplyFilters);
        rt::MethodRegistry::Register("EnableScrolling", &DeckMenuManager::EnableScrolling);
        rt::MethodRegistry::Register("DisableScrolling", &DeckMenuManager::DisableScrolling);
        rt::MethodRegistry::Register("OpenCurrentHeroPanel", &DeckDisplayManager::OpenCurrentHeroPanel);
        rt::MethodRegistry::Register("DisableAllButtonArrows", &DeckFiltersPopup::DisableAllButtonArrows);
        rt::MethodRegistry::Register("DisableAllCheckboxes", &DeckFiltersPopup::DisableAllCheckboxes);
        rt::MethodRegistry::Register("DisableCheckboxAll", &DeckFiltersPopup::DisableCheckboxAll);
        // The same name is registered again below for DeckSelectorPopupPanel. The two entries are
        // told apart by the class in the member pointer, so each needs its own line.
        rt::MethodRegistry::Register("ActivateElement", &DeckSelector::ActivateElement);
        rt::MethodRegistry::Register("YesBtnClicked", &BuyCurrencyPanel::YesBtnClicked);
        rt::MethodRegistry::Register("OpenChest", &OpenChestPanel::OpenChest);
        // ChestOddsPanel registers the same name further down, again distinguished only by its
        // class.
        rt::MethodRegistry::Register("ClosePopup", &OpenChestPanel::ClosePopup);
        rt::MethodRegistry::Register("OnChestOpenAnimationEnd", &OpenChestPanel::OnChestOpenAnimationEnd);
        rt::MethodRegistry::Register("OnClick", &ChestAnimationHandler::OnClick);
        // This and the next entry are what the reveal animation's events reach by name.
        // ChestRewardContainer calls both directly only when it has no usable animator, so without
        // these entries an animated card would not turn over or report its end.
        rt::MethodRegistry::Register("Reveal", &ChestRewardContainer::Reveal);
        rt::MethodRegistry::Register("OnRevealAnimationEnd", &ChestRewardContainer::OnRevealAnimationEnd);
        rt::MethodRegistry::Register("ClosePopup", &ChestOddsPanel::ClosePopup);
        rt::MethodRegistry::Register("ActivateElement", &DeckSelectorPopupPanel::ActivateElement);
        rt::MethodRegistry::Register("OpenPanel", &DeckSelectorPopupPanel::OpenPanel);
        // Called once for each concrete panel, which gives four entries apiece. A further upgrade
        // panel needs its own call here, as registering one panel does nothing for the other.
        RegisterUpgradePanelMethods<CardDetailsPanel>();
        RegisterUpgradePanelMethods<HeroDetailsPanel>();
        // Every sorting has a method and a name of its own, so a new sorting needs another entry
        // here.
        rt::MethodRegistry::Register("ActivateSortingNew", &DeckFiltersPopup::ActivateSortingNew);
        rt::MethodRegistry::Register("ActivateSortingLevel", &DeckFiltersPopup::ActivateSortingLevel);
        rt::MethodRegistry::Register("ActivateSortingCost", &DeckFiltersPopup::ActivateSortingCost);
        rt::MethodRegistry::Register("ActivateSortingRarity", &DeckFiltersPopup::ActivateSortingRarity);
        rt::MethodRegistry::Register("ActivateSortingAlphabet", &DeckFiltersPopup::ActivateSortingAlphabet);
        rt::MethodRegistry::Register("ActivateSortingArena", &DeckFiltersPopup::ActivateSortingArena);
        rt::MethodRegistry::Register("ActivateCheckboxFilterAll",
                                     &DeckFiltersPopup::ActivateCheckboxFilterAll);
        rt::MethodRegistry::Register("ActivateCheckboxFilterUpgradeReady",
                                     &DeckFiltersPopup::ActivateCheckboxFilterUpgradeReady);
        // "Locked" is also registered below with a Switch name. The two strings lead to different
        // methods and cannot stand in for each other.
        rt::MethodRegistry::Register("ActivateCheckboxFilterLocked",
                                     &DeckFiltersPopup::ActivateCheckboxFilterLocked);
        rt::MethodRegistry::Register("ActivateCheckboxFilterAttack",
                                     &DeckFiltersPopup::ActivateCheckboxFilterAttack);
        rt::MethodRegistry::Register("SwitchCheckboxFilterLocked",
                                     &DeckFiltersPopup::SwitchCheckboxFilterLocked);
        // Left and right are separate entries, next to the single Activate entry for the attack
        // filter above.
        rt::MethodRegistry::Register("SwitchCheckboxFilterAttackLeft",
                                     &DeckFiltersPopup::SwitchCheckboxFilterAttackLeft);
        rt::MethodRegistry::Register("SwitchCheckboxFilterAttackRight",
                                     &DeckFiltersPopup::SwitchCheckboxFilterAttackRight);
    });
}
