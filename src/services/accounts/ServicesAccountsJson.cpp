// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "services/accounts/KyFirstPartyAuthController.h"
#include "services/accounts/KyFirstPartyController.h"
#include "services/accounts/KyTvkAuthController.h"

RT_OBJECT_JSON(Kyr::Mobile::Services::KyFirstPartyAuthController)
RT_OBJECT_JSON(Kyr::Mobile::Services::KyFirstPartyController)
RT_OBJECT_JSON(Kyr::Mobile::Services::KyTvkAuthController)
