#include "menus/collection/CollectionRegistration.h"

#include <mutex>

#include "Reflection.h"
#include "menus/collection/CardDetailsPanel.h"
#include "menus/collection/CardUpdateManager.h"
#include "menus/collection/CardWidgetView.h"
#include "menus/collection/DeckDisplayManager.h"
#include "menus/collection/DeckFiltersPopup.h"
#include "menus/collection/DeckMenuManager.h"
#include "menus/collection/GadgetGridContainer.h"
#include "menus/collection/SingleCardVisual.h"

void RegisterMenusCollectionTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const rt::TypeInfo* type :
             {&SingleCardVisual::StaticType(), &CardWidgetView::StaticType(), &MenuManager::StaticType(),
              &GadgetGridContainer::StaticType(), &UnlockedGadgetsCardContainer::StaticType(),
              &LockedGadgetsCardContainer::StaticType(), &DeckFiltersPopup::StaticType(),
              &CardUpdateManager::StaticType(), &DeckDisplayManager::StaticType(), &DeckMenuManager::StaticType(),
              &CardDetailsPanel::StaticType()})
            rt::TypeRegistry::Register(*type);
    });
}
