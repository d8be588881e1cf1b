// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "services/commerce/KyFirstPartyIAPController.h"
#include "services/commerce/KyTvkCatalogController.h"
#include "services/commerce/KyTvkEntitlementController.h"
#include "services/commerce/KyTvkWalletController.h"

RT_OBJECT_JSON(Kyr::Mobile::Services::KyFirstPartyIAPController)
RT_OBJECT_JSON(Kyr::Mobile::Services::KyTvkCatalogController)
RT_OBJECT_JSON(Kyr::Mobile::Services::KyTvkEntitlementController)
RT_OBJECT_JSON(Kyr::Mobile::Services::KyTvkWalletController)
