// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "menus/progression/store/CampaignOfferPopup.h"
#include "menus/progression/store/FeaturedProductElement.h"
#include "menus/progression/store/PurchaseConfirmationPopup.h"
#include "menus/progression/store/RateAppMenu.h"
#include "menus/progression/store/StoreElement.h"
#include "menus/progression/store/StoreManager.h"
#include "menus/progression/store/StoreMenu.h"
#include "menus/progression/store/StorePools.h"
#include "menus/progression/store/SupportMenu.h"

RT_OBJECT_JSON(CampaignOfferPopup)
RT_OBJECT_JSON(FeaturedProductElement)
RT_OBJECT_JSON(PurchaseConfirmationPopup)
RT_OBJECT_JSON(RateAppMenu)
RT_OBJECT_JSON(RateAppDialogReceiver)
RT_OBJECT_JSON(StoreElement)
RT_OBJECT_JSON(StoreManager)
RT_OBJECT_JSON(StoreMenu)
RT_OBJECT_JSON(SupportMenu)
RT_OBJECT_JSON(ProjectVantor::Pooling::PooledStoreElement)
RT_OBJECT_JSON(ProjectVantor::Pooling::StoreElementPool)
RT_OBJECT_JSON(ProjectVantor::Pooling::PooledFeaturedProductElement)
RT_OBJECT_JSON(ProjectVantor::Pooling::FeaturedProductElementPool)
