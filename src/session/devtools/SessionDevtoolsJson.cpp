// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "session/devtools/AnimatorOverrideGenerator.h"
#include "session/devtools/BootLobbyAddressSelector.h"
#include "session/devtools/CheatComponents.h"
#include "session/devtools/DebugComponents.h"
#include "session/devtools/DebugEnterIp.h"
#include "session/devtools/FPSText.h"
#include "session/devtools/KyConnectionCheats.h"
#include "session/devtools/PingEndpoints.h"

RT_OBJECT_JSON(ProjectVantor::Session::AnimatorOverrideGenerator)
RT_OBJECT_JSON(ProjectVantor::Session::BootLobbyAddressSelector)
#define KY_CHEAT_JSON_(Name) RT_OBJECT_JSON(ProjectVantor::Session::Name)
KY_CHEAT_COMPONENTS(KY_CHEAT_JSON_)
KY_EMPTY_DEBUG_COMPONENTS(KY_CHEAT_JSON_)
KY_DEBUG_COMPONENTS_WITH_FIELDS(KY_CHEAT_JSON_)
#undef KY_CHEAT_JSON_
RT_OBJECT_JSON(ProjectVantor::Session::DebugEnterIp)
RT_OBJECT_JSON(ProjectVantor::Session::FPSText)
RT_OBJECT_JSON(ProjectVantor::Session::KyConnectionCheats)
RT_OBJECT_JSON(ProjectVantor::Session::KyServicesManagerValidator)
RT_OBJECT_JSON(ProjectVantor::Session::CustomLobbyIP)
RT_OBJECT_JSON(ProjectVantor::Session::PingEndpoints)
